/*
 * Gives update windows their common look through static helpers that work on the widget passed in.
 */
#include "ugstyle.h"

#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QTextBrowser>
#include <QWidget>

void UgStyle::apply(QWidget* window) {
    // Read once, on the first call. If the resource cannot be opened, the sheet stays empty for
    // the rest of the run.
    static const QString sheet = [] {
        QFile file(QStringLiteral(":/qss/upgrade.qss"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    window->setStyleSheet(sheet);
}

void UgStyle::shadow(QObject* owner, QWidget* w) {
    auto* effect = new QGraphicsDropShadowEffect(owner);
    effect->setBlurRadius(20);
    effect->setColor(QColor(0, 0, 0, 80));
    effect->setOffset(0, 4);
    w->setGraphicsEffect(effect);
}

void UgStyle::tightenTextBrowsers(QWidget* window) {
    // Reaches nested browsers too, but only those that exist now.
    for (QTextBrowser* browser : window->findChildren<QTextBrowser*>())
        browser->document()->setDocumentMargin(0);
}
