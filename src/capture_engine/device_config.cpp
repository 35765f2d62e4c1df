/*
 * Holds the process's one device_config, built on the first instance() call.
 */
#include "device_config.h"

device_config* device_config::instance() {
    static device_config config;
    return &config;
}
