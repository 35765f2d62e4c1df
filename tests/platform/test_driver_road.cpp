// The loopback-driver road against a server on 127.0.0.1: a good archive is
// verified, unpacked and installed through the privileged runner (a recording
// stand-in here); every bad answer or archive stops at its own stage with a clear
// message and nothing written outside the private folder.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QtTest>

#include <zip.h>

#include "audio_driver_installer.h"
#include "deferred_startup.h"
#include "testkit/httpserver.h"
#include "testkit/sandbox.h"

namespace {

using installer = audio_driver_installer;
using Response = testkit::LoopbackHttpServer::Response;

// Entries in order; a name ending in "/" is a folder.
QByteArray make_zip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries) {
    // Entry names go into the archive exactly as given, with no cleaning, so a name such as
    // "../evil.txt" can be stored for the hostile archives. The return value is the finished
    // file's bytes, ready to be served and hashed, and the file itself stays at path.
    zipFile z = zipOpen(path.toLocal8Bit().constData(), APPEND_STATUS_CREATE);
    for (const auto& e : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip(z, e.first.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        // A folder entry comes with empty data, so it gets a header and no content. The entry
        // still has to be closed before the next one can be opened.
        if (!e.second.isEmpty()) zipWriteInFileInZip(z, e.second.constData(), unsigned(e.second.size()));
        zipCloseFileInZip(z);
    }
    // Closing writes the zip's central directory. Reading the file back before this point would
    // give an archive without its index.
    zipClose(z, nullptr);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Gives lower-case hex. The first test upper-cases it to show that the comparison ignores case.
QByteArray sha(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

// The status stays at the Response default; the fault table overwrites it with the code of each
// row.
Response ok_body(const QByteArray& body) {
    Response r;
    r.body = body;
    r.headers = {{"Content-Type", "application/zip"}};
    return r;
}

Response status(int code) {
    Response r;
    r.status = code;
    r.body = "nope";
    return r;
}

}  // namespace

// The paths, the good archive and the server are set up once and shared by all tests. Routes stay
// on the server from one test to the next, so a test that depends on an answer sets its own route
// first. The runner log and the install folder are the parts that init() resets.
class test_driver_road : public QObject {
    Q_OBJECT
    QString root, tmp, install_dir, runner_log;
    QByteArray good;
    testkit::LoopbackHttpServer* server = nullptr;

    // Everything under the sandbox that is neither the private folders nor the
    // test's own fixtures: must stay empty.
    QStringList strays() {
        QStringList out;
        // Hidden entries are listed too, so a dot file dropped inside tmp would be reported. Names
        // starting with a dot are skipped further down just when they sit directly under the root.
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            const QString rel = QDir(root).relativeFilePath(p);
            // tmp itself is exempt by exact name and its private folders by prefix. A file that
            // escaped one level up, tmp/evil.txt, matches neither and is reported, as is
            // absolute.txt directly under the root.
            if (rel.startsWith("tmp/rekora-driver-") || rel == "tmp" || rel.startsWith("fixtures") ||
                rel.startsWith("bin") || rel == "runner.log" || rel.startsWith("install"))
                continue;
            if (rel.startsWith(".")) continue;  // the sandbox's XDG folders
            out << rel;
        }
        return out;
    }

    // With exit code 0 the script runs its arguments, so files really get copied; with any other
    // code it logs the call and exits with that code. The shell's printf repeats its format for
    // each argument, so mkdir -p -- DIR is logged as "mkdir|-p|--|DIR|". The %s is left alone by
    // arg(), which replaces numbered markers.
    void write_runner(const QString& name, int exit_code) {
        QFile f(root + "/bin/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Logs each call as one line of arguments, then runs it unprivileged.
        f.write(QString("#!/bin/sh\nprintf '%s|' \"$@\" >> '%1'\necho >> '%1'\n%2\n")
                    .arg(runner_log, exit_code ? QString("exit %1").arg(exit_code) : QString("exec \"$@\""))
                    .toUtf8());
        // Closing flushes the buffered text, so the script is complete before a test runs it.
        f.close();
        QVERIFY(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }

    QStringList runner_calls() {
        QFile f(runner_log);
        // No log file means that the runner was not called since init() removed it, so this is an
        // empty list and not an error.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Builds options that succeed against the local server when the digest fits the served body.
    // Tests change single fields of the result to provoke one fault at a time.
    installer::options opts(const QByteArray& digest, const QString& path = "/driver.zip") {
        installer::options o;
        o.url = server->url(path);
        o.sha256 = digest;
        o.install_dir = install_dir;
        o.runner = root + "/bin/runner";
        // The server speaks plain http, so without this exception each download would end as
        // insecure_address.
        o.allow_http_host = "127.0.0.1";
        return o;
    }

private slots:
    // The order matters: the other paths derive from root, the scripts need the bin folder and
    // have the log path written into them, and the temporary folder must be redirected before an
    // installer makes its private folder.
    void initTestCase() {
        root = testkit::sandboxHome();
        tmp = root + "/tmp";
        install_dir = root + "/install/plugins";
        runner_log = root + "/runner.log";
        QVERIFY(QDir().mkpath(tmp) && QDir().mkpath(root + "/fixtures") && QDir().mkpath(root + "/bin"));
        qputenv("TMPDIR", tmp.toLocal8Bit());  // the shared temporary folder, as the road sees it
        // The work folder checks and strays() both assume that private folders land under tmp, so
        // stop here if Qt did not take up the variable.
        QCOMPARE(QDir::tempPath(), tmp);
        // No sound server: the loopback counts as missing, so the road is offered.
        qputenv("PULSE_SERVER", "unix:" + root.toLocal8Bit() + "/no-such-socket");
        good = make_zip(root + "/fixtures/good.zip", {{"BlackHole.driver/", ""},
                                                      {"BlackHole.driver/Contents/", ""},
                                                      {"BlackHole.driver/Contents/Info.plist", "<plist/>"}});
        write_runner("runner", 0);
        // This one logs the call and exits 126 without running it, so the install step sees a
        // command that failed.
        write_runner("refusing", 126);
        server = new testkit::LoopbackHttpServer;
    }

    // If initTestCase() stopped before the server was made, the pointer is still null and delete
    // does nothing.
    void cleanupTestCase() { delete server; }

    // Qt Test runs this before each test function and each data row, so logged calls are counted
    // from zero and no row sees a bundle installed by an earlier one.
    void init() {
        QFile::remove(runner_log);
        QDir(root + "/install").removeRecursively();
    }

    void a_good_archive_is_verified_unpacked_and_installed() {
        server->route("/driver.zip", ok_body(good));
        installer inst(opts(sha(good).toUpper()));  // the digest's case does not matter
        QCOMPARE(inst.download(), installer::ok);
        QVERIFY(inst.work_dir().startsWith(tmp + "/rekora-driver-"));
        // Masks out the read bits of group and others and expects none left: mode 0700 gives the
        // empty set, while 0755 would leave both bits.
        QCOMPARE(QFileInfo(inst.work_dir()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QCOMPARE(inst.unpack(), installer::ok);
        QCOMPARE(inst.install(), installer::ok);

        const QString bundle = inst.work_dir() + "/BlackHole.driver";
        // Exactly two privileged commands, in this order: the parent folder has to exist before
        // the copy. The "--" ends the options, so a path starting with a dash could not be taken
        // for one.
        QCOMPARE(runner_calls(), QStringList({"mkdir|-p|--|" + install_dir + "|",
                                              "cp|-R|-T|--|" + bundle + "|" + install_dir + "/BlackHole.driver|"}));
        QFile plist(install_dir + "/BlackHole.driver/Contents/Info.plist");
        QVERIFY(plist.open(QIODevice::ReadOnly));
        QCOMPARE(plist.readAll(), QByteArray("<plist/>"));
        QCOMPARE(strays(), QStringList());

        // A second install over the first copies onto it, not into it.
        QCOMPARE(inst.install(), installer::ok);
        // This is what -T in the copy command is for: without it, cp -R onto an existing folder
        // would place the bundle inside that folder.
        QVERIFY(!QFile::exists(install_dir + "/BlackHole.driver/BlackHole.driver"));
    }

    // Each row has one fault. Rows with a bad status or a bad archive carry the matching digest,
    // so the checksum cannot be what stops them.
    void each_fault_stops_at_its_stage_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("right_digest");
        QTest::addColumn<int>("stage");  // 0 download, 1 unpack
        QTest::addColumn<int>("want");
        // Resolved from the private folder, this name would end up as tmp/evil.txt.
        const QByteArray traversal = make_zip(root + "/fixtures/traversal.zip",
                                              {{"BlackHole.driver/", ""}, {"../evil.txt", "x"}});
        // The first ".." cancels the bundle folder and the second leaves the private folder, so
        // checking just the start of a name would not catch it.
        const QByteArray deeper = make_zip(root + "/fixtures/deeper.zip",
                                           {{"BlackHole.driver/", ""}, {"BlackHole.driver/../../evil2.txt", "x"}});
        const QByteArray absolute = make_zip(root + "/fixtures/absolute.zip",
                                             {{(root + "/absolute.txt").toUtf8(), "x"}});
        const QByteArray empty = make_zip(root + "/fixtures/empty.zip", {{"readme.txt", "no driver"}});
        QTest::newRow("wrong checksum") << good << 200 << false << 0 << int(installer::checksum_mismatch);
        QTest::newRow("404") << good << 404 << true << 0 << int(installer::bad_status);
        QTest::newRow("500") << good << 500 << true << 0 << int(installer::bad_status);
        // The digest of the empty body is right and 204 is a success code, so the row shows that
        // 200 alone is accepted.
        QTest::newRow("204 is not 200") << QByteArray() << 204 << true << 0 << int(installer::bad_status);
        QTest::newRow("../ name") << traversal << 200 << true << 1 << int(installer::unpack_failed);
        QTest::newRow("../ inside a path") << deeper << 200 << true << 1 << int(installer::unpack_failed);
        QTest::newRow("absolute name") << absolute << 200 << true << 1 << int(installer::unpack_failed);
        QTest::newRow("no driver inside") << empty << 200 << true << 1 << int(installer::no_bundle);
        QTest::newRow("not a zip") << QByteArray("PK garbage") << 200 << true << 1 << int(installer::unpack_failed);
    }

    void each_fault_stops_at_its_stage() {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(bool, right_digest);
        QFETCH(int, stage);
        QFETCH(int, want);
        Response r = ok_body(body);
        r.status = code;
        server->route("/driver.zip", r);
        installer inst(opts(right_digest ? sha(body) : sha("something else")));
        installer::result got = inst.download();
        // An archive fault must get through the download untouched, or the row would pass for the
        // wrong reason; the result compared below is then that of unpack().
        if (stage == 1) {
            QCOMPARE(got, installer::ok);
            got = inst.unpack();
        } else {
            QVERIFY(!QFile::exists(inst.work_dir() + "/BlackHole.driver.zip"));  // nothing kept of it
        }
        QCOMPARE(int(got), want);
        QVERIFY(!inst.error_text(got).isEmpty());
        QCOMPARE(runner_calls(), QStringList());
        QCOMPARE(strays(), QStringList());
        QVERIFY(!QFile::exists(tmp + "/evil.txt") && !QFile::exists(root + "/evil2.txt"));
    }

    void only_https_or_the_named_loopback_host() {
        const int before = server->requestCount();
        installer::options o = opts(sha(good));
        o.allow_http_host.clear();
        installer plain(o);
        QCOMPARE(plain.download(), installer::insecure_address);
        // The unchanged count shows that the address is refused before a request is sent.
        QCOMPARE(server->requestCount(), before);

        // Redirected from the allowed host to another plain-http one: refused.
        Response moved = status(302);
        // The target is the same server and port under the name localhost, so the exception is
        // tied to the host as written, not to the machine it leads to.
        moved.headers = {{"Location", server->url("/driver.zip").toString().replace("127.0.0.1", "localhost").toUtf8()}};
        server->route("/moved.zip", moved);
        server->route("/driver.zip", ok_body(good));
        installer redirected(opts(sha(good), "/moved.zip"));
        QCOMPARE(redirected.download(), installer::insecure_address);

        installer::options none;
        QCOMPARE(installer(none).download(), installer::not_configured);
    }

    void a_refused_install_is_a_failure() {
        server->route("/driver.zip", ok_body(good));
        installer::options o = opts(sha(good));
        o.runner = root + "/bin/refusing";
        installer inst(o);
        QCOMPARE(inst.download(), installer::ok);
        QCOMPARE(inst.unpack(), installer::ok);
        QCOMPARE(inst.install(), installer::install_failed);
        QCOMPARE(runner_calls().size(), 1);  // nothing after the refused step
        // init() removed the folder and the refusing runner never carried out mkdir, so it must
        // still be absent.
        QVERIFY(!QFile::exists(install_dir));
    }

    void the_private_folder_goes_with_the_installer() {
        server->route("/driver.zip", ok_body(good));
        QString dir;
        {
            installer inst(opts(sha(good)));
            QCOMPARE(inst.download(), installer::ok);
            // The path is copied out because the installer is gone by the time the folder is
            // checked.
            dir = inst.work_dir();
            QVERIFY(QFile::exists(dir + "/BlackHole.driver.zip"));
        }
        QVERIFY(!QFile::exists(dir));
    }

    void the_deferred_step_asks_retries_and_installs() {
        deferred_startup step;
        QStringList asked;
        QList<bool> answers;
        std::function<void()> on_ask;
        step.set_ask([&](const QString& text, const QString&, const QString& no) {
            // The question is recorded before on_ask runs, so asked.size() there already counts
            // the current one. Text without a "no" label is marked as a notice.
            asked << text + (no.isEmpty() ? " [notice]" : "");
            if (on_ask) on_ask();
            // Once the prepared answers run out the reply is no, so an unexpected extra question
            // ends the step instead of repeating it.
            return answers.isEmpty() ? false : answers.takeFirst();
        });
        installer ref(opts(sha(good)));
        const QString offer = "If you need to record desktop sound, you need to install the blackHole plug-in.";

        // Declined: nothing is fetched.
        const int before = server->requestCount();
        step.set_driver_options(opts(sha(good), "/flaky.zip"));
        answers = {false};
        step.download_audio_driver();
        QCOMPARE(asked, QStringList{offer});
        QCOMPARE(server->requestCount(), before);

        // A failed download, OK on the retry question, the offer again, then success.
        asked.clear();
        server->route("/flaky.zip", status(500));
        on_ask = [&] {
            // The first offer leads to the 500 answer. The retry question is the second one asked,
            // and the route is switched while it is open, so the download after the third question
            // succeeds.
            if (asked.size() == 2) server->route("/flaky.zip", ok_body(good));
        };
        answers = {true, true, true};
        step.download_audio_driver();
        QCOMPARE(asked, QStringList({offer, ref.error_text(installer::bad_status), offer}));
        QVERIFY(QFile::exists(install_dir + "/BlackHole.driver/Contents/Info.plist"));

        // A bad checksum ends with a notice saying so, and no retry question.
        asked.clear();
        on_ask = nullptr;
        // The route still serves the good archive from the retry above; just the expected digest
        // is wrong.
        step.set_driver_options(opts(sha("other"), "/flaky.zip"));
        answers = {true, true};
        step.download_audio_driver();
        QCOMPARE(asked, QStringList({offer, ref.error_text(installer::checksum_mismatch) + " [notice]"}));
    }

    void messages_come_from_the_catalogues() {
        QTranslator german;
        QVERIFY(german.load(":/ts/lang_German.qm"));
        QCoreApplication::installTranslator(&german);
        installer inst(opts(sha(good)));
        // The text is fetched while the translator is installed, since the lookup happens at the
        // time of the call.
        const QString text = inst.error_text(installer::checksum_mismatch);
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(text, QString::fromUtf8("Der heruntergeladene Audiotreiber hat die Integritätsprüfung nicht "
                                         "bestanden und wurde nicht installiert."));
    }
};

REKORA_TEST_MAIN(test_driver_road)
#include "test_driver_road.moc"
