// Colour themes: every operation of both themes, the alpha helper and the
// manager's choice of theme object.
#include <QApplication>

#include "testkit/sandbox.h"
#include "theme.h"
#include "themeblue.h"
#include "thememanager.h"
#include "themepurple.h"

namespace {
using Op = QString (Theme::*)();
// Each row ties one theme operation to the exact string both themes must return. The strings are
// compared as text, so letter case counts: "#FFFFFF" and "#ffffff" would not match.
struct NamedOp {
    const char* name;
    // The pointer names the operation on the base class. Called on a theme object, it still runs
    // that object's own override, so one pointer serves both expected columns.
    Op op;
    const char* blue;
    const char* purple;
};
// Colours with eight digits are in Qt's #AARRGGBB order, so the first pair is the alpha: cc is
// 204, f2 is 242, 19 is 25 and 0c is 12. The themes differ in more than hue: blue's disabled main
// text and pressed secondary text use its theme colour, while purple keeps white and grey there.
const NamedOp kOps[] = {
    {"getThemeColor", &Theme::getThemeColor, "#ff128cf1", "#ff7419e3"},
    {"getMainButtonBackgroundColor", &Theme::getMainButtonBackgroundColor, "#ff128cf1", "#ff7419e3"},
    {"getMainButtonBackgroundColorHover", &Theme::getMainButtonBackgroundColorHover, "#cc128cf1", "#cc7419e3"},
    {"getMainButtonBackgroundColorPressed", &Theme::getMainButtonBackgroundColorPressed, "#f2128cf1", "#f27419e3"},
    {"getMainButtonBackgroundColorDisabled", &Theme::getMainButtonBackgroundColorDisabled, "#19128cf1", "#197419e3"},
    {"getMainButtonTextColor", &Theme::getMainButtonTextColor, "#FFFFFF", "#FFFFFF"},
    {"getMainButtonTextColorHover", &Theme::getMainButtonTextColorHover, "#FFFFFF", "#FFFFFF"},
    {"getMainButtonTextColorPressed", &Theme::getMainButtonTextColorPressed, "#FFFFFF", "#FFFFFF"},
    {"getMainButtonTextColorDisabled", &Theme::getMainButtonTextColorDisabled, "#19128cf1", "#FFFFFF"},
    {"getSecondaryButtonBackgroundColor", &Theme::getSecondaryButtonBackgroundColor, "#FFFFFF", "#FFFFFF"},
    {"getSecondaryButtonBackgroundColorHover", &Theme::getSecondaryButtonBackgroundColorHover, "#0c128cf1",
     "#0c7419e3"},
    {"getSecondaryButtonBackgroundColorPressed", &Theme::getSecondaryButtonBackgroundColorPressed, "#FFFFFF",
     "#FFFFFF"},
    {"getSecondaryButtonBackgroundColorDisabled", &Theme::getSecondaryButtonBackgroundColorDisabled, "#FFFFFF",
     "#FFFFFF"},
    {"getSecondaryButtonTextColor", &Theme::getSecondaryButtonTextColor, "#9C9C9C", "#9C9C9C"},
    {"getSecondaryButtonTextColorHover", &Theme::getSecondaryButtonTextColorHover, "#9C9C9C", "#9C9C9C"},
    {"getSecondaryButtonTextColorPressed", &Theme::getSecondaryButtonTextColorPressed, "#ff128cf1", "#9C9C9C"},
    {"getSecondaryButtonTextColorDisabled", &Theme::getSecondaryButtonTextColorDisabled, "#EFEFEF", "#EFEFEF"},
};
}  // namespace

class TestThemes : public QObject {
    Q_OBJECT
private slots:
    // The manager is one object for the whole run, so a style set by a row would stay for the next
    // test. QtTest calls this after each row, and managerPicksThemeObjects needs Blue at its
    // start.
    void cleanup() { ThemeManager::instance()->setCurrentThemeStyle(ThemeManager::Blue); }

