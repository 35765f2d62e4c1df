// Stand-in for the closed download engine: the same C interface, with parse,
// request and search answers read from a fixture file and downloads fetched
// only from 127.0.0.1 or file:// sources. It opens nothing beyond the loopback
// address and runs nothing it downloads.

#include "mmu_engine.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A null field means nobody registered, so each call site tests its field first. callbacks() hands
// the struct out by value.
struct Callbacks {
    mmu_downloading_cb downloading = nullptr;
    mmu_download_begin_cb begin = nullptr;
    mmu_download_done_cb done = nullptr;
    mmu_download_operate_state_cb operateState = nullptr;
    mmu_id_code_text_cb pageParse = nullptr;
    mmu_id_code_text_cb remote = nullptr;
    mmu_id_code_text_cb search = nullptr;
    mmu_id_text_cb associate = nullptr;
    mmu_id_text_cb associateHistory = nullptr;
    mmu_id_code_text_cb perform = nullptr;
    mmu_convert_progress_cb convertProgress = nullptr;
    mmu_id_text_cb subtitleToLyrics = nullptr;
    mmu_id_text_cb videoToMp3 = nullptr;
    mmu_text_cb sitesLogin = nullptr;
};

// Orders left for a worker, which obeys between two reads. Pause keeps the files and reports
// operate state 2, Cancel deletes them and reports nothing, Stop keeps them and reports done.
enum Control { Run = 0, Pause = 1, Cancel = 2, Stop = 3 };

// Shared by the engine's map and its worker thread. The parts are filled before the first worker
// starts and not changed afterwards, so they are read without a lock; control is atomic because
// API calls write it while the worker polls it.
struct Download {
    int id = 0;
    std::vector<std::pair<std::string, std::string>> parts;  // source, target
    std::atomic<int> control{Run};
    std::mutex m;
    std::condition_variable cv;
    // Guarded by m. True from startWorker() until finishWork(), which keeps a download to one
    // worker at a time.
    bool working = false;
};

// Never freed: detached workers may still run while the process exits.
struct Engine {
    // Guards the plain fields below; the two atomics are read without it. It is not recursive, so
    // record(), newId() and callbacks() must not be called while it is held.
    std::mutex m;
    Callbacks cb;
    // One counter serves downloads and requests alike, so an id belongs to one of them only. The
    // first id given out is 1.
    int nextId = 0;
    std::vector<std::string> calls;
    // Entries stay after a download ends, so goonDownload() can still find an old id.
    std::map<int, std::shared_ptr<Download>> downloads;
    std::string fixturePath;
    bool fixtureSet = false;
    std::atomic<long long> rate{0};
    std::atomic<bool> lyricsConversion{true};
};

Engine& engine() {
    static Engine* e = new Engine;
    return *e;
}

// Lets API functions take null for any text: it becomes an empty string.
std::string text(const char* s) { return s ? std::string(s) : std::string(); }

// Joins the fields with tabs into one line of the call record. The first field is the function's
// name and so not empty; an empty field after it still gets its tab, so positions hold: "f", "",
// "1" gives f, two tabs, 1.
void record(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& f : fields) {
        if (!line.empty())
            line += '\t';
        line += f;
    }
    std::lock_guard<std::mutex> lock(engine().m);
    engine().calls.push_back(line);
}

int newId() {
    std::lock_guard<std::mutex> lock(engine().m);
    return ++engine().nextId;
}

// Copies under the lock so that the callback itself runs without it and may call back into the
// engine.
Callbacks callbacks() {
    std::lock_guard<std::mutex> lock(engine().m);
    return engine().cb;
}

// Answers come on a thread of their own, never inside the request call.
template <typename F>
void later(F f) {
    std::thread(std::move(f)).detach();
}

// Runs f on another thread but waits for it. When a mmu_test_fire function returns, its callback
// has finished, so the pointers it passed on only need to live that long.
template <typename F>
void onEngineThread(F f) {
    std::thread t(std::move(f));
    t.join();
}

