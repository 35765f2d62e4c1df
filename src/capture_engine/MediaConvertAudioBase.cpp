/*
 * Keeps a single future for the running conversion, so run_task blocks its caller until the last
 * task ends, and the destructor does not return while one runs.
 */
#include "MediaConvertAudioBase.h"

#include <QtConcurrent>

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavutil/log.h>
}

MediaConvertAudioBase::MediaConvertAudioBase(QObject* parent) : QObject(parent) {
    avdevice_register_all();
    av_log_set_level(AV_LOG_DEBUG);
}

MediaConvertAudioBase::~MediaConvertAudioBase() {
    wait_task();
}

void MediaConvertAudioBase::run_task(std::function<void()> task) {
    wait_task();
    m_task = QtConcurrent::run(std::move(task));
}

void MediaConvertAudioBase::wait_task() {
    m_task.waitForFinished();
}
