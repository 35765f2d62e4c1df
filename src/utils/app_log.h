#pragma once
// The application log: glog, with its lines written at once into
// "<folder>/<program>.<host>.<user>.log.INFO.<date>-<time>.<pid>.txt".

#include <QString>

class app_log {
public:
    app_log() = delete;

    // Sets glog up once; later calls return the file already in use.
    static QString init(const QString& folder, const char* program);
    static QString file_path();
};