// Reads the file anew on each call, so an edited fixture counts from the next request. A path set
// by mmu_test_set_fixture() wins over the environment variable. A missing file or broken JSON
// gives an empty object, in which every lookup misses.
QJsonObject fixture() {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(engine().m);
        path = engine().fixtureSet ? engine().fixturePath : text(getenv("REKORA_ENGINE_FIXTURE"));
    }
    QFile f(QString::fromLocal8Bit(path.c_str()));
    if (path.empty() || !f.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(f.readAll()).object();
}

struct Answer {
    bool found = false;
    // Stands when the fixture has no entry. The page and search requests pass it on; parseUrl()
    // and requestFromRemoteWwebServer() send 3008 instead.
    int status = 404;
    std::string reply;
};

Answer answerFor(const char* section, const std::string& key, const std::string& fileId,
                 const std::string& savePath) {
    Answer a;
    // A missing section or key gives an undefined value, not an error, so one isObject() test
    // covers each way of not being found.
    const QJsonValue v = fixture().value(section).toObject().value(QString::fromStdString(key));
    if (!v.isObject())
        return a;
    const QJsonObject o = v.toObject();
    a.found = true;
    // An entry without a numeric status counts as 200.
    a.status = o.value("status").toInt(200);
    const QJsonValue r = o.value("reply");
    // A reply may be written in the fixture as JSON or as a string. JSON is made compact text
    // first, so the placeholders below are filled at any depth of it.
    QByteArray body = r.isObject() ? QJsonDocument(r.toObject()).toJson(QJsonDocument::Compact)
                      : r.isArray() ? QJsonDocument(r.toArray()).toJson(QJsonDocument::Compact)
                                    : r.toString().toUtf8();
    body.replace("%FILEID%", QByteArray::fromStdString(fileId));
    body.replace("%SAVEPATH%", QByteArray::fromStdString(savePath));
    a.reply = body.toStdString();
    return a;
}

// Keeps empty pieces, so positions in two lists still match: "a;;b" gives "a", "" and "b". An
// empty text gives one empty piece, not none.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return out;
        start = at + 1;
    }
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A file that does not exist counts as 0 bytes, so resuming without a target starts from the
// beginning.
long long fileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

// One source being fetched: an open loopback connection or a local file.
struct Source {
    int fd = -1;
    FILE* file = nullptr;
    std::string pending;  // body bytes that came with the headers
    int status = 0;
    long long total = -1;  // whole size of the resource, when known
    // Set when a range was asked for but the whole resource came. runDownload() then overwrites
    // the target instead of appending.
    bool restarted = false;
    // Closes whatever was opened, so openSource() can return at any point without cleaning up.
    // runDownload() makes one Source per part, which closes each before the next opens.
    ~Source() {
        if (fd >= 0)
            ::close(fd);
        if (file)
            fclose(file);
    }
};

