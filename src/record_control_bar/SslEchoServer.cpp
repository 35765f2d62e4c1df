#include "SslEchoServer.h"

SslEchoServer* SslEchoServer::instance() {
    static SslEchoServer* server = new SslEchoServer;
    return server;
}
