// The version check against a loopback server: which notice a check shows for
// each outcome, silent or user-requested, with the first-show flag and with a
// request already in flight; time-out, cancel, Escape, refused addresses and
// release notes that must not reach out.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "marlo_translator_manage.h"
#include "testkit/sandbox.h"
#include "upgrade_fixture.h"
#include "upgrade10dlg.h"
#include "upgradechecking.h"
#include "upgradeforce10dlg.h"
#include "upgradelatestversion.h"
#include "upgradenetfaildlg.h"
#include "upgradeprogress10dlg.h"

using namespace upgradetest;
using Response = testkit::LoopbackHttpServer::Response;

namespace {

// The kernel's ceiling for one TCP socket's buffer ("min default max").
qint64 largest_socket_buffer(const char* name) {
    QFile f(QStringLiteral("/proc/sys/net/ipv4/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) return 6 * 1024 * 1024;
    const QList<QByteArray> values = f.readAll().simplified().split(' ');
    return values.size() == 3 ? values.last().toLongLong() : 6 * 1024 * 1024;
}

Response outcome(const QString& kind) {
    if (kind == "fail") {
        Response r;
        r.drop = true;
        return r;
    }
    if (kind == "none")
        return answer(document("1.3.0"));
    if (kind == "optional")
        return answer(document("1.4.0"));
    return answer(document("1.4.0", true));
}

// Waits until no request is in flight and no update window is open.
bool settled() {
    if (Upgrade::Instance()->m_bRequesting)
        return false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && QString(w->metaObject()->className()).startsWith("Upgrade"))
            return false;
    return true;
}

// Runs act on the checking dialog once it is on screen.
void whenChecking(std::function<void(UpgradeChecking*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<UpgradeChecking*>(w); c && c->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(c);
                return;
            }
    });
    timer->start(10);
}

}  // namespace

class TestUpgradeCheck : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QWidget m_parent;

