/*
 * A single process-wide watcher keeps the newest clipboard text and signals it, once
 * install_listener has connected it.
 */
#include "clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

clipboard* clipboard::instance() {
    // Never freed: the application's clipboard may still notify during exit.
    static clipboard* watcher = new clipboard();
    return watcher;
}

void clipboard::install_listener() {
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &clipboard::onClipboardDataChanged,
            Qt::UniqueConnection);
}

void clipboard::onClipboardDataChanged() {
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // Content without text sends no signal and leaves the earlier text in m_text.
    if (!data || !data->hasText())
        return;
    m_text = data->text();
    emit sig_clipboard_change(m_text);
}
