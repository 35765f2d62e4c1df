#pragma once
// The download library manager: the in-memory side of the stream-download
// library. For now only what the record needs: saving chosen columns.

#include <QObject>

#include "libraryitem.h"

class DownloaderDatabase;

class DownloaderDataManage : public QObject {
    Q_OBJECT
public:
    static DownloaderDataManage* instance();

    // Saves the chosen columns (LibraryItem::FieldToUpdate bits) of a copy of item.
    void updateLibrary(LibraryItemPtr item, int fields);

private:
    DownloaderDataManage();
    DownloaderDatabase* m_db;
};
