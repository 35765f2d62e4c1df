/*
 * Turns sizes, durations, names, paths and interface text into formatted strings. The functions
 * work on copies, so nothing passed in is changed and no order of calls matters. Names are
 * shortened by format_path_name_string, which counts UTF-16 units, and by fit_file_name, which
 * counts encoded bytes; both cut through longest_whole_prefix so that no visible character is
 * split.
 */
#include "marlo_text_utils.h"

#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace {
// Two-digit (or wider) zero-padded field.
QString two(int v) {
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// A NUL ends the name the system sees; other controls make names nobody can type.
QString without_controls(QString s) {
    static const QRegularExpression controls(QStringLiteral("\\p{Cc}"));
    s.remove(controls);
    return s;
}

// The longest start of s, ending on a character boundary, that keeps(prefix) accepts.
template <typename Keeps>
QString longest_whole_prefix(const QString& s, Keeps keeps) {
    // keeps gets a length in UTF-16 units. The search stops at the first refusal, so once keeps
    // refuses a length it must refuse longer ones too. An emoji or a letter with combining marks
    // is kept or dropped whole; if even the first does not fit, the result is empty.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, s);
    int best = 0;
    for (int at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        if (!keeps(at))
            break;
        best = at;
    }
    return s.left(best);
}
}  // namespace

// Steps by 1024, with two decimals from KB up: 1536 gives "1.50KB". Without dash_for_empty, 0
// gives "0B".
QString format_size_string(qint64 size, bool dash_for_empty) {
    if (size <= 0 && dash_for_empty)
        return QStringLiteral("--");
    if (size < 1024)
        return QStringLiteral("%1B").arg(size);
    constexpr qint64 kb = 1024;
    constexpr qint64 mb = kb * 1024;
    constexpr qint64 gb = mb * 1024;
    if (size < mb)
        return QString::number(double(size) / kb, 'f', 2) + QStringLiteral("KB");
    if (size < gb)
        return QString::number(double(size) / mb, 'f', 2) + QStringLiteral("MB");
    return QString::number(double(size) / gb, 'f', 2) + QStringLiteral("GB");
}

// 3725 gives "01:02:05" and 65 gives "01:05"; hours appear only from 3600 up, and a negative value
// counts as zero.
QString format_duration_string(int seconds) {
    if (seconds < 0)
        return QStringLiteral("00:00");
    if (seconds < 3600)
        return QStringLiteral("%1:%2").arg(two(seconds / 60), two(seconds % 60));
    return QStringLiteral("%1:%2:%3").arg(two(seconds / 3600), two(seconds % 3600 / 60), two(seconds % 60));
}

QString format_duration_string_use_hms(int seconds) {
    if (seconds <= 0)
        return QStringLiteral("00m00s");
    if (seconds < 3600)
        return QStringLiteral("%1m%2s").arg(two(seconds / 60), two(seconds % 60));
    return QStringLiteral("%1h%2m%3s").arg(two(seconds / 3600), two(seconds % 3600 / 60), two(seconds % 60));
}

int str_to_time(const QString& text) {
    // Read from the right, with the factor growing by 60 per part: "1:02:05" is 5 + 2 * 60 + 1 *
    // 3600 = 3725.
    const QStringList parts = text.split(QLatin1Char(':'));
    int total = 0;
    int factor = 1;
    for (int i = parts.size() - 1; i >= 0; --i) {
        total += parts.at(i).toInt() * factor;  // a part that is not a number counts 0
        factor *= 60;
    }
    return total;
}

QString format_path_name_string(const QString& name) {
    static const QChar revertchars[] = {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':'), QLatin1Char('*'),
                                        QLatin1Char('?'),  QLatin1Char('"'), QLatin1Char('<'), QLatin1Char('>'),
                                        QLatin1Char('|'),  QLatin1Char('\''), QLatin1Char('%'), QLatin1Char('_'),
                                        QLatin1Char('#')};
    // Has to come first: it turns tabs and line breaks into spaces, which without_controls below
    // would delete, joining the words on either side.
    QString s = name.simplified();
    for (const QChar c : revertchars)
        s.replace(c, QLatin1Char(' '));
    // A code point beyond 16 bits takes two QChars, so it needs a QString and cannot sit in the
    // table above.
    static const QString emoji = QString::fromUcs4(U"\U0001F979");
    s.replace(emoji, QStringLiteral(" "));
    s = without_controls(s);
    constexpr int maxLen = 128;
    if (s.size() > maxLen)
        s = longest_whole_prefix(s, [](int units) { return units <= maxLen; });
    return s;
}

