#pragma once
// Base of the audio converters: each conversion runs on the global thread pool.

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>

class MediaConvertAudioBase : public QObject {
    Q_OBJECT
public:
    explicit MediaConvertAudioBase(QObject* parent = nullptr);
    ~MediaConvertAudioBase() override;

    // Starts converting input into output and returns at once.
    virtual void converFile(QString input, QString output) = 0;

protected:
    // One conversion at a time per converter; a new one waits for the last.
    void run_task(std::function<void()> task);
    // Derived destructors call this first: the task uses their members.
    void wait_task();

private:
    QFuture<void> m_task;
};