    void everyOperationOfBothThemes_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("expected");
        // The row carries the index into kOps and not the member pointer, because int is a type
        // QFETCH can already store. The 17 operations give 34 rows.
        for (int i = 0; i < int(sizeof(kOps) / sizeof(kOps[0])); ++i) {
            // The style travels as a number that is cast back to ThemeStyle in the test, so 0 has
            // to stay Blue and 1 Purple.
            QTest::addRow("blue %s", kOps[i].name) << 0 << i << QString(kOps[i].blue);
            QTest::addRow("purple %s", kOps[i].name) << 1 << i << QString(kOps[i].purple);
        }
    }
    void everyOperationOfBothThemes() {
        QFETCH(int, style);
        QFETCH(int, op);
        QFETCH(QString, expected);
        // Through the manager, as the dialogs ask for it.
        ThemeManager::instance()->setCurrentThemeStyle(static_cast<ThemeManager::ThemeStyle>(style));
        Theme* theme = ThemeManager::instance()->currentTheme();
        // The parentheses around the member access are needed, since the call operator binds
        // tighter than ->*.
        QCOMPARE((theme->*kOps[op].op)(), expected);
    }

    void transparencyTruncatesAndClamps_data() {
        QTest::addColumn<float>("alpha");
        QTest::addColumn<QString>("expected");
        // The float is an alpha from 0 to 255, not a fraction: 51 is 0x33. Fractions are cut off,
        // so 242.25 gives 242 or f2, and values outside the range end at ff or 00.
        QTest::newRow("51") << 51.0f << "#33128cf1";
        QTest::newRow("0.9 truncates to 0") << 0.9f << "#00128cf1";
        QTest::newRow("242.25 truncates") << 242.25f << "#f2128cf1";
        QTest::newRow("above 255") << 300.0f << "#ff128cf1";
        QTest::newRow("below 0") << -5.0f << "#00128cf1";
    }
    void transparencyTruncatesAndClamps() {
        QFETCH(float, alpha);
        QFETCH(QString, expected);
        // QColor warns about an alpha outside its range. The expected warning has to be announced
        // before the call, and only for the rows that cause it, because QtTest fails a test whose
        // announced message never comes.
        if (alpha < 0 || alpha > 255)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QColor::setAlpha"));
        ThemeBlue blue;
        QCOMPARE(blue.getThemeColorWithTransparency(alpha), expected);
    }

    void iconPaths_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("blue");
        QTest::addColumn<QString>("purple");
        // Purple puts theme/purple/ after the ":/image/" prefix, while blue hands the path back
        // unchanged. A path without that exact prefix stays the same in both.
        QTest::newRow("image path") << ":/image/a.png" << ":/image/a.png" << ":/image/theme/purple/a.png";
        QTest::newRow("no image prefix") << ":/icons/a.png" << ":/icons/a.png" << ":/icons/a.png";
        QTest::newRow("case matters") << ":/IMAGE/a.png" << ":/IMAGE/a.png" << ":/IMAGE/a.png";
        QTest::newRow("every occurrence") << ":/image/a.png;:/image/b.png" << ":/image/a.png;:/image/b.png"
                                          << ":/image/theme/purple/a.png;:/image/theme/purple/b.png";
    }
    void iconPaths() {
        QFETCH(QString, path);
        QFETCH(QString, blue);
        QFETCH(QString, purple);
        ThemeBlue b;
        ThemePurple p;
        QCOMPARE(b.getThemeIconPath(path), blue);
        QCOMPARE(p.getThemeIconPath(path), purple);
    }

    void managerPicksThemeObjects() {
        ThemeManager* manager = ThemeManager::instance();
        QCOMPARE(ThemeManager::instance(), manager);
        // Blue until a caller picks another style.
        Theme* blue = manager->currentTheme();
        QVERIFY(dynamic_cast<ThemeBlue*>(blue));
        // Asking twice without a style change has to give the same object, so callers can compare
        // theme pointers.
        QCOMPARE(manager->currentTheme(), blue);

        manager->setCurrentThemeStyle(ThemeManager::Purple);
        Theme* purple = manager->currentTheme();
        QVERIFY(dynamic_cast<ThemePurple*>(purple));
        QCOMPARE(manager->currentTheme(), purple);

        // A value that is neither Blue nor Purple gets a theme of the blue class, but in an object
        // of its own, which is then kept like the others.
        manager->setCurrentThemeStyle(static_cast<ThemeManager::ThemeStyle>(7));
        Theme* fallback = manager->currentTheme();
        QVERIFY(dynamic_cast<ThemeBlue*>(fallback));
        QVERIFY(fallback != blue);
        QCOMPARE(manager->currentTheme(), fallback);

        manager->setCurrentThemeStyle(ThemeManager::Blue);
        // Coming back to Blue gives the very object from the start, so changing the style neither
        // replaces nor frees the earlier theme.
        QCOMPARE(manager->currentTheme(), blue);
    }
};

REKORA_TEST_MAIN(TestThemes)
#include "test_themes.moc"