// File systems commonly limit names in bytes, so the length is measured after encodeName. The
// ending always survives whole: "abcd" and ".mp4" with a limit of 6 give "ab.mp4". If the ending
// alone is over the limit, it comes back by itself.
QString fit_file_name(const QString& stem, const QString& ending, int max_bytes) {
    const QString clean = without_controls(stem);
    const int ending_bytes = QFile::encodeName(ending).size();
    if (QFile::encodeName(clean).size() + ending_bytes <= max_bytes)
        return clean + ending;
    const QString kept = longest_whole_prefix(
        clean, [&](int units) { return QFile::encodeName(clean.left(units)).size() + ending_bytes <= max_bytes; });
    return kept + ending;
}

QString format_dir_path(const QString& path) {
    // Without this an empty path would become "/", the root folder.
    if (path.isEmpty())
        return QString();
    QString s = path;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!s.endsWith(QLatin1Char('/')))
        s.append(QLatin1Char('/'));
    return s;
}

QString format_windows_dir_path(const QString& path) {
    QString s = path;
    s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return s;
}

QString file_seperator() {
    return QStringLiteral("/");
}

QString format_search_text(const QString& text) {
    QString s = text.simplified();
    // These characters are removed, not replaced by a space, so "a*b" becomes "ab".
    for (const char c : {'\\', '*', '"', '<', '>', '|', '\''})
        s.remove(QLatin1Char(c));
    return s;
}

QString format_sqlite_text(const QString& text) {
    QString s = text;
    // Doubling is how SQL writes a quote inside a quoted literal: "it's" becomes "it''s". The
    // caller adds the outer quotes, and the result fits only there.
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return s;
}

// width is in pixels; text that fits comes back unchanged.
QString format_elide_text(const QString& text, const QFont& font, int width) {
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

QString format_middle_elide_text(const QString& text, const QFont& font, int width) {
    return QFontMetrics(font).elidedText(text, Qt::ElideMiddle, width);
}

int format_text_width(const QString& text, const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(text);
}

// The text is inserted as HTML, so markup in it takes effect and plain text needs escaping
// beforehand.
QString format_tooltip_text(const QString& text) {
    return QStringLiteral(
               "<html><head/><body><p><span style=\"font-size:12pt; color:#333333; background-color:white\">") +
           text + QStringLiteral("</span></p></body></html>");
}

QString tooltip_stylesheet() {
    return QStringLiteral(
        "QToolTip {background: white;color: #5C5C5C;font-size: 12pt;border: 0.5px solid #5C5C55;border-radius: "
        "0px;}");
}

int trans_quality_string_to_number(const QString& quality) {
    if (quality.compare(QLatin1String("medium"), Qt::CaseInsensitive) == 0)
        return 192;
    if (quality.compare(QLatin1String("low"), Qt::CaseInsensitive) == 0)
        return 128;
    return 320;  // "high" and anything unknown
}

QString country_code() {
    const QString name = QLocale::system().name();
    // "en_US" gives "us"; a name without an underscore, such as "C", is used whole.
    const int sep = name.indexOf(QLatin1Char('_'));
    return (sep < 0 ? name : name.mid(sep + 1)).toLower();
}

QString country_all_code() {
    static const char* const codes[] = {
        "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "ar", "at", "au", "az", "bb", "bd", "be", "bf", "bg", "bh", "bi",
        "bj", "bl", "bm", "bn", "bo", "br", "bs", "bw", "by", "bz", "ca", "cf", "cg", "ch", "ck", "cl", "cm", "cn", "co",
        "cr", "cs", "cu", "cy", "cz", "de", "dj", "dk", "do", "dz", "ec", "ee", "eg", "es", "et", "fi", "fj", "fr", "ga",
        "gb", "gd", "ge", "gf", "gh", "gi", "gm", "gn", "gr", "gt", "gu", "gy", "hk", "hn", "ht", "hu", "id", "ie", "il",
        "in", "iq", "ir", "is", "it", "jm", "jo", "jp", "ke", "kg", "kh", "kp", "kr", "kt", "kw", "kz", "ka", "la", "lb",
        "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "mg", "ml", "mm", "mn", "mo", "ms", "mt",
        "mu", "mv", "mw", "mx", "my", "mz", "na", "ne", "ng", "ni", "nl", "no", "np", "nr", "nz", "om", "pa", "pe", "pf",
        "pg", "ph", "pk", "pl", "pr", "pt", "py", "qa", "ro", "ru", "sa", "sb", "sc", "sd", "se", "sg", "si", "sk", "sl",
        "sm", "sn", "so", "sr", "st", "sv", "sy", "sz", "td", "tg", "th", "tj", "tm", "tn", "to", "tr", "tt", "tw", "tz",
        "ua", "ug", "us", "uy", "uz", "vc", "ve", "vn", "ye", "yu", "za", "zm", "zr", "zw"};
    // Each code is quoted and the list joined in table order: "country: ['ad', 'ae', ...]".
    QStringList quoted;
    for (const char* c : codes)
        quoted << QStringLiteral("'%1'").arg(QLatin1String(c));
    return QStringLiteral("country: [") + quoted.join(QStringLiteral(", ")) + QStringLiteral("]");
}
