/*
 * Lets the user pick one folder and hands it to both the recorder's settings and the download
 * storage.
 */
#include "downloaderrecordfolder.h"

#include <QFileDialog>

#include "downloaderstoragepath.h"
#include "record_config.h"

bool chooseRecordFolder() {
    const QString folder = QFileDialog::getExistingDirectory(nullptr, "choose dir", record_config::instance()->record_path,
                                                             QFileDialog::ShowDirsOnly);
    // An empty path means cancelled: neither setting is touched.
    if (folder.isEmpty())
        return false;
    record_config::instance()->choose_record_path(folder);
    record_config::instance()->write_db_setting();
    DownloaderStoragePath::setStoragePath(folder);
    return true;
}