// Opens url from offset. Only 127.0.0.1/localhost over http, or file://.
int openSource(const std::string& url, long long offset, Source& src) {
    // The result is 0 when src is ready to read. Otherwise it is an error code, which
    // runDownload() reports through begin in place of an HTTP status; the codes are all below 200
    // and so cannot pass for success.
    if (url.rfind("file://", 0) == 0) {
        const std::string path = url.substr(7);
        src.file = fopen(path.c_str(), "rb");
        if (!src.file)
            return 37;  // FILE COULDNT READ FILE
        src.total = fileSize(path);
        if (offset > 0 && offset <= src.total)
            fseek(src.file, long(offset), SEEK_SET);
        // A local file has no HTTP answer, so one is made up for runDownload(): 206 for a start at
        // an offset, 200 for a whole read.
        src.status = offset > 0 ? 206 : 200;
        return 0;
    }
    if (url.rfind("http://", 0) != 0)
        return 1;  // UNSUPPORTED PROTOCOL
    const std::string rest = url.substr(7);
    const size_t slash = rest.find('/');
    // For "localhost:8080/a/b" this gives "localhost:8080", then target "/a/b", host "localhost"
    // and port 8080. Without a slash the target is "/", without a colon the port is 80.
    const std::string hostPort = rest.substr(0, slash);
    const std::string target = slash == std::string::npos ? "/" : rest.substr(slash);
    const size_t colon = hostPort.rfind(':');
    const std::string host = hostPort.substr(0, colon);
    const int port = colon == std::string::npos ? 80 : atoi(hostPort.c_str() + colon + 1);
    if (host != "127.0.0.1" && host != "localhost")
        return 7;  // COULDNT CONNECT: nothing beyond the loopback address
    src.fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    // The address is fixed and the host name is not looked up, so "localhost" cannot lead
    // elsewhere.
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (src.fd < 0 || ::connect(src.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return 7;
    // Receives give up after 0.2 seconds with EAGAIN. This lets the loop below look at its
    // deadline and runDownload() look at its control; a silent server would otherwise hold the
    // thread, and no pause or cancel would get through.
    timeval tv{0, 200000};
    setsockopt(src.fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    // With "Connection: close" the server ends the body by closing, which is the end readSource()
    // reports as 0. The length header is used for progress only.
    std::string req = "GET " + target + " HTTP/1.1\r\nHost: " + hostPort + "\r\nConnection: close\r\n";
    if (offset > 0)
        req += "Range: bytes=" + std::to_string(offset) + "-\r\n";
    req += "\r\n";
    // MSG_NOSIGNAL turns a connection closed by the peer into an error return; a SIGPIPE would by
    // default end the process.
    if (::send(src.fd, req.data(), req.size(), MSG_NOSIGNAL) != ssize_t(req.size()))
        return 55;  // SEND ERROR
    std::string head;
    char buf[4096];
    // Looked at only when a receive times out. A head that keeps arriving is bounded by the size
    // limit in the loop instead.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    size_t end;
    while ((end = head.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(src.fd, buf, sizeof buf, 0);
        if (n == 0 || (n < 0 && (errno != EAGAIN || std::chrono::steady_clock::now() > deadline)))
            return 52;  // GOT NOTHING
        if (n > 0)
            head.append(buf, size_t(n));
        if (head.size() > 65536)
            return 8;  // WEIRD SERVER REPLY
    }
    // The last receive may have run past the blank line into the body. Those bytes are saved
    // before the head is cut, or the file would lack its beginning.
    src.pending = head.substr(end + 4);
    head.resize(end);
    if (sscanf(head.c_str(), "HTTP/%*d.%*d %d", &src.status) != 1)
        return 8;
    long long length = -1;
    // Each line keeps its '\r', at which the number parsing stops. "Content-Range: bytes
    // 100-499/500" gives a total of 500; a range with "*" for the size does not match all three
    // numbers and leaves the total unknown.
    for (const std::string& line : split(head, '\n')) {
        long long a = 0, b = 0, t = 0;
        if (strncasecmp(line.c_str(), "content-length:", 15) == 0)
            length = atoll(line.c_str() + 15);
        else if (strncasecmp(line.c_str(), "content-range:", 14) == 0 &&
                 sscanf(line.c_str() + 14, " bytes %lld-%lld/%lld", &a, &b, &t) == 3)
            src.total = t;
    }
    // Only a 200 takes its total from the length header. In a 206 that header counts just the
    // remaining bytes, so the total comes from the range header.
    if (src.status == 200) {
        src.restarted = offset > 0;  // the server ignored the range
        src.total = length;
    }
    return 0;
}

// Returns the bytes read, 0 at the end, or a negative value with errno set for a socket. The
// pending bytes go first because they precede anything still in the socket.
ssize_t readSource(Source& src, char* buf, size_t cap) {
    if (src.file)
        return ssize_t(fread(buf, 1, cap, src.file));
    if (!src.pending.empty()) {
        const size_t n = std::min(cap, src.pending.size());
        memcpy(buf, src.pending.data(), n);
        src.pending.erase(0, n);
        return ssize_t(n);
    }
    return ::recv(src.fd, buf, cap, 0);
}

// The last step on every way out of runDownload(). startWorker() waits for it, so an exit without
// it would block the next resume for good.
void finishWork(const std::shared_ptr<Download>& d) {
    std::lock_guard<std::mutex> lock(d->m);
    d->working = false;
    d->cv.notify_all();
}

// Fetches the parts one after another into their targets. The callbacks are copied once, so one
// registered later counts from the next run. A part that cannot be opened ends the whole run with
// a begin call carrying the code, and no done call follows.
void runDownload(std::shared_ptr<Download> d, bool resume) {
    const Callbacks cb = callbacks();
    long long total = 0, done = 0;
    for (size_t i = 0; i < d->parts.size(); ++i) {
        const std::string& target = d->parts[i].second;
        // What is on disk is the only memory of progress: a resumed part starts at its target's
        // present size.
        long long offset = resume ? fileSize(target) : 0;
        Source src;
        const int err = openSource(d->parts[i].first, offset, src);
        const int status = err ? err : src.status;
        if (status != 200 && status != 206) {
            if (cb.begin)
                cb.begin(d->id, status, 0);
            finishWork(d);
            return;
        }
        if (src.restarted)
            offset = 0;
        // With 100 bytes on disk, a 206 appends from byte 100. A 200 has set the offset back to 0,
        // so "wb" empties the file and the body is written from the start.
        FILE* out = fopen(target.c_str(), offset > 0 ? "ab" : "wb");
        if (!out) {
            if (cb.begin)
                cb.begin(d->id, 98, 0);  // OPEN FILE ERROR
            finishWork(d);
            return;
        }
        // An unknown size counts as 0. A partial answer naming less than is already on disk is
        // raised to the offset: offset 100 with total 80 gives 100.
        const long long whole = src.total >= 0 ? (status == 206 && src.total < offset ? offset : src.total) : 0;
        // Grows as parts are opened: with parts of 1000 and 200 bytes, progress shows 1000 during
        // the first and 1200 during the second. The offset counts as done, so a resumed download
        // does not fall back to zero.
        total += whole;
        done += offset;
        // A good start is announced once, with the size of the first part and not the sum.
        if (i == 0 && cb.begin)
            cb.begin(d->id, status, whole);
        char buf[16384];
        auto last = std::chrono::steady_clock::now();
        long long sinceLast = 0;
        for (;;) {
            const int control = d->control.load();
            if (control != Run) {
                // Closed before anything is reported or removed, so buffered bytes are on disk
                // when the callback looks at the file.
                fclose(out);
                // Removes the targets of all parts, including those finished earlier in the run;
                // for a part not yet begun, remove() just fails.
                if (control == Cancel) {
                    for (const auto& p : d->parts)
                        remove(p.second.c_str());
                } else if (control == Pause && cb.operateState) {
                    cb.operateState(d->id, 2);
                } else if (control == Stop && cb.done) {
                    cb.done(d->id, -1);
                }
                finishWork(d);
                return;
            }
            const ssize_t n = readSource(src, buf, sizeof buf);
            // The receive timeout, not an end: go round again to look at control.
            if (n < 0 && errno == EAGAIN)
                continue;
            if (n <= 0)
                break;
            fwrite(buf, 1, size_t(n), out);
            done += n;
            sinceLast += n;
            const auto now = std::chrono::steady_clock::now();
            const double secs = std::chrono::duration<double>(now - last).count();
            // Reports after 50 ms or 262144 bytes, whichever comes first, so small reads do not
            // flood the callback. The speed is taken over that span: 100000 bytes in 0.05 seconds
            // is 2000000 a second. A span of zero gives speed 0 instead of a division by zero.
            if (cb.downloading && (secs >= 0.05 || sinceLast >= 262144)) {
                cb.downloading(d->id, -1, total, whole, done, secs > 0 ? int(sinceLast / secs) : 0);
                last = now;
                sinceLast = 0;
            }
            // Sleeps as long as the chunk should take: 16384 bytes at a rate of 163840 is 100000
            // microseconds. Rate 0 means no limit. It is read for each chunk, so a change reaches
            // running downloads.
            if (const long long r = engine().rate.load())
                std::this_thread::sleep_for(std::chrono::microseconds(n * 1000000 / r));
        }
        fclose(out);
    }
    // The limit on reports may have held back the last bytes, so a closing one with speed 0 is
    // sent before done.
    if (cb.downloading)
        cb.downloading(d->id, -1, total, total, done, 0);
    if (cb.done)
        cb.done(d->id, -1);
    // Lyrics are made from the subtitle in place; the stand-in keeps the file as it is.
    if (!d->parts.empty() && endsWith(d->parts[0].second, "lrc") && cb.subtitleToLyrics &&
        engine().lyricsConversion.load())
        cb.subtitleToLyrics(d->id, d->parts[0].second.c_str());
    finishWork(d);
}

void startWorker(const std::shared_ptr<Download>& d, bool resume) {
    {
        std::unique_lock<std::mutex> lock(d->m);
        // Waits until the previous worker has left, so two never write to one target. A resume
        // right after a pause therefore blocks until the pause has been carried out.
        d->cv.wait(lock, [&] { return !d->working; });
        d->working = true;
    }
    // Only after the wait: set earlier, it could wipe out a pause the old worker has not seen yet.
    d->control = Run;
    std::thread(runDownload, d, resume).detach();
}

// Returns a share, so the download can be used after the lock is released. Ids of requests and
// unknown ids give null.
std::shared_ptr<Download> findDownload(int id) {
    std::lock_guard<std::mutex> lock(engine().m);
    auto it = engine().downloads.find(id);
    return it == engine().downloads.end() ? nullptr : it->second;
}

// Leaves the order and returns at once; the worker obeys later. An unknown id is ignored.
void control(int id, int c) {
    if (auto d = findDownload(id))
        d->control = c;
}

}  // namespace

extern "C" {

// Makes one setter per callback. It replaces the previous function, and null unregisters it. A
// running download goes on with the copy it took at its start.
#define MMU_REGISTER(fn, type, field)                  \
    void fn(type cb) {                                 \
        std::lock_guard<std::mutex> lock(engine().m);  \
        engine().cb.field = cb;                        \
    }
MMU_REGISTER(setDownloadingCallback, mmu_downloading_cb, downloading)
MMU_REGISTER(setDownloadBeginCallback, mmu_download_begin_cb, begin)
MMU_REGISTER(setDownloadDoneCallback, mmu_download_done_cb, done)
MMU_REGISTER(setDownloadOperateStateCallback, mmu_download_operate_state_cb, operateState)
MMU_REGISTER(setParseUtubedlUrlCallback, mmu_id_code_text_cb, pageParse)
MMU_REGISTER(setRequestFromRemoteWwebServerCallback, mmu_id_code_text_cb, remote)
MMU_REGISTER(setSearchResultCallback, mmu_id_code_text_cb, search)
MMU_REGISTER(setAssociateCallback, mmu_id_text_cb, associate)
MMU_REGISTER(setAssociateHistoryCallback, mmu_id_text_cb, associateHistory)
MMU_REGISTER(setPerformRemoteUrlCallback, mmu_id_code_text_cb, perform)
MMU_REGISTER(setConvertProgressCallback, mmu_convert_progress_cb, convertProgress)
MMU_REGISTER(setConvertSubtitleToLyricsCallback, mmu_id_text_cb, subtitleToLyrics)
MMU_REGISTER(setConvertVideoToMp3Callback, mmu_id_text_cb, videoToMp3)
MMU_REGISTER(setSitesLoginUrlInfoCallback, mmu_text_cb, sitesLogin)
#undef MMU_REGISTER

int downloadFile(const char* url, char* savePath, bool media, int kind, int quality, const char* backupUrls) {
    // The buffer is the caller's: read at most its size, write nothing back.
    const std::string path = savePath ? std::string(savePath, strnlen(savePath, MMU_SAVE_PATH_BUFFER)) : "";
    record({"downloadFile", text(url), path, media ? "1" : "0", std::to_string(kind), std::to_string(quality),
            text(backupUrls)});
    auto d = std::make_shared<Download>();
    d->id = newId();
    const std::vector<std::string> urls = split(text(url), ';');
    const std::vector<std::string> paths = split(path, ';');
    // Sources and targets are paired by position, and whatever has no partner is dropped: two urls
    // with one path make one part.
    for (size_t i = 0; i < urls.size() && i < paths.size(); ++i)
        d->parts.emplace_back(urls[i], paths[i]);
    {
        // Entered before the worker starts, so a callback can already pause or cancel this id.
        std::lock_guard<std::mutex> lock(engine().m);
        engine().downloads[d->id] = d;
    }
    // From here callbacks may arrive, even before the caller has received the id.
    startWorker(d, false);
    return d->id;
}

void pauseDownload(int id) {
    record({"pauseDownload", std::to_string(id)});
    control(id, Pause);
}

// Continues each part from the size of its target on disk, and may block while the earlier worker
// finishes.
void goonDownload(int id) {
    record({"goonDownload", std::to_string(id)});
    if (auto d = findDownload(id))
        startWorker(d, true);
}

void cancelDownoad(int id) {
    record({"cancelDownoad", std::to_string(id)});
    control(id, Cancel);
}

// The end is reported through done with -1, just as for a complete download, and the partial file
// stays.
void stopDownload(int id) {
    record({"stopDownload", std::to_string(id)});
    control(id, Stop);
}

void setHightSpeedDownload(int id, bool on) { record({"setHightSpeedDownload", std::to_string(id), on ? "1" : "0"}); }
void setDownloadTask(int count) { record({"setDownloadTask", std::to_string(count)}); }

int parseUrl(int fileType, const char* url, int quality, const char* subtitleSuffix, const char* subtitleLanguage,
             const char* savePath, const char* cookies, bool flag, const char* fileId) {
    record({"parseUrl", std::to_string(fileType), text(url), std::to_string(quality), text(subtitleSuffix),
            text(subtitleLanguage), text(savePath), text(cookies), flag ? "1" : "0", text(fileId)});
    const int id = newId();
    // The answer is worked out now, with the fixture in force at the call; only its delivery is
    // left to the other thread. It goes to the remote callback, not the page one. Without an entry
    // the file id comes back as the reply, with status 3008.
    const Answer a = answerFor("parse", text(url), text(fileId), text(savePath));
    const std::string reply = a.found ? a.reply : text(fileId);
    const int status = a.found ? a.status : 3008;
    // Holds its own copy of the reply, whose text is valid only during the callback. The callback
    // is looked up at delivery, so one registered just after the request may still get it.
    later([id, status, reply] {
        if (auto cb = callbacks().remote)
            cb(id, status, reply.c_str());
    });
    return id;
}

int requestFromRemoteWwebServer(const char* request, const char* cookies) {
    record({"requestFromRemoteWwebServer", text(request), text(cookies)});
    const int id = newId();
    const std::string req = text(request);
    // The marker is seven characters long. A request of abc"param*42 has the file id 42 and, up to
    // its first quote, the fixture key abc. Without a marker the file id is empty; without a quote
    // the whole request is the key.
    const size_t param = req.find("\"param*");
    const std::string fileId = param == std::string::npos ? "" : req.substr(param + 7);
    const Answer a = answerFor("remote", req.substr(0, req.find('"')), fileId, "");
    const std::string reply = a.found ? a.reply : fileId;
    const int status = a.found ? a.status : 3008;
    later([id, status, reply] {
        if (auto cb = callbacks().remote)
            cb(id, status, reply.c_str());
    });
    return id;
}

int parseUtubedlUrl(const char* url, const char* cookies) {
    record({"parseUtubedlUrl", text(url), text(cookies)});
    const int id = newId();
    // A page without an entry is still answered, with status 404 and an empty text.
    const Answer a = answerFor("page", text(url), "", "");
    later([id, a] {
        if (auto cb = callbacks().pageParse)
            cb(id, a.status, a.reply.c_str());
    });
    return id;
}

int search(const char* url, const char* cookies) {
    record({"search", text(url), text(cookies)});
    const int id = newId();
    const Answer a = answerFor("search", text(url), "", "");
    later([id, a] {
        if (auto cb = callbacks().search)
            cb(id, a.status, a.reply.c_str());
    });
    return id;
}

bool isSearchlistUrl(const char* url) {
    record({"isSearchlistUrl", text(url)});
    // The url must equal a listed one exactly; without a list the answer is false.
    return fixture().value("searchlists").toArray().contains(QString::fromUtf8(text(url).c_str()));
}

bool isLoginCookiesTagMatched(const char* siteKey, const char* cookieName) {
    record({"isLoginCookiesTagMatched", text(siteKey), text(cookieName)});
    const QJsonArray names = fixture().value("loginCookies").toObject().value(QString::fromUtf8(text(siteKey).c_str())).toArray();
    return names.contains(QString::fromUtf8(text(cookieName).c_str()));
}

int getMediaDuration(const char* path) {
    record({"getMediaDuration", text(path)});
    // The file itself is not opened. A path that is not listed gives -1.
    return fixture().value("durations").toObject().value(QString::fromLocal8Bit(text(path).c_str())).toInt(-1);
}

// Records the set-up text; the stand-in fetches and runs nothing.
void checkUpdateYoutbueDl(const char* setup) { record({"checkUpdateYoutbueDl", text(setup)}); }

// Credentials are kept out of the record: only whether there were any.
void setProxyServer(const char* server, const char* credentials) {
    record({"setProxyServer", text(server), text(credentials).empty() ? "no credentials" : "credentials"});
}

void unzipfile(const char* path) { record({"unzipfile", text(path)}); }
// Only recorded: running downloads go on.
void terminationAll(void) { record({"terminationAll"}); }
// Gives an id but sends no answer. A test sends one with the matching mmu_test_fire function, as
// for performRemoteUrl() and the two convert functions.
int associate(const char* t) {
    record({"associate", text(t)});
    return newId();
}
void associateHistory(void) { record({"associateHistory"}); }
void saveAssociateHistory(const char* t) { record({"saveAssociateHistory", text(t)}); }
void eraseAssociateHistory(const char* t) { record({"eraseAssociateHistory", text(t)}); }

// The stand-in's "cipher" only reverses the text; bounded by the buffer size.
static void reverseInto(const char* in, char* out) {
    if (!out)
        return;
    const std::string s = text(in);
    // Leaves room for the terminator. A longer text loses its beginning, since copying starts at
    // its end. A text that fits comes back unchanged after two passes, "abc" through "cba". The
    // copy in s allows in and out to be the same buffer.
    const size_t n = std::min(s.size(), size_t(MMU_RSA_BUFFER - 1));
    for (size_t i = 0; i < n; ++i)
        out[i] = s[s.size() - 1 - i];
    out[n] = '\0';
}
void rsaEncrypt(const char* in, char* out) {
    // The text itself is left out of the record.
    record({"rsaEncrypt"});
    reverseInto(in, out);
}
void rsaDecrypt(const char* in, char* out) {
    record({"rsaDecrypt"});
    reverseInto(in, out);
}
int performRemoteUrl(const char* url, const char* t, bool flag) {
    record({"performRemoteUrl", text(url), text(t), flag ? "1" : "0"});
    return newId();
}
bool isSearchMixedUlr(const char* url) {
    record({"isSearchMixedUlr", text(url)});
    return false;
}
bool isUrlInSupportedSites(const char* url) {
    record({"isUrlInSupportedSites", text(url)});
    return true;
}
int convertSubtitleToLyrics(const char* path) {
    record({"convertSubtitleToLyrics", text(path)});
    return newId();
}
int convertVideoToMp3(int a, const char* path, int b) {
    record({"convertVideoToMp3", std::to_string(a), text(path), std::to_string(b)});
    return newId();
}
int setMediaMetadatas(const char* a, const char* b) {
    record({"setMediaMetadatas", text(a), text(b)});
    return 0;
}

// Null returns to the path in the environment variable.
void mmu_test_set_fixture(const char* path) {
    std::lock_guard<std::mutex> lock(engine().m);
    engine().fixtureSet = path != nullptr;
    engine().fixturePath = text(path);
}

int mmu_test_calls(char* out, int cap) {
    std::string all;
    {
        std::lock_guard<std::mutex> lock(engine().m);
        for (const std::string& c : engine().calls)
            all += c + "\n";
    }
    if (out && cap > 0) {
        const size_t n = std::min(all.size(), size_t(cap - 1));
        memcpy(out, all.data(), n);
        out[n] = '\0';
    }
    // The full length without the terminator, even if the copy was cut. A caller can ask with a
    // null buffer first: two terminationAll calls give 2 * 15 = 30, so a buffer of 31 holds them.
    return int(all.size());
}

void mmu_test_clear_calls(void) {
    std::lock_guard<std::mutex> lock(engine().m);
    // Ids go on counting; only the record is emptied.
    engine().calls.clear();
}

void mmu_test_fire_downloading(int id, int threadIdx, long long total, long long block, long long downloaded,
                               int speed) {
    // The id is passed on unchecked, so it need not belong to a real download.
    onEngineThread([=] {
        if (auto cb = callbacks().downloading)
            cb(id, threadIdx, total, block, downloaded, speed);
    });
}
void mmu_test_fire_begin(int id, int httpCode, long long total) {
    onEngineThread([=] {
        if (auto cb = callbacks().begin)
            cb(id, httpCode, total);
    });
}
void mmu_test_fire_done(int id, int threadIdx) {
    onEngineThread([=] {
        if (auto cb = callbacks().done)
            cb(id, threadIdx);
    });
}
void mmu_test_fire_operate_state(int id, int state) {
    onEngineThread([=] {
        if (auto cb = callbacks().operateState)
            cb(id, state);
    });
}
#define MMU_FIRE_CODE_TEXT(fn, field)                   \
    void fn(int id, int code, const char* reply) {     \
        onEngineThread([=] {                           \
            if (auto cb = callbacks().field)           \
                cb(id, code, reply);                   \
        });                                            \
    }
MMU_FIRE_CODE_TEXT(mmu_test_fire_page_parse, pageParse)
MMU_FIRE_CODE_TEXT(mmu_test_fire_remote, remote)
MMU_FIRE_CODE_TEXT(mmu_test_fire_search, search)
MMU_FIRE_CODE_TEXT(mmu_test_fire_perform, perform)
#undef MMU_FIRE_CODE_TEXT
#define MMU_FIRE_TEXT(fn, field)                       \
    void fn(int id, const char* t) {                   \
        onEngineThread([=] {                           \
            if (auto cb = callbacks().field)           \
                cb(id, t);                             \
        });                                            \
    }
MMU_FIRE_TEXT(mmu_test_fire_associate, associate)
MMU_FIRE_TEXT(mmu_test_fire_associate_history, associateHistory)
MMU_FIRE_TEXT(mmu_test_fire_subtitle_to_lyrics, subtitleToLyrics)
MMU_FIRE_TEXT(mmu_test_fire_video_to_mp3, videoToMp3)
#undef MMU_FIRE_TEXT
void mmu_test_fire_convert_progress(int id, int fileType, int progress) {
    onEngineThread([=] {
        if (auto cb = callbacks().convertProgress)
            cb(id, fileType, progress);
    });
}
void mmu_test_fire_sites_login(const char* json) {
    onEngineThread([=] {
        if (auto cb = callbacks().sitesLogin)
            cb(json);
    });
}
// Each worker sleeps on its own, so the limit holds per download and not for all together.
void mmu_test_set_rate(long long bytesPerSecond) { engine().rate = bytesPerSecond; }
// When false, a finished "lrc" download no longer calls the lyrics callback by itself; a test can
// still send it with mmu_test_fire_subtitle_to_lyrics().
void mmu_test_set_lyrics_conversion(bool automatic) { engine().lyricsConversion = automatic; }

}  // extern "C"
