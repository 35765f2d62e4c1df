#pragma once
// What the source cards and the output device panel need from outside: the
// capture-engine wrapper's device lists and audio switches, and the system's
// camera count. The cards call it on the main thread only.

#include <QMap>
#include <QString>
#include <QStringList>

// The engine's source types for microphones and system sound.
inline constexpr const char* microphone_source_type = "coreaudio_input_capture";
inline constexpr const char* speaker_source_type = "coreaudio_output_capture";

class record_box_engine {
public:
    virtual ~record_box_engine() = default;

    // The capture-engine wrapper unless a test put another engine in its place.
    static record_box_engine* current();
    // nullptr goes back to the wrapper; the caller keeps ownership.
    static void set_current(record_box_engine* engine);

    // Keys of the engine's screen map ("screen0", …), in the map's order.
    virtual QStringList enum_monitor_list() = 0;
    // Camera descriptions, in the system's order.
    virtual QStringList enum_camera_list() = 0;
    // Display name → engine device identifier, ordered by display name.
    virtual QMap<QString, QString> enum_audio_device_list(const QString& source_type) = 0;

    virtual void change_microphone(const QString& device_id) = 0;
    virtual void close_microphone() = 0;
    virtual void set_microphone_volume(float volume) = 0;
    virtual void change_speaker(const QString& device_id) = 0;
    virtual void set_speaker_volume(float volume) = 0;

    // The toolkit's camera list, which the output panel asks instead of the engine.
    virtual int system_camera_count() = 0;
};
