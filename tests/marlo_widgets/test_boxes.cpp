// The ready-made boxes run for real: modal, answered from inside their loop,
// with their results, key handling, wrapping, theme colours and languages.
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "aboutdialog.h"
#include "marlo_translator_manage.h"
#include "messagedialog.h"
#include "modal.h"
#include "openfolderorfiledialog.h"
#include "questiondialog.h"
#include "stdaboutdialog.h"
#include "testkit/sandbox.h"
#include "themeblue.h"
#include "thememanager.h"

namespace {

// Stands in for the desktop's URL handler so no program is launched.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Holds the addresses in order of arrival, so a test can check both how often something was
    // opened and what it was.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls the handler by its method name, given as "open", so this has to stay
    // a slot that takes a single QUrl.
    void open(const QUrl& url) { urls << url; }
};

// QVERIFY2 returns from this helper alone when the button is missing. The failure is recorded, but
// the caller carries on, so a modal box would then get no answer from here.
void clickChild(QWidget* box, const char* name) {
    auto* button = box->findChild<QPushButton*>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The lambda keeps the pointer and not the characters. The caller's buffer must therefore live
// until the box has been answered, which is why the tests hold the name in a local QByteArray.
std::function<void(QWidget*)> clicking(const char* name) {
    return [name](QWidget* box) { clickChild(box, name); };
}

// A missing label gives a text such as "<missing msgLabel>" instead of a null dereference, so the
// comparison in the caller fails with the name in its output.
QString labelText(QWidget* box, const char* name) {
    auto* label = box->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

// The same fallback for push buttons: a box without okBtn yields "<missing okBtn>".
QString buttonText(QWidget* box, const char* name) {
    auto* button = box->findChild<QPushButton*>(name);
    return button ? button->text() : QStringLiteral("<missing %1>").arg(name);
}

}  // namespace

class TestBoxes : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row, also after a failed one.
    // Language and theme belong to shared instances, so without the reset a row that changed them
    // would alter the texts and colours the next one sees.
    void cleanup() {
        MarloTranslatorManage::Instance()->changeLanguage(QString());
        ThemeManager::instance()->setCurrentThemeStyle(ThemeManager::Blue);
    }

    void informationReportsHowTheBoxWasLeft_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("OK") << "okBtn" << true;
        QTest::newRow("close button") << "closeBtn" << false;
    }
    void informationReportsHowTheBoxWasLeft() {
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        QWidget owner;
        owner.resize(600, 400);
        owner.show();
        QString okShown;
        // Must outlive the call to information() below, because the callback reads its characters
        // from inside the box's loop.
        const QByteArray name = button.toLatin1();
        // The answer is registered before the box exists: information() blocks until the box is
        // left, so nothing after it could click a button. Capturing by reference works because
        // this function is still on the stack while the callback runs.
        modal::whenModalShows([&](QWidget* box) {
            // The text is read inside the loop, since the static call hands back only a bool and
            // no box to look at later.
            okShown = buttonText(box, "okBtn");
            clickChild(box, name.constData());
        });
        // True stands for OK and false for the close button, so a caller can tell agreement from
        // dismissal.
        QCOMPARE(MessageDialog::information("Saved.", "Got it", &owner), accepted);
        QCOMPARE(okShown, QString("Got it"));
    }

    void plainInformationReturnsWhenClosed() {
        QString shown;
        modal::whenModalShows([&](QWidget* box) {
            shown = labelText(box, "msgLabel");
            clickChild(box, "okBtn");
        });
        MessageDialog::information("Recording saved.", nullptr);
        QCOMPARE(shown, QString("Recording saved."));
        // The call has come back, and no modal dialog may stay active behind it to block the next
        // test.
        QVERIFY(!modal::activeDialog());
    }

    void linkBoxOpensItsAddressOnAClick() {
        UrlRecorder recorder;
        // A scheme of the test's own sends the click to the recorder. The registration holds for
        // the whole process, not just for this box.
        QDesktopServices::setUrlHandler("rekora-test", &recorder, "open");
        bool richText = false;
        modal::whenModalShows([&](QWidget* box) {
            auto* label = box->findChild<QLabel*>("msgLabel");
            // Kept in a flag and checked after the box has closed: a failing check in here would
            // return before the OK click and leave the loop waiting. With openExternalLinks set,
            // QLabel passes a clicked link to QDesktopServices by itself.
            richText = label->textFormat() == Qt::RichText && label->openExternalLinks();
            // Without a position the click lands in the middle of the label, so the link text has
            // to cover that point.
            QTest::mouseClick(label, Qt::LeftButton);
            clickChild(box, "okBtn");
        });
        MessageDialog::information("Read the guide", QUrl("rekora-test://guide"), nullptr);
        // Removed before the checks, because a failing check returns at once and would leave the
        // handler pointing at a recorder that is going out of scope.
        QDesktopServices::unsetUrlHandler("rekora-test");
        QVERIFY(richText);
        // Comparing the whole list also fails when one click opens the address twice.
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl("rekora-test://guide")});
    }

    // Cancel and the close button share one result, so a caller of exec() sees only yes or not
    // yes.
    void questionResults_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << "yesBtn" << int(QDialog::Accepted);
        QTest::newRow("cancel") << "cancelBtn" << int(QDialog::Rejected);
        QTest::newRow("close") << "closeBtn" << int(QDialog::Rejected);
    }
    void questionResults() {
        QFETCH(QString, button);
        QFETCH(int, result);
        // Built directly rather than through a static call, so the button texts can be set and
        // checked before the loop starts.
        QuestionDialog box("Delete this recording?", nullptr);
        box.setYesButtonText("Delete");
        box.setNoButtonText("Keep");
        QCOMPARE(buttonText(&box, "yesBtn"), QString("Delete"));
        QCOMPARE(buttonText(&box, "cancelBtn"), QString("Keep"));
        const QByteArray name = button.toLatin1();
        modal::whenModalShows(clicking(name.constData()));
        // exec() blocks until the callback registered above has clicked, then returns the dialog's
        // result code.
        QCOMPARE(box.exec(), result);
    }

    // Escape, Return and Enter on the box itself never close the notice boxes.
    void keysDoNotCloseTheBoxes_data() {
        // The kind is both the index into kinds and the selector in the test: 0 message, 1
        // question, 2 open. A new box needs an entry here, a higher loop limit and a branch there.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("key");
        const char* kinds[] = {"message", "question", "open"};
        const struct {
            const char* name;
            int key;
        } keys[] = {{"Escape", Qt::Key_Escape}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
        // Three boxes times three keys make nine rows, with tags such as "question Return".
        for (int k = 0; k < 3; ++k)
            for (const auto& key : keys)
                QTest::addRow("%s %s", kinds[k], key.name) << k << key.key;
    }
    void keysDoNotCloseTheBoxes() {
        QFETCH(int, kind);
        QFETCH(int, key);
        std::unique_ptr<QDialog> box;
        if (kind == 0)
            box.reset(new MessageDialog("Hello", nullptr));
        else if (kind == 1)
            box.reset(new QuestionDialog("Sure?", nullptr));
        else
            box.reset(new OpenFolderOrFileDialog("/tmp/none.mp4", nullptr));
        // show() opens the box without a nested loop, so the test itself can send the key and look
        // at the box afterwards.
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // Key_Enter is the key on the number pad, which comes with the keypad modifier; QDialog
        // treats that pair like a plain Return. Sending it this way tests the path that would
        // normally press a default button.
        QTest::keyClick(box.get(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // Gives a close that is only queued 20 ms to happen, so that it cannot slip past the
        // checks.
        QTest::qWait(20);
        QVERIFY(box->isVisible());
        // 0 is the starting value and also QDialog::Rejected, so this line catches only an accept.
        // A reject by Escape is caught by the visibility check before it.
        QCOMPARE(box->result(), 0);
    }

    void longMessageWrapsInsideTheTextColumn() {
        MessageDialog shortBox("Done.", nullptr);
        shortBox.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shortBox));
        // Four copies of a 59-character sentence, 236 characters in all, far too long for one line
        // of the column.
        const QString words = QString("The recording could not be saved because the disk is full. ").repeated(4);
        MessageDialog longBox(words, nullptr);
        longBox.show();
        QVERIFY(QTest::qWaitForWindowExposed(&longBox));
        auto* shortLabel = shortBox.findChild<QLabel*>("msgLabel");
        auto* longLabel = longBox.findChild<QLabel*>("msgLabel");
        // The column keeps its width whatever the text, so long words can only make the box
        // taller.
        QCOMPARE(longLabel->width(), 328);
        QVERIFY(longLabel->wordWrap());
        // The short label is one line high and serves as the unit: the long one must reach at
        // least three of them. Measuring against it keeps the check independent of the font's
        // height.
        QVERIFY2(longLabel->height() >= 3 * shortLabel->height(),
                 qPrintable(QString("%1 vs %2").arg(longLabel->height()).arg(shortLabel->height())));
        QCOMPARE(longBox.width(), shortBox.width());
        // The box must grow by at least what its label gained: if the label went from 20 to 80,
        // the box has to be 60 taller. It is retried because the window may take its new size only
        // after some events.
        QTRY_VERIFY(longBox.height() >= shortBox.height() + longLabel->height() - shortLabel->height());
        // The short box keeps its basic size, so wrapping must not add height to a message of one
        // line.
        QCOMPARE(shortBox.size(), QSize(400, 161));
    }

    void boxesAreCentredAtTheirWrappedSize_data() {
        QTest::addColumn<bool>("question");
        QTest::newRow("message") << false;
        QTest::newRow("question") << true;
    }
    void boxesAreCentredAtTheirWrappedSize() {
        QFETCH(bool, question);
        QWidget parent;
        parent.setGeometry(300, 150, 900, 700);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // Long enough to change the box's height a good deal. A box centred with its height before
        // wrapping would end up off by half the growth, well beyond the tolerance below.
        const QString words = QString("The recording could not be saved because the disk is full. ").repeated(5);
        std::unique_ptr<QDialog> box;
        if (question)
            box.reset(new QuestionDialog(words, &parent));
        else
            box.reset(new MessageDialog(words, &parent));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        // Taken after both windows are exposed, because the window system may place the parent
        // elsewhere than asked. At the requested geometry it is (749, 499), as QRect::center()
        // rounds down.
        const QPoint centre = parent.geometry().center();
        // Two pixels in total, across and down together, allow for halving odd sizes. The retry
        // leaves time for a move that follows the wrapping.
        QTRY_VERIFY2((box->geometry().center() - centre).manhattanLength() <= 2,
                     qPrintable(QString("box centre (%1,%2), parent centre (%3,%4)")
                                    .arg(box->geometry().center().x())
                                    .arg(box->geometry().center().y())
                                    .arg(centre.x())
                                    .arg(centre.y())));
    }

    void aboutBoxResultFlag_data() {
        QTest::addColumn<bool>("std");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("checkUpdate");
        QTest::newRow("about, close") << false << "closeBtn" << false;
        QTest::newRow("about, check for updates") << false << "checkUpdateBtn" << true;
        QTest::newRow("std about, close") << true << "closeBtn" << false;
        QTest::newRow("std about, check for updates") << true << "checkUpdateBtn" << true;
    }
    // Both ways out make exec() return Rejected, so the result code cannot tell them apart. The
    // request for an update check shows only in m_bCheckUpdate and in the sCheckUpdate signal, and
    // the two must agree.
    void aboutBoxResultFlag() {
        QFETCH(bool, std);
        QFETCH(QString, button);
        QFETCH(bool, checkUpdate);
        const QByteArray name = button.toLatin1();
        // One registration serves both branches, because the two about boxes use the same object
        // names for their buttons.
        modal::whenModalShows(clicking(name.constData()));
        if (std) {
            StdAboutDialog box(nullptr);
            QCOMPARE(box.size(), QSize(400, 277));
            // The spy must be connected before exec(), as the signal is sent while the box is
            // still in its loop.
            QSignalSpy asked(&box, &StdAboutDialog::sCheckUpdate);
            QCOMPARE(box.exec(), int(QDialog::Rejected));
            QCOMPARE(box.m_bCheckUpdate, checkUpdate);
            QCOMPARE(asked.count(), checkUpdate ? 1 : 0);
        } else {
            AboutDialog box(nullptr);
            QCOMPARE(box.size(), QSize(394, 331));
            QSignalSpy asked(&box, &AboutDialog::sCheckUpdate);
            QCOMPARE(box.exec(), int(QDialog::Rejected));
            QCOMPARE(box.m_bCheckUpdate, checkUpdate);
            // Exactly one signal for the update button and none for closing, so a receiver is not
            // asked twice.
            QCOMPARE(asked.count(), checkUpdate ? 1 : 0);
        }
    }

    // The about box differs from the notice boxes here: Escape does leave it, and that must not
    // count as a request for updates.
    void escapeRejectsTheAboutBox() {
        AboutDialog box(nullptr);
        modal::whenModalShows([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(box.exec(), int(QDialog::Rejected));
        QVERIFY(!box.m_bCheckUpdate);
    }

    void aboutBoxShowsWhatItIsGivenAndKeepsItsCloseButtonInTheCorner() {
        AboutDialog box(nullptr);
        box.setAppName("Rekora");
        box.setAppVersion("2.4.1");
        box.setUpgradeDate("2024-05-02");
        QPixmap logo(64, 64);
        logo.fill(Qt::green);
        box.setAppLogo(logo);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(labelText(&box, "label_2"), QString("Rekora"));
        QCOMPARE(labelText(&box, "label_5"), QString("2.4.1"));
        QCOMPARE(labelText(&box, "labelDate"), QString("2024-05-02"));
        auto* close = box.findChild<QPushButton*>("closeBtn");
        // The position is counted from the top left corner of the box.
        QCOMPARE(close->pos(), QPoint(20, 20));
        box.resize(500, 400);
        // The window system may apply a new size late. Checking the button sooner could pass
        // merely because the box had not been resized yet.
        QTRY_COMPARE(box.size(), QSize(500, 400));
        QCOMPARE(close->pos(), QPoint(20, 20));
    }

    void openBoxButtonsFollowTheTheme_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("fileSheet");
        QTest::addColumn<QString>("folderSheet");
        // The arguments are the normal, hover and pressed colours. The sheet is compared as text,
        // so blanks and the case of the hex digits count. Colours with eight digits begin with the
        // alpha: cc is 204 of 255, or 80 percent.
        const QString t = "QPushButton {background-color: %1;} QPushButton:hover {background-color: %2;} "
                          "QPushButton:pressed {background-color: %3;}";
        // The file button carries the theme colour in all three states; the folder button is white
        // and takes only a faint tint on hover, alpha 0c or 12 of 255.
        QTest::newRow("blue") << 0 << t.arg("#ff128cf1", "#cc128cf1", "#f2128cf1")
                              << t.arg("#FFFFFF", "#0c128cf1", "#FFFFFF");
        QTest::newRow("purple") << 1 << t.arg("#ff7419e3", "#cc7419e3", "#f27419e3")
                                << t.arg("#FFFFFF", "#0c7419e3", "#FFFFFF");
    }
    void openBoxButtonsFollowTheTheme() {
        QFETCH(int, style);
        QFETCH(QString, fileSheet);
        QFETCH(QString, folderSheet);
        // Set before the box is built, since only the sheets of a fresh box are checked. The
        // numbers in the rows are cast straight to the enum, so its order matters here.
        ThemeManager::instance()->setCurrentThemeStyle(static_cast<ThemeManager::ThemeStyle>(style));
        OpenFolderOrFileDialog box("/tmp/x.mp4", nullptr);
        QCOMPARE(box.findChild<QPushButton*>("fileBtn")->styleSheet(), fileSheet);
        QCOMPARE(box.findChild<QPushButton*>("folderBtn")->styleSheet(), folderSheet);
    }

    void openBoxOpensTheFileOrItsFolder_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("wantsFile");
        QTest::newRow("file") << "fileBtn" << true;
        QTest::newRow("folder") << "folderBtn" << false;
    }
    void openBoxOpensTheFileOrItsFolder() {
        QFETCH(QString, button);
        QFETCH(bool, wantsFile);
        QTemporaryDir dir;
        const QString path = dir.filePath("clip.mp4");
        // Creates an empty file, so the path handed to the box exists. The temporary QFile closes
        // it at the end of the statement.
        QFile(path).open(QIODevice::WriteOnly);
        UrlRecorder recorder;
        // From here on every file address opened in this process goes to the recorder, for the
        // file as well as for its folder.
        QDesktopServices::setUrlHandler("file", &recorder, "open");
        OpenFolderOrFileDialog box(path, nullptr);
        box.setMessage("Exported.");
        QCOMPARE(labelText(&box, "msgLabel"), QString("Exported."));
        const QByteArray name = button.toLatin1();
        modal::whenModalShows(clicking(name.constData()));
        box.exec();
        QDesktopServices::unsetUrlHandler("file");
        // Opening also closes the box, whichever button was used.
        QVERIFY(!box.isVisible());
        QCOMPARE(recorder.urls.size(), 1);
        const QString opened = recorder.urls.first().toString();
        // Looks just for the temporary folder's own name, which is part of both addresses, so the
        // way the rest of the path is written does not matter.
        QVERIFY2(opened.contains(QFileInfo(dir.path()).fileName()), qPrintable(opened));
        // Separates the two buttons: the file's address ends with its name, the folder's must not.
        QCOMPARE(opened.endsWith("clip.mp4"), wantsFile);
    }

    // Every catalogue is compiled in and reaches an open about box.
    void openAboutBoxFollowsTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("updated");
        QTest::addColumn<QString>("check");
        // The date follows "Updated: " directly: every language keeps its blank.
        QTest::newRow("de") << "de" << "Version:" << "Aktualisiert: " << "Nach Updates suchen >";
        QTest::newRow("es") << "es" << "Versión:" << "Actualizado: " << "Buscar actualizaciones >";
        // The French texts hold no-break spaces, written as escapes because they look like plain
        // blanks in an editor. Typing a normal blank instead would make the comparison fail.
        QTest::newRow("fr") << "fr" << QString("Version\u00a0:") << QString("Mis à jour\u00a0: ") << QString("Rechercher des mises à jour\u00a0>");
        QTest::newRow("it") << "it" << "Versione:" << "Aggiornato: " << "Controlla aggiornamenti >";
        QTest::newRow("nl") << "nl" << "Versie:" << "Bijgewerkt: " << "Controleer op updates >";
        QTest::newRow("pl") << "pl" << "Wersja:" << "Zaktualizowano: " << "Sprawdź aktualizacje >";
        QTest::newRow("zh") << "zh" << "版本号:" << "更新时间: " << "检查更新 >";
        QTest::newRow("pt") << "pt" << "Versão:" << "Atualizado: " << "Verificar atualizações >";
        QTest::newRow("sv") << "sv" << "Version:" << "Uppdaterad: " << "Sök efter uppdateringar >";
        QTest::newRow("ja") << "ja" << "バージョン:" << "更新日: " << "アップデートを確認 >";
    }
    void openAboutBoxFollowsTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, version);
        QFETCH(QString, updated);
        QFETCH(QString, check);
        // The variable does not hide the namespace: in front of :: only namespaces and types are
        // looked up, so std::unique_ptr still works inside the loop.
        for (int std = 0; std < 2; ++std) {
            std::unique_ptr<BaseDialog> box;
            if (std) {
                auto* about = new StdAboutDialog(nullptr);
                about->setAppName("Rekora");
                about->setAppVersion("2.4.1");
                box.reset(about);
            } else {
                auto* about = new AboutDialog(nullptr);
                about->setAppName("Rekora");
                about->setAppVersion("2.4.1");
                box.reset(about);
            }
            // Shown in English first, because the test is about a box that is already open when
            // the language changes.
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.get()));
            QCOMPARE(labelText(box.get(), "label_3"), QString("Version:"));

            MarloTranslatorManage::Instance()->changeLanguage(code);
            // The button's text differs in every language, so it shows when the change arrived.
            QTRY_COMPARE(buttonText(box.get(), "checkUpdateBtn"), check);
            // In German and Swedish this text equals the English one, so on its own it would not
            // prove that the change had arrived.
            QCOMPARE(labelText(box.get(), "label_3"), version);
            QCOMPARE(labelText(box.get(), "label_4"), updated);
            // Name and version were set by the caller. Translating the box again must leave them
            // alone and not bring back the texts it was designed with.
            QCOMPARE(labelText(box.get(), "label_2"), QString("Rekora"));
            QCOMPARE(labelText(box.get(), "label_5"), QString("2.4.1"));

            // Goes back to English and checks the way back too. The second pass needs this, since
            // it expects "Version:" before its own change.
            MarloTranslatorManage::Instance()->changeLanguage(QString());
            QTRY_COMPARE(buttonText(box.get(), "checkUpdateBtn"), QString("Check for Updates >"));
            QCOMPARE(labelText(box.get(), "label_3"), QString("Version:"));
            QCOMPARE(labelText(box.get(), "label_4"), QString("Updated: "));
            QCOMPARE(labelText(box.get(), "label_2"), QString("Rekora"));
        }
    }

    // Boxes made after a change come up in the new language.
    void newBoxesUseTheCurrentLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::newRow("de") << "de" << "OK" << "Abbrechen" << "Ordner öffnen" << "Datei öffnen";
        QTest::newRow("es") << "es" << "Aceptar" << "Cancelar" << "Abrir carpeta" << "Abrir archivo";
        QTest::newRow("fr") << "fr" << "OK" << "Annuler" << "Ouvrir le dossier" << "Ouvrir le fichier";
        QTest::newRow("it") << "it" << "OK" << "Annulla" << "Apri cartella" << "Apri file";
        QTest::newRow("nl") << "nl" << "OK" << "Annuleren" << "Map openen" << "Bestand openen";
        QTest::newRow("pl") << "pl" << "OK" << "Anuluj" << "Otwórz folder" << "Otwórz plik";
        QTest::newRow("zh") << "zh" << "确定" << "取消" << "打开文件夹" << "打开文件";
        // English is asked for by its code here, while the tests above return to it with a null
        // string.
        QTest::newRow("en") << "en" << "OK" << "Cancel" << "Open Folder" << "Open File";
    }
    void newBoxesUseTheCurrentLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, ok);
        QFETCH(QString, cancel);
        QFETCH(QString, folder);
        QFETCH(QString, file);
        // Comes before the three boxes are built. They are never shown and no events are run, so
        // the texts must be right as soon as the constructors finish.
        MarloTranslatorManage::Instance()->changeLanguage(code);
        MessageDialog message("x", nullptr);
        QuestionDialog question("y", nullptr);
        OpenFolderOrFileDialog open("/tmp/z.mp4", nullptr);
        QCOMPARE(buttonText(&message, "okBtn"), ok);
        QCOMPARE(buttonText(&question, "cancelBtn"), cancel);
        QCOMPARE(buttonText(&open, "folderBtn"), folder);
        QCOMPARE(buttonText(&open, "fileBtn"), file);
    }
};

// The moc output included after this is needed because the Q_OBJECT classes are declared in a
// .cpp; it supplies their slots and signals to the linker.
REKORA_TEST_MAIN(TestBoxes)
#include "test_boxes.moc"
