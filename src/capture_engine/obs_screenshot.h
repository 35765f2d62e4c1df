#pragma once
// One engine screenshot: renders the scene on the engine's graphics thread,
// saves the picture, adds it to the library and shows a shrinking preview.
// Deletes itself when done.

#include <QImage>
#include <QObject>
#include <QString>

#include <obs.h>

class obs_screenshot : public QObject {
    Q_OBJECT
public:
    obs_screenshot(obs_source_t* source, QString path);
    ~obs_screenshot() override;
    // Files a picture taken elsewhere the same way (saved, in the library,
    // the preview); a null picture is logged and dropped. Main thread.
    static void save(const QImage& image, const QString& path);

    // How long the preview stands before it shrinks away, and how fast.
    static constexpr int preview_stand_ms = 1000;
    static constexpr int preview_shrink_ms = 200;

public slots:
    void Save();

private:
    obs_screenshot(QImage image, QString path);
    static void ScreenshotTick(void* param, float seconds);
    void Screenshot();
    void Download();
    void Copy();
    void MuxAndFinish();

    QString m_path;
    obs_weak_source_t* m_weak_source = nullptr;
    gs_texrender_t* m_texrender = nullptr;
    gs_stagesurf_t* m_stagesurf = nullptr;
    QImage m_image;
    uint32_t m_cx = 0;
    uint32_t m_cy = 0;
    int m_stage = 0;
};
