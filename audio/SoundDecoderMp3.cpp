// The browser build's decoder: MP3 files through dr_mp3 (libsndfile is not built for the browser).
#include <memory>

#include "audio/SoundDecoder.h"

#define DR_MP3_IMPLEMENTATION
#define DR_MP3_NO_STDIO_WARNINGS
#include <dr_mp3.h>

namespace {

struct Mp3Free {
    void operator()(drmp3_int16* samples) const { drmp3_free(samples, nullptr); }
};

}  // namespace

bool decodeSoundFile(const std::string& path, DecodedSound* decoded) {
    drmp3_config config = {};
    drmp3_uint64 frames = 0;
    std::unique_ptr<drmp3_int16, Mp3Free> samples(
        drmp3_open_file_and_read_pcm_frames_s16(path.c_str(), &config, &frames, nullptr));
    if (!samples || frames == 0 || config.channels < 1 || config.channels > 2 || config.sampleRate == 0) {
        return false;
    }
    decoded->channels = static_cast<int>(config.channels);
    decoded->sampleRate = static_cast<int>(config.sampleRate);
    decoded->samples.assign(samples.get(), samples.get() + frames * config.channels);
    return true;
}
