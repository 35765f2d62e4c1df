#pragma once
// Which of the engine's AAC encoders serves which bit rate (kbit/s).

#include <QObject>

#include <map>

class aac_encoder : public QObject {
    Q_OBJECT
};

const std::map<int, const char*>& GetAACEncoderBitrateMap();
const char* GetAACEncoderForBitrate(int bit_rate);
int FindClosestAvailableAACBitrate(int bit_rate);
void PopulateBitrateMap();
void HandleEncoderProperties(const char* id);

// The closest bit rate a map serves: the rate itself, else the next above,
// else the largest below; 192 when the map has none (entries from 10000 on
// do not count).
int closest_aac_bitrate(const std::map<int, const char*>& map, int bit_rate);
