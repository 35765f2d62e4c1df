// Display and storage texts: the exact strings other parts show and store.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QProcess>
#include <QtTest>
#include <cstdio>

#include "marlo_text_utils.h"
#include "testkit/sandbox.h"

// Checks the text helpers against exact strings, mostly as tables in which each _data() slot feeds
// the test of the same name. Many rows sit on an edge, such as a unit change, a length limit or a
// character that a cut would split, because the results are shown, stored or used as file names.
// Two tests reach outside the process state: one swaps the default locale and puts it back, the
// other starts this program again under another locale.
class TestTextUtils : public QObject {
    Q_OBJECT
private slots:
    // Units step by 1024 and stop at GB. Bytes are printed whole, larger units with two decimals.
    // The flag replaces zero and negative sizes by a dash and leaves positive ones alone.
    void sizeText_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("dash");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero dash") << qint64(0) << true << "--";
        QTest::newRow("negative dash") << qint64(-7) << true << "--";
        QTest::newRow("zero") << qint64(0) << false << "0B";
        QTest::newRow("negative") << qint64(-5) << false << "-5B";
        QTest::newRow("below KB") << qint64(1023) << false << "1023B";
        QTest::newRow("one KB") << qint64(1024) << true << "1.00KB";
        // The unit is chosen before rounding: 1048575 is one byte short of a megabyte, so it stays
        // in KB, and 1023.999 rounds to 1024.00.
        QTest::newRow("rounds up at MB edge") << qint64(1048575) << false << "1024.00KB";
        QTest::newRow("MB") << qint64(1572864) << false << "1.50MB";
        QTest::newRow("GB edge") << qint64(1073741824) << false << "1.00GB";
        QTest::newRow("no unit past GB") << qint64(5368709120) << false << "5.00GB";
        QTest::newRow("TB in GB") << qint64(1099511627776) << false << "1024.00GB";
    }
    void sizeText() {
        QFETCH(qint64, size);
        QFETCH(bool, dash);
        QFETCH(QString, text);
        QCOMPARE(format_size_string(size, dash), text);
    }

    void sizeTextIgnoresLocale() {
        // A default-constructed QLocale copies the current default, which is what gets restored
        // below.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German));
        const QString s = format_size_string(1572864, false);
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once
        // and later tests would then run under German settings.
        QLocale::setDefault(saved);
        QCOMPARE(s, QString("1.50MB"));
    }

    // Hours appear only from 3600 seconds on and are not wrapped into days, so 360000 gives 100
    // hours. Negative input is shown as zero.
    void durations_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("colon");
        QTest::addColumn<QString>("hms");
        QTest::newRow("negative") << -3 << "00:00" << "00m00s";
        QTest::newRow("zero") << 0 << "00:00" << "00m00s";
        QTest::newRow("65") << 65 << "01:05" << "01m05s";
        QTest::newRow("3599") << 3599 << "59:59" << "59m59s";
        QTest::newRow("3600") << 3600 << "01:00:00" << "01h00m00s";
        QTest::newRow("3661") << 3661 << "01:01:01" << "01h01m01s";
        QTest::newRow("100 hours") << 360000 << "100:00:00" << "100h00m00s";
    }
    void durations() {
        QFETCH(int, seconds);
        QFETCH(QString, colon);
        QFETCH(QString, hms);
        QCOMPARE(format_duration_string(seconds), colon);
        QCOMPARE(format_duration_string_use_hms(seconds), hms);
    }

    // Each further part multiplies the total so far by 60 and adds itself: 01:02:03 goes 1, 62,
    // 3723. A fourth part therefore turns 1:0:0:0 into 60 * 60 * 60 = 216000 instead of being
    // rejected, and an unreadable part counts as 0.
    void timeText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("h:m:s") << "01:02:03" << 3723;
        QTest::newRow("m:s") << "02:03" << 123;
        QTest::newRow("s") << "5" << 5;
        QTest::newRow("junk part") << "1:xx" << 60;
        QTest::newRow("empty parts kept") << "1::" << 3600;
        QTest::newRow("fourth part") << "1:0:0:0" << 216000;
        QTest::newRow("round trip") << format_duration_string(3661) << 3661;
    }
    void timeText() {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QCOMPARE(str_to_time(text), seconds);
    }

    void nameCleaning_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("clean");
        QTest::newRow("underscore and hash") << "my_video#1" << "my video 1";
        QTest::newRow("colon") << "a:b" << "a b";
        // Blanks are merged before the forbidden characters are replaced, so the blank that stands
        // in for the colon joins its two neighbours and three remain.
        QTest::newRow("spaced colon not merged") << "a : b" << "a   b";
        QTest::newRow("outer and inner blanks") << "  a \t\n b  " << "a b";
        // The ends are not trimmed after the replacement either: a name made only of forbidden
        // characters becomes a row of blanks, not an empty text.
        QTest::newRow("all thirteen") << "\\/:*?\"<>|'%_#" << QString(13, ' ');
        // One blank replaces the whole emoji, although it takes two QChar units.
        QTest::newRow("emoji") << QString("x") + QString::fromUcs4(U"\U0001F979") + "y" << "x y";
        QTest::newRow("long") << QString(200, 'n') << QString(128, 'n');
        QTest::newRow("exactly 128") << QString(128, 'k') << QString(128, 'k');
        // A character outside the basic plane straddling the limit is dropped whole.
        QTest::newRow("pair at limit") << QString(127, 'a') + QString::fromUcs4(U"\U0001F600") + "b"
                                       << QString(127, 'a');
        // A letter and its accent are one character: both go.
        QTest::newRow("mark at limit") << QString(127, 'a') + QString::fromUtf8("e\u0301") << QString(127, 'a');
        // A NUL would end the name the system sees: "ab" instead of "ab cd".
        QTest::newRow("nul") << QString::fromLatin1("ab\0cd", 5) << "abcd";
        // Control characters vanish without a blank, unlike the tab and newline above. The literal
        // is split because a hex escape would otherwise swallow the following letter b or c as
        // another digit.
        QTest::newRow("controls") << QString::fromUtf8("a\x01" "b\x7f" "c\x1b") << "abc";
    }
    void nameCleaning() {
        QFETCH(QString, name);
        QFETCH(QString, clean);
        const QString got = format_path_name_string(name);
        QCOMPARE(got, clean);
        // The limit counts UTF-16 units, not bytes; the byte limit is the business of
        // fit_file_name().
        QVERIFY(got.size() <= 128);
        // A high surrogate at the end would be half a character, left over from a cut through a
        // pair.
        QVERIFY(got.isEmpty() || !got.back().isHighSurrogate());
    }

    // Whole names within the file system's 255 bytes, cut between characters.
    void fileNameFitsInBytes_data() {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("fitted");
        const QString cjk = QString::fromUtf8("\u4e2d");                 // 3 bytes
        const QString smile = QString::fromUcs4(U"\U0001F600");          // 4 bytes, a surrogate pair
        const QString marked = QString::fromUtf8("\u4e2d\u0301\u0302");  // 7 bytes: a base and two accents
        // Three people linked by two joiners: 3 * 4 + 2 * 3 = 18 bytes, shown as one character.
        const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");  // 18 bytes
        QTest::newRow("short") << "clip" << ".mp4" << "clip.mp4";
        QTest::newRow("ascii exactly 255") << QString(251, 'a') << ".mp4" << QString(251, 'a') + ".mp4";
        // The ending is kept whole and the stem pays for it: 255 - 4 leaves 251 bytes.
        QTest::newRow("ascii one over") << QString(252, 'a') << ".mp4" << QString(251, 'a') + ".mp4";
        // 251 bytes hold 83 characters of 3 bytes, 249 in all; the 2 bytes left over stay unused.
        QTest::newRow("100 CJK") << cjk.repeated(100) << ".mp4" << cjk.repeated(83) + ".mp4";
        // The longer ending takes 7 bytes, so 248 remain and 82 characters fit. A number added
        // after fitting would have broken the limit.
        QTest::newRow("100 CJK numbered") << cjk.repeated(100) << "(1).mp4" << cjk.repeated(82) + "(1).mp4";
        // 62 * 4 = 248 bytes; a 63rd emoji would need 252.
        QTest::newRow("70 emoji") << smile.repeated(70) << ".mp4" << smile.repeated(62) + ".mp4";
        // 245 bytes of whole characters; 6 bytes more would hold a base and one accent.
        QTest::newRow("combining marks") << marked.repeated(42) << ".mp4" << marked.repeated(35) + ".mp4";
        // 13 * 18 = 234 bytes. The 17 left would hold two people and their joiners, but a cut
        // there would show a different picture, so the sequence goes as a whole.
        QTest::newRow("emoji sequence") << family.repeated(15) << ".mp4" << family.repeated(13) + ".mp4";
        QTest::newRow("nul") << QString::fromLatin1("ab\0cd", 5) << ".mp4" << "abcd.mp4";
        // The two control characters are removed before the bytes are counted, so no letter is
        // lost to them.
        QTest::newRow("controls counted out") << QString(251, 'a') + "\x01\x02" << ".mp4" << QString(251, 'a') + ".mp4";
        // When the ending alone exceeds the limit, the stem is dropped and the ending comes back
        // uncut, so the result is still too long. Callers must keep endings short.
        QTest::newRow("ending alone too long") << "x" << "." + QString(260, 'e') << "." + QString(260, 'e');
    }
    void fileNameFitsInBytes() {
        QFETCH(QString, stem);
        QFETCH(QString, ending);
        QFETCH(QString, fitted);
        const QString got = fit_file_name(stem, ending);
        QCOMPARE(got, fitted);
        // The limit can be promised only if the ending itself fits, hence the condition.
        if (QFile::encodeName(ending).size() <= kFileNameMaxBytes)
            QVERIFY(QFile::encodeName(got).size() <= kFileNameMaxBytes);
    }

    void paths() {
        QCOMPARE(format_dir_path(""), QString());
        QCOMPARE(format_dir_path("C:\\Users\\me\\Videos"), QString("C:/Users/me/Videos/"));
        // A separator that is already there is not doubled, so the function can be applied again
        // to its own result.
        QCOMPARE(format_dir_path("/home/me/"), QString("/home/me/"));
        QCOMPARE(format_windows_dir_path("C:/Users/me/"), QString("C:\\Users\\me\\"));
        QCOMPARE(file_seperator(), QString("/"));
    }

    void searchAndSqlText() {
        // Special characters are deleted rather than replaced by blanks, so a*b closes up to ab,
        // while outer blanks go and inner runs shrink to one.
        QCOMPARE(format_search_text("   a*b  \"word\"  "), QString("ab word"));
        QCOMPARE(format_search_text("x<y>|z\\'q"), QString("xyzq"));
        // Removed characters leave their neighbours' blanks as they were.
        QCOMPARE(format_search_text("a * b"), QString("a  b"));
        // Doubling is how SQL writes a single quote inside a quoted text. The function adds no
        // surrounding quotes, and a second pass would double them again.
        QCOMPARE(format_sqlite_text("it's a 'test'"), QString("it''s a ''test''"));
        QCOMPARE(format_sqlite_text("''"), QString("''''"));
    }

    // Case does not matter, and a word that is not recognised falls back to 320, the same as high.
    void quality_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("number");
        QTest::newRow("HIGH") << "HIGH" << 320;
        QTest::newRow("Medium") << "Medium" << 192;
        QTest::newRow("low") << "low" << 128;
        QTest::newRow("empty") << "" << 320;
        QTest::newRow("unknown") << "ultra" << 320;
    }
    void quality() {
        QFETCH(QString, word);
        QFETCH(int, number);
        QCOMPARE(trans_quality_string_to_number(word), number);
    }

    void tooltipMarkup() {
        QCOMPARE(format_tooltip_text("Hi"),
                 QString("<html><head/><body><p><span style=\"font-size:12pt; color:#333333; "
                         "background-color:white\">Hi</span></p></body></html>"));
        QCOMPARE(tooltip_stylesheet(),
                 QString("QToolTip {background: white;color: #5C5C5C;font-size: 12pt;border: 0.5px solid "
                         "#5C5C55;border-radius: 0px;}"));
    }

    void countries() {
        const QString all = country_all_code();
        // The exact length catches a code that was added or lost anywhere in the list, which the
        // checks of its start and end would miss.
        QCOMPARE(all.size(), 1119);
        QVERIFY(all.startsWith("country: ['ad', 'ae', 'af', "));
        QVERIFY(all.endsWith(", 'zr', 'zw']"));
        QVERIFY(all.contains("'kz', 'ka', 'la'"));
    }

    // The code comes from the user's locale; each row runs this program under it.
    void country_code_of_locale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("Brazil") << "pt_BR.UTF-8" << "br";
        QTest::newRow("Germany") << "de_DE" << "de";
        QTest::newRow("Switzerland, French") << "fr_CH.UTF-8" << "ch";
    }
    // The system locale is taken from the environment of the process, so a fresh child is started
    // instead of changing variables in this one. The region decides, not the language: fr_CH gives
    // ch.
    void country_code_of_locale() {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks LANG and the other LC_ variables, so the settings of the machine running
        // the test do not show through.
        env.insert("LC_ALL", locale);
        env.insert("REKORA_PRINT_COUNTRY_CODE", "1");
        child.setProcessEnvironment(env);
        // Qt Test takes a function name as an argument and runs only that slot, so the child does
        // not start children of its own.
        child.start(QCoreApplication::applicationFilePath(), {"print_country_code"});
        QVERIFY(child.waitForFinished(10000));
        // The child's output also carries Qt Test's own log lines, hence a search instead of a
        // comparison; the brackets make sure the code matches in full.
        QVERIFY2(child.readAllStandardOutput().contains("country code: [" + code.toUtf8() + "]"), qPrintable(locale));
    }
    // Acts only when the parent has set the variable; in a normal run of all the tests it is
    // skipped.
    void print_country_code() {
        if (qEnvironmentVariableIsEmpty("REKORA_PRINT_COUNTRY_CODE"))
            QSKIP("runs as the child of country_code_of_locale");
        std::printf("country code: [%s]\n", qPrintable(country_code()));
    }

    void elision() {
        const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        const QString text = "The quick brown fox jumps over the lazy dog again and again";
        // Limits are derived from the measured width, so the test holds whatever font the system
        // supplies.
        const int full = format_text_width(text, font);
        QVERIFY(full > 0);
        // Text that fits comes back unchanged, without an ellipsis.
        QCOMPARE(format_elide_text(text, font, full + 10), text);

        const int width = full / 3;
        const QString right = format_elide_text(text, font, width);
        QVERIFY(right.size() < text.size());
        QVERIFY(right.startsWith("The"));
        // U+2026 is the single ellipsis character, not three dots.
        QVERIFY(right.endsWith(QChar(0x2026)));
        // The ellipsis counts towards the width, so the shortened text has to fit with it
        // included.
        QVERIFY(format_text_width(right, font) <= width);

        // Cutting in the middle keeps both ends readable, which the checks of the first and last
        // word confirm.
        const QString middle = format_middle_elide_text(text, font, width);
        QVERIFY(middle.startsWith("The"));
        QVERIFY(middle.endsWith("again"));
        QVERIFY(middle.contains(QChar(0x2026)));
        QVERIFY(format_text_width(middle, font) <= width);
    }
};

REKORA_TEST_MAIN(TestTextUtils)
#include "test_text_utils.moc"
