#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A whole sound file as 16-bit PCM, channels interleaved.
struct DecodedSound {
    std::vector<int16_t> samples;
    int channels = 0;
    int sampleRate = 0;
};

// Reads a sound file of one or two channels (the desktop: any file libsndfile knows, WAV, MP3, Ogg, ...;
// the browser: MP3); false when it cannot.
bool decodeSoundFile(const std::string& path, DecodedSound* decoded);
