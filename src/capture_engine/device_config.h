#pragma once
// The device choice shared by the recording pages, the source cards, the
// control bar's device panel and the engine wrapper, and the lists the engine
// wrapper hands out. Data only; main thread only.

#include <QMap>
#include <QObject>
#include <QString>

#include <string>

class device_config : public QObject {
    Q_OBJECT
public:
    static device_config* instance();

    QString speaker_id;
    QString microphone_id;
    QString webcam_name;
    bool webcam_present = false;
    bool webcam_open = false;
    bool microphone_present = false;
    bool microphone_open = false;
    float microphone_volume = 0;  // 0..4096
    bool speaker_present = false;
    bool speaker_open = false;
    float speaker_volume = 0;  // 0..4096

signals:
    void sig_open_webcam(bool open, QString wencamid);

private:
    device_config() = default;
};

struct stMonitor {
    QMap<QString, int> screen_map;  // "screen<N>" -> N
    QMap<QString, int> unused_map;
};

struct stWindowCapture {
    QMap<QString, QString> window_map;  // window name -> window id in decimal
    QMap<QString, void*> handle_map;    // never filled: lookups yield null
    QMap<QString, void*> unused_map;
};

struct stCameraInfo_ {
    std::string description;
    std::string device_name;
    std::string reserved;
};

enum video_quality {
    quality_4k = 0,
    quality_2k = 1,
    quality_1080p = 2,
    quality_720p = 3,
    quality_480p = 4,
    quality_360p = 5,
};
