/*
 * Downloads one address to a file and reports through the request's callbacks. start() checks the
 * path and address; when resuming a non-empty file it first asks for the size with HEAD, then
 * fetches the rest or the whole with GET. m_reply holds the transfer in progress, and the first
 * data or the end of the reply triggers one check of the answer before anything is written. Each
 * run ends in finish() or fail(), which set m_done and queue the last callback, after which the
 * object deletes itself.
 */
#include "httpdownloader.h"

#include <QDebug>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>

#include "httpclient.h"
#include "upgradeurlpolicy.h"

HttpDownloader::HttpDownloader(const HttpRequestBuilder& request, HttpClient* client)
    : QObject(client), m_request(request), m_client(client), m_file(request.m_filePath) {}

HttpDownloader::~HttpDownloader() {
    // HttpClient deletes its downloaders before its network access, so the reply can still be
    // dropped properly here.
    dropReply();
}

void HttpDownloader::dropReply() {
    UpgradeUrlPolicy::discard(m_reply, this);
    m_reply = nullptr;
}

void HttpDownloader::start() {
    if (m_request.m_filePath.isEmpty()) {
        fail(QStringLiteral("no file to download to"));
        return;
    }
    if (!UpgradeUrlPolicy::isAllowed(m_request.m_url)) {
        fail(QStringLiteral("address refused: %1").arg(m_request.m_url.toString()));
        return;
    }
    const QFileInfo existing(m_request.m_filePath);
    if (m_request.m_resume && existing.exists() && existing.size() > 0)
        probeSize();
    else
        fetch(0);
}

QNetworkRequest HttpDownloader::makeRequest() const {
    QNetworkRequest request(m_request.m_url);
    for (const auto& h : m_request.m_headers)
        request.setRawHeader(h.first, h.second);
    UpgradeUrlPolicy::prepare(request, m_request.m_redirectPolicy);
    return request;
}

QNetworkReply* HttpDownloader::send(const QByteArray& verb, QNetworkRequest request) {
    // Any verb other than HEAD is sent as GET.
    QNetworkReply* reply = verb == "HEAD" ? m_client->network()->head(request) : m_client->network()->get(request);
    UpgradeUrlPolicy::guardRedirects(reply, m_request.m_redirectPolicy);
    m_reply = reply;
    return reply;
}

void HttpDownloader::probeSize() {
    QNetworkReply* reply = send("HEAD", makeRequest());
    connect(reply, &QNetworkReply::finished, this, &HttpDownloader::onProbeFinished);
}

void HttpDownloader::onProbeFinished() {
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    // A server that cannot say leaves the size unknown; the Range answer decides then.
    qint64 size = -1;
    if (reply->error() == QNetworkReply::NoError && UpgradeUrlPolicy::hasSuccessStatus(reply)) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            size = length.toLongLong();
    }
    const qint64 have = QFileInfo(m_request.m_filePath).size();
    // Equal length counts as complete: with 5000 bytes on disk and 5000 reported, no GET is sent.
    // Both counters are set because finish() reports m_written as progress.
    if (size >= 0 && have == size) {
        m_total = size;
        m_written = size;
        finish();
        return;
    }
    if (size >= 0 && have > size) {
        // A file longer than the server's cannot be a beginning of it, so it is emptied and
        // fetched from 0.
        QFile::resize(m_request.m_filePath, 0);
        fetch(0);
        return;
    }
    m_total = size;
    fetch(have);
}

void HttpDownloader::fetch(qint64 offset) {
    m_offset = offset;
    m_answerChecked = false;
    QNetworkRequest request = makeRequest();
    // An offset of 1000 asks for "bytes=1000-", everything from byte 1000 on. Set after
    // makeRequest(), it replaces a Range header from the caller.
    if (offset > 0)
        request.setRawHeader("Range", QByteArray("bytes=") + QByteArray::number(offset) + "-");
    QNetworkReply* reply = send("GET", request);
    connect(reply, &QNetworkReply::readyRead, this, &HttpDownloader::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &HttpDownloader::onFetchFinished);
}

