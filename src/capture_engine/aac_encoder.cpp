/*
 * Builds a table from bit rate to AAC encoder by asking each encoder which bit rates its
 * properties offer, then answers lookups from it. The first lookup fills the table through
 * PopulateBitrateMap, and later ones reuse it. Encoders are handled from least to most preferred,
 * and each overwrites the entries it shares with earlier ones, so the order of the calls decides
 * who serves a rate. The engine must have its encoders registered before the first lookup, because
 * the table is filled just once.
 */
#include "aac_encoder.h"

#include <obs.h>

#include <mutex>
#include <string>
#include <strings.h>

namespace {

constexpr const char* fallback_id = "ffmpeg_aac";
// The order is the preference, lowest first: a rate offered by both mf_aac and CoreAudio_AAC ends
// up with CoreAudio_AAC.
constexpr const char* known_ids[] = {"ffmpeg_aac", "mf_aac", "libfdk_aac", "CoreAudio_AAC"};
constexpr const char* aac_codec = "AAC";

std::map<int, const char*>& bitrate_map() {
    static std::map<int, const char*> map;
    return map;
}

std::once_flag g_populate_once;

const char* display_name(const char* id) {
    const char* name = obs_encoder_get_display_name(id);
    // Log formats print this with %s, which must not be given null.
    return name ? name : "";
}

// The engine names codecs in lower case ("aac"), so the match ignores case.
bool is_aac(const char* id) {
    // An id the engine has not registered has no codec, so encoders absent on this system fail the
    // test here.
    const char* codec = obs_get_encoder_codec(id);
    return codec && strcasecmp(codec, aac_codec) == 0;
}

bool is_known(const char* id) {
    for (const char* k : known_ids) {
        // Building a string makes this compare the text; two char pointers would compare
        // addresses.
        if (std::string(k) == id)
            return true;
    }
    return false;
}

// Layouts that are mono, stereo or unknown fall to the default and count as no more than stereo.
bool more_than_stereo(enum speaker_layout speakers) {
    switch (speakers) {
    case SPEAKERS_2POINT1:
    case SPEAKERS_4POINT0:
    case SPEAKERS_4POINT1:
    case SPEAKERS_5POINT1:
    case SPEAKERS_7POINT1:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Enters each bit rate the encoder offers into the shared table, replacing earlier owners. The
// table keeps the id pointer itself, not a copy, so the text must live as long as the program.
void HandleEncoderProperties(const char* id) {
    obs_properties_t* props = obs_get_encoder_properties(id);
    if (!props) {
        blog(LOG_ERROR, "Failed to get properties for encoder '%s' (%s)", display_name(id), id);
        return;
    }
    if (obs_property_t* samplerate = obs_properties_get(props, "samplerate")) {
        obs_data_t* data = obs_encoder_defaults(id);
        if (!data) {
            blog(LOG_ERROR, "Failed to get defaults for encoder '%s' (%s) while populating bitrate map",
                 display_name(id), id);
        } else {
            // The rates on offer can depend on the sample rate. Reporting a change to 48000 lets
            // the encoder adjust its bitrate property, so this must come before that property is
            // read.
            obs_data_set_int(data, "samplerate", 48000);
            obs_property_modified(samplerate, data);
            obs_data_release(data);
        }
    }

    auto& map = bitrate_map();
    obs_property_t* bitrate = obs_properties_get(props, "bitrate");
    const enum obs_property_type type = obs_property_get_type(bitrate);
    if (type == OBS_PROPERTY_INT) {
        const int lo = obs_property_int_min(bitrate);
        const int hi = obs_property_int_max(bitrate);
        const int step = obs_property_int_step(bitrate);
        if (step <= 0) {
            // A walk with such a step would never end: take the two ends only.
            map[lo] = id;
            map[hi] = id;
        } else {
            // The wide counter cannot overflow when hi is near the largest int. A range of 64 to
            // 320 in steps of 32 gives nine entries.
            for (long long v = lo; v <= hi; v += step)
                map[static_cast<int>(v)] = id;
        }
    } else if (type == OBS_PROPERTY_LIST) {
        const enum obs_combo_format format = obs_property_list_format(bitrate);
        if (format != OBS_COMBO_FORMAT_INT) {
            blog(LOG_ERROR, "Encoder '%s' (%s) returned bitrate OBS_PROPERTY_LIST property of unhandled format %d",
                 display_name(id), id, static_cast<int>(format));
        } else {
            const size_t count = obs_property_list_item_count(bitrate);
            for (size_t i = 0; i < count; ++i) {
                // Entries the encoder has disabled, perhaps by the sample rate set above, cannot
                // be chosen and stay out of the table.
                if (obs_property_list_item_disabled(bitrate, i))
                    continue;
                map[static_cast<int>(obs_property_list_item_int(bitrate, i))] = id;
            }
        }
    } else {
        blog(LOG_ERROR, "Encoder '%s' (%s) returned bitrate property of unhandled type %d", display_name(id), id,
             static_cast<int>(type));
    }
    obs_properties_destroy(props);
}

void PopulateBitrateMap() {
    // Threads that arrive during the first run wait until the table is filled. A later change of
    // speaker layout or encoders has no effect on it.
    std::call_once(g_populate_once, [] {
        struct obs_audio_info aoi = {};
        const bool have_audio = obs_get_audio_info(&aoi);

        HandleEncoderProperties(fallback_id);

        const char* id = nullptr;
        for (size_t i = 0; obs_enum_encoder_types(i, &id); ++i) {
            // Known encoders are left for the loop below, so that they override the ones found
            // here.
            if (is_known(id) || !is_aac(id))
                continue;
            HandleEncoderProperties(id);
        }
        for (const char* known : known_ids) {
            if (std::string(known) == fallback_id || !is_aac(known))
                continue;
            // With a layout such as 5.1, mf_aac is left out and its rates stay with the encoders
            // handled before it.
            if (std::string(known) == "mf_aac" && have_audio && more_than_stereo(aoi.speakers))
                continue;
            HandleEncoderProperties(known);
        }

        const auto& map = bitrate_map();
        if (map.empty()) {
            blog(LOG_ERROR, "Could not enumerate any AAC encoder bitrates");
            return;
        }
        std::string text;
        for (const auto& entry : map) {
            char line[256];
            snprintf(line, sizeof(line), "\n\t%3d kbit/s: '%s' (%s)", entry.first, display_name(entry.second),
                     entry.second);
            text += line;
        }
        blog(LOG_DEBUG, "AAC encoder bitrate mapping:%s", text.c_str());
    });
}

const std::map<int, const char*>& GetAACEncoderBitrateMap() {
    PopulateBitrateMap();
    return bitrate_map();
}

const char* GetAACEncoderForBitrate(int bit_rate) {
    const auto& map = GetAACEncoderBitrateMap();
    // Only an exact rate matches and others give null, so round a wished rate with
    // FindClosestAvailableAACBitrate first.
    const auto it = map.find(bit_rate);
    return it == map.end() ? nullptr : it->second;
}

int FindClosestAvailableAACBitrate(int bit_rate) {
    return closest_aac_bitrate(GetAACEncoderBitrateMap(), bit_rate);
}

// With 96, 128 and 192 in the map, asking for 100 gives 128 although 96 is nearer, and asking for
// 320 gives 192.
int closest_aac_bitrate(const std::map<int, const char*>& map, int bit_rate) {
    // 0 stands for "none found yet" in both variables.
    int above = 0;
    int below = 0;
    for (const auto& entry : map) {
        const int b = entry.first;
        if (b >= 10000)
            continue;
        if (b == bit_rate)
            return b;
        if (b > bit_rate && (!above || b < above))
            above = b;
        if (b < bit_rate && b > below)
            below = b;
    }
    if (above)
        return above;
    if (below)
        return below;
    return 192;
}