private slots:
    void initTestCase() {
        QVERIFY(UpgradeUrlPolicy::allowPlainHttpHost("127.0.0.1"));
        m_parent.setGeometry(200, 150, 1000, 700);
        m_parent.show();
    }
    void init() { resetChecker(); }
    void cleanup() { QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000); }

    void versionComparison_data() {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch newer") << "1.3.1" << "1.3.0" << true;
        QTest::newRow("equal") << "1.3.0" << "1.3.0" << false;
        QTest::newRow("older") << "1.2.9" << "1.3.0" << false;
        QTest::newRow("numbers, not text") << "1.10.0" << "1.9.0" << true;
        QTest::newRow("major decides") << "2.0.0" << "1.9.9" << true;
        QTest::newRow("fewer parts") << "1.4" << "1.3.0" << false;
        QTest::newRow("more parts") << "2.0" << "1.9.9" << false;
        QTest::newRow("letters read 0") << "1.3.x" << "1.3.0" << false;
        QTest::newRow("against letters") << "1.3.1" << "1.3.x" << true;
        QTest::newRow("empty offered") << "" << "1.3.0" << false;
        QTest::newRow("empty both") << "" << "" << false;
        QTest::newRow("empty parts kept") << "1..1" << "1..0" << true;
        QTest::newRow("single part") << "2" << "1" << true;
    }
    void versionComparison() {
        QFETCH(QString, offered);
        QFETCH(QString, running);
        QFETCH(bool, newer);
        Upgrade::Instance()->m_strUpdateVersion = offered;
        QCOMPARE(Upgrade::Instance()->isNeedUpdate(running), newer);
    }

    // Which notices a check shows, read off the screen.
    void noticeForOutcome_data() {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("firstShow");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("flagAfter");
        for (bool first : {false, true}) {
            const char* f = first ? " first-show" : "";
            QTest::addRow("user fail%s", f) << false << "fail" << first << "UpgradeChecking,UpgradeNetFailDlg" << first;
            QTest::addRow("user none%s", f) << false << "none" << first << "UpgradeChecking,UpgradeLatestVersion" << false;
            QTest::addRow("user optional%s", f) << false << "optional" << first << "UpgradeChecking,Upgrade10Dlg" << first;
            QTest::addRow("user forced%s", f) << false << "forced" << first << "UpgradeChecking,UpgradeForce10Dlg" << first;
            QTest::addRow("silent fail%s", f) << true << "fail" << first << "" << first;
            QTest::addRow("silent none%s", f) << true << "none" << first << (first ? "UpgradeLatestVersion" : "") << false;
            QTest::addRow("silent optional%s", f) << true << "optional" << first << "Upgrade10Dlg" << first;
            QTest::addRow("silent forced%s", f) << true << "forced" << first << "UpgradeForce10Dlg" << first;
        }
    }
    void noticeForOutcome() {
        QFETCH(bool, silent);
        QFETCH(QString, kind);
        QFETCH(bool, firstShow);
        QFETCH(QString, expected);
        QFETCH(bool, flagAfter);
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        // Also the answer to the network stack's own retry after a dropped connection.
        server.setDefault(outcome(kind));
        StdUpgradeMgr::getInstance()->setFirstShowUpgradeSuccessDialog(firstShow);
        WindowWatcher watcher;
        if (silent)
            StdUpgradeMgr::getInstance()->checkForUpdatesSilently();
        else
            StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        QTest::qWait(50);
        QCOMPARE(watcher.seen.join(","), expected);
        QVERIFY(server.requestCount() >= 1);
        for (const auto& request : server.requests())
            QCOMPARE(request.target, QByteArray("/version.json"));
        QCOMPARE(StdUpgradeMgr::getInstance()->getFirstShowUpgradeSuccessDialog(), flagAfter);
    }

    // A user check while a silent request runs shows no checking dialog; the
    // running request now reports as a user-requested one.
    void userCheckWhileSilentInFlight_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fail") << "fail" << "UpgradeNetFailDlg";
        QTest::newRow("none") << "none" << "UpgradeLatestVersion";
        QTest::newRow("optional") << "optional" << "Upgrade10Dlg";
    }
    void userCheckWhileSilentInFlight() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        Response r = outcome(kind);
        r.delayMs = 400;
        server.setDefault(r);
        WindowWatcher watcher;
        StdUpgradeMgr::getInstance()->checkForUpdatesSilently();
        QVERIFY(Upgrade::Instance()->m_bRequesting);
        QElapsedTimer clock;
        clock.start();
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QVERIFY(clock.elapsed() < 300);  // returned at once, no dialog of its own
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 15000);
        QCOMPARE(watcher.seen, QStringList{expected});
    }

    // A server that accepts and then says nothing: the 10 s transfer time-out fails the check.
    void stallLongerThanTimeOutFails() {
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        Response r = answer(document("1.4.0"));
        r.delayMs = 13000;
        server.enqueue(r);
        WindowWatcher watcher;
        QElapsedTimer clock;
        clock.start();
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
        QVERIFY2(clock.elapsed() >= 9500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(watcher.seen, (QStringList{"UpgradeChecking", "UpgradeNetFailDlg"}));
    }

    // Cancel closes the checking dialog; the late failure then shows nothing,
    // and the next check's outcome shows normally.
    void cancelledCheckSwallowsItsLateOutcome() {
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        Response late = answer("", 503);
        late.delayMs = 1500;
        server.enqueue(late);
        server.enqueue(outcome("none"));
        WindowWatcher watcher([](QWidget* w) { static_cast<QDialog*>(w)->done(QDialog::Rejected); });
        whenChecking([](UpgradeChecking* c) { QTest::mouseClick(c->findChild<QPushButton*>("cancelBtn"), Qt::LeftButton); });
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 5000);
        QCOMPARE(watcher.seen, QStringList{"UpgradeChecking"});
        QVERIFY(!Upgrade::Instance()->m_bCanceled);
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 5000);
        QCOMPARE(watcher.seen, (QStringList{"UpgradeChecking", "UpgradeChecking", "UpgradeLatestVersion"}));
    }

    // With the first-show flag a cancelled check that finds no newer version still confirms the update, once.
    void cancelledCheckStillConfirmsAFirstStart() {
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        Response r = outcome("none");
        r.delayMs = 1500;
        server.setDefault(r);
        StdUpgradeMgr::getInstance()->setFirstShowUpgradeSuccessDialog(true);
        WindowWatcher watcher;
        whenChecking([](UpgradeChecking* c) { QTest::mouseClick(c->findChild<QPushButton*>("cancelBtn"), Qt::LeftButton); });
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 5000);
        QCOMPARE(watcher.seen, (QStringList{"UpgradeChecking", "UpgradeLatestVersion"}));
        QVERIFY(!StdUpgradeMgr::getInstance()->getFirstShowUpgradeSuccessDialog());
        QVERIFY(!Upgrade::Instance()->m_bCanceled);
    }

    // The notices speak the libraries' language from their own catalogue.
    void noticesAreTranslated() {
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        MarloTranslatorManage::Instance()->changeLanguage("de");
        UpgradeLatestVersion latest(nullptr);
        Upgrade10Dlg optional(nullptr);
        optional.setVersion("1.4.0");
        MarloTranslatorManage::Instance()->changeLanguage("en");
        QCOMPARE(latest.findChild<QLabel*>("label")->text(), QString("Alles auf dem neuesten Stand!"));
        QCOMPARE(latest.findChild<QLabel*>("versionLabel")->text(), QString("Sie verwenden die neueste Version 1.3.0"));
        QCOMPARE(optional.findChild<QLabel*>("versionText")->text(), QString::fromUtf8("Eine neue Version 1.4.0 ist verfügbar."));
        QCOMPARE(optional.findChild<QPushButton*>("cancelBtn")->text(), QString("Nicht jetzt"));
    }

    // Escape closes the checking dialog without cancelling: the outcome still shows.
    void escapeClosesCheckingButKeepsOutcome() {
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        Response r = outcome("none");
        r.delayMs = 1500;
        server.enqueue(r);
        WindowWatcher watcher;
        whenChecking([](UpgradeChecking* c) { QTest::keyClick(c, Qt::Key_Escape); });
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QVERIFY(!Upgrade::Instance()->m_bCanceled);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 5000);
        QCOMPARE(watcher.seen, (QStringList{"UpgradeChecking", "UpgradeLatestVersion"}));
    }

    // Whatever comes back that is not a version document (not JSON, half of
    // one, fields of the wrong type, larger than any document, or trickling in
    // for longer than a check may take) ends the check with the failure
    // notice, or quietly when it was silent, within the check's time limit.
    void invalidAnswersFailWithinTheLimit_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("chunkDelayMs");  // >0: one byte at a time
        QTest::addColumn<bool>("silent");
        const QByteArray padded = document("1.3.0").replace("{", "{" + QByteArray(2 * 1024 * 1024, ' '));
        QTest::newRow("empty array") << QByteArray("[]") << 0 << false;
        QTest::newRow("not json") << QByteArray("<html>hello</html>") << 0 << false;
        QTest::newRow("half a document") << document("1.3.0").left(20) << 0 << false;
        QTest::newRow("random bytes") << QByteArray("\x8b\x1f\xff\x00{\"v", 7) << 0 << false;
        QTest::newRow("version a number") << QByteArray(R"({"version":130,"forceUpdate":false})") << 0 << false;
        QTest::newRow("no version") << QByteArray(R"({"forceUpdate":false,"remark":""})") << 0 << false;
        QTest::newRow("forceUpdate a text") << QByteArray(R"({"version":"1.4.0","forceUpdate":"yes"})") << 0 << false;
        QTest::newRow("remark a number") << QByteArray(R"({"version":"1.3.0","remark":7})") << 0 << false;
        QTest::newRow("larger than a document") << padded << 0 << false;
        QTest::newRow("larger, silent") << padded << 0 << true;
        QTest::newRow("trickling") << document("1.3.0") << 300 << false;
        QTest::newRow("trickling, silent") << document("1.3.0") << 300 << true;
    }
    void invalidAnswersFailWithinTheLimit() {
        QFETCH(QByteArray, body);
        QFETCH(int, chunkDelayMs);
        QFETCH(bool, silent);
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        Response r = answer(body);
        if (chunkDelayMs > 0) {
            r.chunkSize = 1;
            r.chunkDelayMs = chunkDelayMs;  // the whole document would take about 25 s
        }
        server.enqueue(r);
        const int limitMs = 3000;
        Upgrade::setCheckTimeLimit(limitMs);
        WindowWatcher watcher;
        QElapsedTimer clock;
        clock.start();
        if (silent)
            StdUpgradeMgr::getInstance()->checkForUpdatesSilently();
        else
            StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
        Upgrade::setCheckTimeLimit(0);
        // Far below the 25 s the trickle would take.
        QVERIFY2(clock.elapsed() < limitMs + 9000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(watcher.seen, silent ? QStringList() : QStringList({"UpgradeChecking", "UpgradeNetFailDlg"}));
        QVERIFY(!Upgrade::Instance()->m_bSilent);
    }

    // An answer far larger than any version document, announced by its length
    // or sent chunked without one: the check stops reading near the limit and
    // fails, whether the user asked or it runs silently. The server counts how
    // much of the body the check took before it closed the connection.
    void oversizedAnswerIsNotReadOn_data() {
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<bool>("silent");
        QTest::newRow("length announced") << false << false;
        QTest::newRow("length announced, silent") << false << true;
        QTest::newRow("chunked") << true << false;
        QTest::newRow("chunked, silent") << true << true;
    }
    void oversizedAnswerIsNotReadOn() {
        QFETCH(bool, chunked);
        QFETCH(bool, silent);
        constexpr qint64 body = qint64(1) << 30;
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        Response r;
        r.streamBytes = body;
        r.chunked = chunked;
        server.setDefault(r);  // also the network stack's own retry, should it make one
        WindowWatcher watcher;
        if (silent)
            StdUpgradeMgr::getInstance()->checkForUpdatesSilently();
        else
            StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
        QVERIFY(server.waitForStreamEnd());
        // The limit, what the network stack reads ahead and what the kernel may
        // hold for a reader that reads no more (its largest receive and send
        // buffers: 36 MB here, where reading on took 56 MB to the whole body).
        const qint64 taken = server.streamedBytes();
        const qint64 bound = 320 * 1024 + largest_socket_buffer("tcp_rmem") + largest_socket_buffer("tcp_wmem");
        QVERIFY2(taken < bound, qPrintable(QString("%1 bytes taken, %2 at most").arg(taken).arg(bound)));
        QCOMPARE(watcher.seen, silent ? QStringList() : QStringList({"UpgradeChecking", "UpgradeNetFailDlg"}));
        QCOMPARE(server.requestCount(), 1);
    }

    // Only https, or plain http to the loopback host the test named; a refused
    // redirect, a 3xx body and other non-2xx answers all fail the check.
    void unsafeOrNon2xxAnswersFail_data() {
        QTest::addColumn<QString>("path");  // empty: the server's own address
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<int>("requests");
        QTest::newRow("plain http to another host") << "http://localhost:%1/version.json" << 200 << QByteArray() << 0;
        QTest::newRow("redirect to plain http elsewhere") << "" << 302 << QByteArray("http://localhost:%1/v.json") << 1;
        QTest::newRow("3xx body, no location") << "" << 302 << QByteArray() << 1;
        QTest::newRow("not found") << "" << 404 << QByteArray() << 1;
        QTest::newRow("server error") << "" << 500 << QByteArray() << 1;
    }
    void unsafeOrNon2xxAnswersFail() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, location);
        QFETCH(int, requests);
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        if (!path.isEmpty())
            StdUpgradeMgr::getInstance()->setServerVersionJsonUrlMac(path.arg(server.port()));
        Response r = answer(document("1.4.0"), status);  // a body that would pass if it were read
        if (!location.isEmpty())
            r.headers.append(qMakePair(QByteArray("Location"), QString::fromLatin1(location).arg(server.port()).toLatin1()));
        server.setDefault(r);
        WindowWatcher watcher;
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 5000);
        QCOMPARE(watcher.seen, (QStringList{"UpgradeChecking", "UpgradeNetFailDlg"}));
        QCOMPARE(server.requestCount(), requests);
    }

    void redirectWithinAllowedHostIsFollowed() {
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        Response moved = answer("moved", 301);
        moved.headers.append(qMakePair(QByteArray("Location"), QByteArray("/moved.json")));
        server.route("/version.json", moved);
        server.route("/moved.json", answer(document("1.3.0")));
        WindowWatcher watcher;
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 5000);
        QCOMPARE(watcher.seen, (QStringList{"UpgradeChecking", "UpgradeLatestVersion"}));
        QCOMPARE(server.requestCount(), 2);
    }

    // Release notes keep their rich text, but follow no link and fetch nothing.
    void releaseNotesReachNothing() {
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        // A picture on this disk, which a plain text browser would load.
        const QString localPicture = m_dir.filePath("local.png");
        QImage(8, 8, QImage::Format_RGB32).save(localPicture);
        const QUrl localUrl = QUrl::fromLocalFile(localPicture);
        const QString remark =
            QString("<p><b>Faster</b> export</p><img src=\"%1\"/><img src=\"%3\"/><a href=\"%2\">notes</a>")
                .arg(server.url("/pixel.png").toString(), server.url("/more").toString(), localUrl.toString());
        UrlRecorder recorder;
        for (const char* cls : {"Upgrade10Dlg", "UpgradeForce10Dlg"}) {
            QScopedPointer<ugBaseDialog> notice(QByteArray(cls) == "Upgrade10Dlg"
                                                    ? static_cast<ugBaseDialog*>(new Upgrade10Dlg(nullptr))
                                                    : new UpgradeForce10Dlg(nullptr));
            auto* notes = notice->findChild<QTextBrowser*>("releaseNotesText");
            QVERIFY(notes);
            if (auto* n = qobject_cast<Upgrade10Dlg*>(notice.data()))
                n->setRemark(remark);
            else
                static_cast<UpgradeForce10Dlg*>(notice.data())->setRemark(remark);
            notice->show();
            QVERIFY(QTest::qWaitForWindowExposed(notice.data()));
            QVERIFY(notes->toHtml().contains("font-weight:600"));  // rich text kept
            QVERIFY(notes->document()->resource(QTextDocument::ImageResource, localUrl).isNull());
            QVERIFY(!notes->openLinks());
            QVERIFY(!notes->openExternalLinks());
            // Clicking the link leaves the notes and the desktop alone.
            const QString before = notes->toHtml();
            emit notes->anchorClicked(server.url("/more"));
            QTest::qWait(100);
            QCOMPARE(notes->toHtml(), before);
            notice->done(QDialog::Rejected);
        }
        QTest::qWait(200);
        QCOMPARE(server.requestCount(), 0);
        QVERIFY(recorder.urls.isEmpty());
    }

    // While a download window exists a user check brings it back and checks nothing.
    void userCheckWhileDownloadingRaisesTheWindow() {
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        Response slow = answer(QByteArray(4096, 'x'));
        slow.chunkSize = 256;
        slow.chunkDelayMs = 200;
        server.setDefault(slow);
        auto* window = new UpgradeProgress10Dlg(nullptr);
        window->show();
        QVERIFY(Upgrade::isUpgrading());
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        StdUpgradeMgr::getInstance()->checkForUpdates();
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        for (const auto& request : server.requests())
            QVERIFY(request.target != "/version.json");
        window->onCloseClicked();
        QTRY_VERIFY(!UpgradeProgress10Dlg::Instance());
        QVERIFY(!Upgrade::isUpgrading());
    }

    // The failure notice: the manual-download button opens the page and keeps it; Escape keeps it.
    void failureNoticeButtons() {
        UrlRecorder recorder;
        UpgradeNetFailDlg notice(nullptr);
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QTest::mouseClick(notice.findChild<QPushButton*>("clickHereDownloadBtn"), Qt::LeftButton);
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl("https://download.example.invalid/rekora")});
        QVERIFY(notice.isVisible());
        QTest::keyClick(&notice, Qt::Key_Escape);
        QVERIFY(notice.isVisible());
        QTest::mouseClick(notice.findChild<QPushButton*>("retryBtn"), Qt::LeftButton);
        QVERIFY(!notice.isVisible());
    }

    // The forced notice survives Escape and the window system's close request.
    void forcedNoticeCannotBeDismissed() {
        UpgradeForce10Dlg notice(nullptr);
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QTest::keyClick(&notice, Qt::Key_Escape);
        QVERIFY(notice.isVisible());
        QVERIFY(!notice.close());
        QVERIFY(notice.isVisible());
        QSignalSpy accepted(&notice, &QDialog::accepted);
        QTest::mouseClick(notice.findChild<QPushButton*>("updateBtn"), Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
    }

    // Every update window centres on the dialog parent; the left button drags it, the right does nothing.
    void centredAndDraggable() {
        testkit::LoopbackHttpServer server;
        configure(server, m_dir, &m_parent);
        UpgradeLatestVersion notice(nullptr);
        QCOMPARE(notice.pos(), QPoint(m_parent.x() + (m_parent.width() - notice.width()) / 2,
                                      m_parent.y() + (m_parent.height() - notice.height()) / 2));
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        const QPoint start = notice.pos();
        auto drag = [&](Qt::MouseButton button, QPoint by) {
            const QPoint at(100, 60);
            QMouseEvent press(QEvent::MouseButtonPress, at, notice.mapToGlobal(at), button, button, Qt::NoModifier);
            QApplication::sendEvent(&notice, &press);
            const QPoint to = at + by;
            QMouseEvent move(QEvent::MouseMove, to, notice.mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
            QApplication::sendEvent(&notice, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, to, notice.mapToGlobal(to), button, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(&notice, &release);
        };
        drag(Qt::RightButton, QPoint(40, 30));
        QCOMPARE(notice.pos(), start);
        drag(Qt::LeftButton, QPoint(40, 30));
        QCOMPARE(notice.pos(), start + QPoint(40, 30));
    }
};

REKORA_TEST_MAIN(TestUpgradeCheck)
#include "test_upgrade_check.moc"
