#include "font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <glog/logging.h>

const std::vector<std::pair<QString, QStringList>>& font_substitutes::table() {
    // The hint bubble's, the badge numbers' and the Chinese interface face.
    static const std::vector<std::pair<QString, QStringList>> substitutes = {
        {QStringLiteral("Segoe UI"), {QStringLiteral("Open Sans"), QStringLiteral("Inter")}},
        {QStringLiteral("PingFang SC"),
         {QStringLiteral("Poppins"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")}},
        {QStringLiteral("微软雅黑"),
         {QStringLiteral("Inter"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")}},
        {QStringLiteral("Microsoft YaHei"),
         {QStringLiteral("Inter"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")}},
        {QStringLiteral("Poppins Medium"), {QStringLiteral("Poppins")}},
    };
    return substitutes;
}

void font_substitutes::install() {
    // The families are read once here, so fonts loaded later are not considered.
    const QStringList present = QFontDatabase().families();
    for (const auto& [named, wanted] : table()) {
        if (present.contains(named, Qt::CaseInsensitive))
            continue;
        // Absent candidates are dropped and the table's order is kept. If PingFang SC is missing
        // and just Noto Sans CJK SC of its candidates is present, the list holds that one family.
        QStringList usable;
        for (const QString& family : wanted)
            if (present.contains(family, Qt::CaseInsensitive))
                usable << family;
        // With no candidate present nothing is registered, and the toolkit's own fallback applies
        // to that name.
        if (usable.isEmpty()) {
            LOG(INFO) << "no font stands in for " << named.toStdString();
            continue;
        }
        QFont::insertSubstitutions(named, usable);
    }
}
