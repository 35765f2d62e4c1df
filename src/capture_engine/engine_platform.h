#pragma once
// The engine on this OS: which modules load, which source and output types
// stand for the ones the wrapper names, and how their settings translate.
// Everything OS-specific about the engine sits behind these functions.

#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>

#include <atomic>

#include <obs.h>

namespace engine_platform {

// Picks the X11/EGL platform and starts the engine; false when it refuses
// (no display, no graphics).
bool startup(const char* locale);

// The graphics module's file as this OS names it ("libobs-opengl.so" stays
// "libobs-opengl" here; the engine adds the suffix).
const char* graphics_module(const char* name);

// Modules that abort, crash or reach for the network outside their own
// front end; never loaded.
bool module_denied(const char* module_name);

// Loads every module of the engine's search paths and of the program's own
// plug-in folder (<app>/../obs-plugins) one by one, skipping the denied ones,
// and registers the program's own output types. Returns how many loaded.
int load_modules(const QString& app_dir);

// The engine's list of devices for a sound source type the wrapper names
// (name and identifier, in its order), as its PulseAudio module makes it,
// asked of PulseAudio without starting the engine; false when PulseAudio does
// not answer.
bool sound_device_items(const char* type, QList<QPair<QString, QString>>& items);

// Source type that stands for a type the wrapper names ("display_capture"…).
const char* source_type(const char* type);

// Settings for the stand-in type (new reference); null settings give null.
obs_data_t* translate_source_settings(const char* type, obs_data_t* settings);

obs_source_t* create_source(const char* type, const char* name, obs_data_t* settings);
obs_source_t* create_private_source(const char* type, const char* name, obs_data_t* settings);
void update_source(obs_source_t* source, const char* type, obs_data_t* settings);

// Property of the stand-in type that carries what the wrapper asks for by name.
const char* property_name(const char* type, const char* name);

// One item of the window list property: its title and window id.
bool window_list_item(obs_property_t* list, size_t index, QString* name, long long* window_id);

// Top-left corner of screen `index` of the screen source in global
// coordinates (the screen source's own list first, then RandR).
QPoint screen_origin(obs_source_t* screen_source, int index);

// The system-sound device that carries what the speakers play: the monitor of
// the default output. Input lists skip it.
bool is_loopback_device(const char* type, const char* name, const char* id);

// Output type for a recording with these settings: the program's own file
// outputs, for sound alone and for picture and sound.
const char* output_type(const char* type, obs_data_t* settings);
// Encoder names and options this OS needs; every other key stays.
void translate_output_settings(obs_data_t* settings);

// Keeps the engine's picture readback running while it lives. The file
// output drops all sound until its first picture reaches it, and a readback
// started by the output itself takes a few rendered frames to deliver (a
// second of sound lost when the machine is starved): started first, the
// output gets a picture at once.
class video_warm_up {
public:
    video_warm_up();
    ~video_warm_up();
    video_warm_up(const video_warm_up&) = delete;
    video_warm_up& operator=(const video_warm_up&) = delete;
    // Waits (bounded) until pictures come through; false when none came.
    bool wait(int limit_ms);

private:
    static void on_video(void* param, video_data* frame);
    std::atomic<int> m_frames{0};
};

// Brings the file output to rest before it is stopped: its stop frees the
// encoders while the engine may still be encoding a frame into them (a crash
// or a hang in the encoder under load), and it drops what the engine captured
// but has not handed over yet (seconds of it when the machine is starved).
// Pausing gates the engine's delivery; the wait ends once the picture and the
// sound have passed the pause and no frame has arrived for a few frame times.
void quiesce_output(obs_output_t* output);

// Pauses or resumes an output of either kind.
bool pause_output(obs_output_t* output, bool pause);

}  // namespace engine_platform
