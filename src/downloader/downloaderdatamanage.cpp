#include "downloaderdatamanage.h"

#include "downloaderdatabase.h"

DownloaderDataManage* DownloaderDataManage::instance() {
    static DownloaderDataManage* manage = new DownloaderDataManage();
    return manage;
}

DownloaderDataManage::DownloaderDataManage() : m_db(DownloaderDatabase::Instance()) {}

void DownloaderDataManage::updateLibrary(LibraryItemPtr item, int fields) {
    if (item)
        m_db->libraryUpdate(*item, fields);
}
