// The media libraries the program needs only once it plays, filters or opens a
// device (libvlc, FFmpeg's filter and device libraries) are loaded on the first
// call into them, not with the program: together with what they bring along
// they are 64 of the 243 libraries the program loaded before its first line ran,
// about 40 % of that loading (measured on an empty program linked against the
// same set). The program's calls into them land here (definitions of the same
// functions, linked into the program's library and hidden there, so no other
// library's calls come here), which load the library once and hand the call
// over; the libraries themselves are not linked.
// One rule keeps it right: every function of these libraries the program calls
// is defined below (a missing one fails the program's link).

extern "C" {
#include <libavdevice/avdevice.h>
#include <libavfilter/avfilter.h>
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/macros.h>
}
#include <vlc/vlc.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The library's function, loading the library on first use. A library that
// cannot be loaded ends the program, as the loader would have at its start.
void* late_symbol(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    void* symbol = handle ? dlsym(handle, name) : nullptr;
    if (!symbol) {
        std::fprintf(stderr, "%s: %s\n", library, dlerror());
        std::abort();
    }
    return symbol;
}

const char* const avdevice_library = "libavdevice.so." AV_STRINGIFY(LIBAVDEVICE_VERSION_MAJOR);
const char* const avfilter_library = "libavfilter.so." AV_STRINGIFY(LIBAVFILTER_VERSION_MAJOR);
// libvlc 3's file name.
const char* const vlc_library = "libvlc.so.5";

}  // namespace

// One function of a library loaded late: looked up once (thread-safe), then called.
#define LATE(library, result, name, parameters, arguments)                                         \
    result name parameters {                                                                        \
        using function = result(*) parameters;                                                      \
        static const function real = reinterpret_cast<function>(late_symbol(library, #name));      \
        return real arguments;                                                                      \
    }

extern "C" {

LATE(avdevice_library, void, avdevice_register_all, (void), ())

LATE(avfilter_library, const AVFilter*, avfilter_get_by_name, (const char* name), (name))
LATE(avfilter_library, AVFilterGraph*, avfilter_graph_alloc, (void), ())
LATE(avfilter_library, void, avfilter_graph_free, (AVFilterGraph * *graph), (graph))
LATE(avfilter_library, int, avfilter_graph_config, (AVFilterGraph * graph, void* log), (graph, log))
LATE(avfilter_library, int, avfilter_graph_create_filter,
     (AVFilterContext * *context, const AVFilter* filter, const char* name, const char* args, void* opaque,
      AVFilterGraph* graph),
     (context, filter, name, args, opaque, graph))
LATE(avfilter_library, int, avfilter_graph_parse_ptr,
     (AVFilterGraph * graph, const char* filters, AVFilterInOut** inputs, AVFilterInOut** outputs, void* log),
     (graph, filters, inputs, outputs, log))
LATE(avfilter_library, AVFilterInOut*, avfilter_inout_alloc, (void), ())
LATE(avfilter_library, void, avfilter_inout_free, (AVFilterInOut * *inout), (inout))
LATE(avfilter_library, int, av_buffersrc_add_frame_flags, (AVFilterContext * source, AVFrame* frame, int flags),
     (source, frame, flags))
LATE(avfilter_library, int, av_buffersink_get_frame, (AVFilterContext * sink, AVFrame* frame), (sink, frame))

LATE(vlc_library, libvlc_instance_t*, libvlc_new, (int argc, const char* const* argv), (argc, argv))
LATE(vlc_library, void, libvlc_release, (libvlc_instance_t * instance), (instance))
LATE(vlc_library, const char*, libvlc_get_version, (void), ())
LATE(vlc_library, void, libvlc_log_set, (libvlc_instance_t * instance, libvlc_log_cb cb, void* data),
     (instance, cb, data))
LATE(vlc_library, void, libvlc_log_unset, (libvlc_instance_t * instance), (instance))
LATE(vlc_library, int, libvlc_event_attach,
     (libvlc_event_manager_t * manager, libvlc_event_type_t type, libvlc_callback_t callback, void* data),
     (manager, type, callback, data))
LATE(vlc_library, libvlc_media_t*, libvlc_media_new_path, (libvlc_instance_t * instance, const char* path),
     (instance, path))
LATE(vlc_library, void, libvlc_media_release, (libvlc_media_t * media), (media))
LATE(vlc_library, unsigned, libvlc_media_tracks_get, (libvlc_media_t * media, libvlc_media_track_t*** tracks),
     (media, tracks))
LATE(vlc_library, void, libvlc_media_tracks_release, (libvlc_media_track_t * *tracks, unsigned count),
     (tracks, count))
LATE(vlc_library, libvlc_media_player_t*, libvlc_media_player_new_from_media, (libvlc_media_t * media), (media))
LATE(vlc_library, void, libvlc_media_player_release, (libvlc_media_player_t * player), (player))
LATE(vlc_library, libvlc_event_manager_t*, libvlc_media_player_event_manager, (libvlc_media_player_t * player),
     (player))
LATE(vlc_library, int, libvlc_media_player_play, (libvlc_media_player_t * player), (player))
LATE(vlc_library, void, libvlc_media_player_stop, (libvlc_media_player_t * player), (player))
LATE(vlc_library, void, libvlc_media_player_set_pause, (libvlc_media_player_t * player, int pause), (player, pause))
LATE(vlc_library, void, libvlc_media_player_set_position, (libvlc_media_player_t * player, float position),
     (player, position))
LATE(vlc_library, int, libvlc_media_player_set_rate, (libvlc_media_player_t * player, float rate), (player, rate))
LATE(vlc_library, libvlc_time_t, libvlc_media_player_get_length, (libvlc_media_player_t * player), (player))
LATE(vlc_library, libvlc_state_t, libvlc_media_player_get_state, (libvlc_media_player_t * player), (player))
LATE(vlc_library, int, libvlc_audio_set_volume, (libvlc_media_player_t * player, int volume), (player, volume))
LATE(vlc_library, void, libvlc_video_set_callbacks,
     (libvlc_media_player_t * player, libvlc_video_lock_cb lock, libvlc_video_unlock_cb unlock,
      libvlc_video_display_cb display, void* opaque),
     (player, lock, unlock, display, opaque))
LATE(vlc_library, void, libvlc_video_set_format_callbacks,
     (libvlc_media_player_t * player, libvlc_video_format_cb setup, libvlc_video_cleanup_cb cleanup),
     (player, setup, cleanup))

}  // extern "C"
