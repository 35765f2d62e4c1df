#pragma once
// One download to a file of the HTTP client kit. With resume on and a file
// already at the path it first learns the size from the server: an equal size
// is finished at once, a larger file is emptied and fetched again, a smaller one
// is continued with a "Range" request. The answer decides what is written: a 206
// whose Content-Range starts at the file's size is appended, any other 2xx
// restarts the file, anything else fails without touching it.

#include <QFile>
#include <QObject>

#include "httprequestbuilder.h"
#include "marlo_widgets_global.h"

class QNetworkReply;

class MARLO_WIDGETS_EXPORT HttpDownloader : public QObject {
    Q_OBJECT
public:
    HttpDownloader(const HttpRequestBuilder& request, HttpClient* client);
    // Ends a running transfer; no callback follows. A partial file stays.
    ~HttpDownloader() override;

    void start();

private:
    QNetworkRequest makeRequest() const;
    QNetworkReply* send(const QByteArray& verb, QNetworkRequest request);
    void probeSize();
    void onProbeFinished();
    void fetch(qint64 offset);
    void onReadyRead();
    void onFetchFinished();
    // Decides, at the answer's first bytes, whether and how the file is written.
    bool acceptAnswer();
    void writeAvailable();
    void fail(const QString& why);
    void finish();
    void dropReply();
    // Callbacks go through the event loop with this object as context, so none
    // arrives once it is gone.
    void deliver(std::function<void()> call, bool last);

    HttpRequestBuilder m_request;
    HttpClient* m_client;
    QNetworkReply* m_reply = nullptr;
    QFile m_file;
    qint64 m_offset = 0;    // bytes of the file kept and asked to be skipped
    qint64 m_total = -1;    // the whole installer's size, -1 unknown
    qint64 m_written = 0;   // bytes now in the file
    bool m_answerChecked = false;
    bool m_done = false;
};
