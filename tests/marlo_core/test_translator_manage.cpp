// Library catalogues switched and switched back, from catalogues compiled with
// lrelease into this program's resources.
#include <QApplication>

#include "marlo_translator_manage.h"
#include "testkit/sandbox.h"

namespace {
QString widgetsText() { return QCoreApplication::translate("StdButton", "Colour"); }
QString downloaderText() { return QCoreApplication::translate("Downloader", "Download"); }
QString plainText() { return QCoreApplication::translate("Plain", "Close"); }

// Notes what was in force when it was told to re-translate.
class Listener : public LanguageNotify {
public:
    QStringList seen;
    void onLanguageChangedNotify() override {
        seen << MarloTranslatorManage::Instance()->currentLanguage() + "=" + widgetsText();
    }
};
}  // namespace

class TestTranslatorManage : public QObject {
    Q_OBJECT
private slots:
    void switchesAndSwitchesBack() {
        MarloTranslatorManage* m = MarloTranslatorManage::Instance();
        QCOMPARE(m, MarloTranslatorManage::Instance());
        QCOMPARE(widgetsText(), QString("Colour"));

        m->changeLanguage("");
        QCOMPARE(m->currentLanguage(), QString("en"));
        QCOMPARE(widgetsText(), QString("Color"));

        m->changeLanguage("de");
        QCOMPARE(m->currentLanguage(), QString("de"));
        QCOMPARE(widgetsText(), QString("Farbe"));
        QCOMPARE(downloaderText(), QString("Herunterladen"));
        QCOMPARE(plainText(), QString::fromUtf8("Schlie\xc3\x9f" "en"));

        // No catalogue at all: every family falls back to the source texts.
        m->changeLanguage("xx");
        QCOMPARE(m->currentLanguage(), QString("xx"));
        QCOMPARE(widgetsText(), QString("Colour"));
        QCOMPARE(downloaderText(), QString("Download"));
        QCOMPARE(plainText(), QString("Close"));

        m->changeLanguage("de");
        QCOMPARE(widgetsText(), QString("Farbe"));
        // English has only a widgets catalogue: the others go back to the source.
        m->changeLanguage("en");
        QCOMPARE(widgetsText(), QString("Color"));
        QCOMPARE(downloaderText(), QString("Download"));
        QCOMPARE(plainText(), QString("Close"));
    }

    void notifiesAfterInstalling() {
        MarloTranslatorManage* m = MarloTranslatorManage::Instance();
        Listener a;
        Listener b;
        m->addLanguageNotifyWidget(&a);  // listed twice
        m->changeLanguage("de");
        QCOMPARE(a.seen, (QStringList{"de=Farbe", "de=Farbe"}));
        QCOMPARE(b.seen, QStringList{"de=Farbe"});

        m->removeLanguageNotifyWidget(&a);
        Listener stranger;
        m->removeLanguageNotifyWidget(&stranger);
        m->removeLanguageNotifyWidget(&stranger);  // not listed any more: nothing happens
        m->notify();
        QCOMPARE(a.seen.size(), 3);
        QCOMPARE(b.seen.size(), 2);
        QCOMPARE(stranger.seen.size(), 0);

        {
            Listener gone;
        }  // unregistered by its destructor; a later change must not reach it
        m->changeLanguage("en");
        QCOMPARE(b.seen.last(), QString("en=Color"));
    }
};

REKORA_TEST_MAIN(TestTranslatorManage)
#include "test_translator_manage.moc"