bool HttpDownloader::acceptAnswer() {
    m_answerChecked = true;
    const int status = UpgradeUrlPolicy::httpStatus(m_reply);
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    QIODevice::OpenMode mode = QIODevice::WriteOnly;
    // A partial answer counts only if a range was asked for and starts exactly at the offset, or
    // appending would corrupt the file. For offset 1000, "bytes 1000-4999/5000" sets the total to
    // 5000; with "*" it is 1000 plus the content length. If neither is known, the probe's size
    // stays.
    if (status == 206 && m_offset > 0) {
        static const QRegularExpression rangeForm(QStringLiteral("^bytes\\s+(\\d+)-(\\d+)/(\\d+|\\*)$"));
        const auto m = rangeForm.match(QString::fromLatin1(m_reply->rawHeader("Content-Range")).trimmed());
        if (!m.hasMatch() || m.captured(1).toLongLong() != m_offset) {
            fail(QStringLiteral("the server resumed at another place"));
            return false;
        }
        if (m.captured(3) != QLatin1String("*"))
            m_total = m.captured(3).toLongLong();
        else if (length.isValid())
            m_total = m_offset + length.toLongLong();
        mode |= QIODevice::Append;
    } else if (status >= 200 && status < 300 && status != 206) {
        // A whole answer: the file starts again.
        m_offset = 0;
        m_total = length.isValid() ? length.toLongLong() : -1;
        mode |= QIODevice::Truncate;
    } else {
        fail(QStringLiteral("HTTP status %1").arg(status));
        return false;
    }
    // Opened only once the status is accepted, so an error page neither truncates nor extends what
    // is on disk.
    if (!m_file.open(mode)) {
        fail(QStringLiteral("cannot write %1: %2").arg(m_file.fileName(), m_file.errorString()));
        return false;
    }
    // Counting from the offset makes progress and the final length check cover the whole file.
    m_written = m_offset;
    return true;
}

void HttpDownloader::writeAvailable() {
    const QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty())
        return;
    if (m_file.write(chunk) != chunk.size()) {
        fail(QStringLiteral("cannot write %1: %2").arg(m_file.fileName(), m_file.errorString()));
        return;
    }
    m_written += chunk.size();
    // Copies for the queued call, which runs later, when the members may have moved on.
    const qint64 written = m_written;
    const qint64 total = m_total;
    deliver(
        [this, written, total] {
            if (m_request.m_progress)
                m_request.m_progress(written, total);
        },
        false);
}

void HttpDownloader::onReadyRead() {
    if (m_done || !m_reply)
        return;
    if (!m_answerChecked && !acceptAnswer())
        return;
    writeAvailable();
}

void HttpDownloader::onFetchFinished() {
    if (m_done || !m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(m_reply->errorString());
        return;
    }
    // An empty body brings no readyRead, so the answer is checked here and the empty file is still
    // created.
    if (!m_answerChecked && !acceptAnswer())
        return;
    writeAvailable();
    // writeAvailable() may have failed and already queued the last callback.
    if (m_done)
        return;
    // A negative total means the size is unknown, and then the end of the reply is accepted as the
    // end of the file.
    if (m_total >= 0 && m_written != m_total) {
        fail(QStringLiteral("the transfer ended after %1 of %2 bytes").arg(m_written).arg(m_total));
        return;
    }
    finish();
}

void HttpDownloader::fail(const QString& why) {
    if (m_done)
        return;
    // Set before the reply is dropped, so that handlers still called on the way return at their
    // first check.
    m_done = true;
    qDebug() << "[http] download failed:" << m_request.m_url.toString() << why;
    m_file.close();  // what arrived stays for a later resume
    dropReply();
    deliver(
        [this, why] {
            if (m_request.m_failed)
                m_request.m_failed(why);
        },
        true);
}

void HttpDownloader::finish() {
    m_done = true;
    m_file.close();
    if (m_reply) {
        // Deferred because this can run inside the reply's own finished signal.
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    const qint64 written = m_written;
    deliver(
        [this, written] {
            if (m_request.m_progress)
                m_request.m_progress(written, written);
        },
        false);
    deliver(
        [this] {
            if (m_request.m_finished)
                m_request.m_finished(m_request.m_filePath);
        },
        true);
}

void HttpDownloader::deliver(std::function<void()> call, bool last) {
    // Queued calls run in order, so the last progress comes before the finished callback, and even
    // a failure inside start() is reported after start() returns. Qt discards calls still queued
    // for a destroyed object, so no callback follows its destruction.
    QMetaObject::invokeMethod(
        this,
        [this, call, last] {
            QPointer<HttpDownloader> self(this);
            call();
            // A callback may have destroyed the client and with it this object.
            if (self && last)
                deleteLater();
        },
        Qt::QueuedConnection);
}
