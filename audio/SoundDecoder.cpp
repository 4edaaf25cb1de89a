/*
 * Reads a whole file through libsndfile in chunks and appends them to one vector of interleaved
 * samples.
 */
#include "audio/SoundDecoder.h"

#include <sndfile.h>

#include <memory>

namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

}  // namespace

bool decodeSoundFile(const std::string& path, DecodedSound* decoded) {
    SF_INFO info = {};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    // Checked before `decoded` is written, so a file refused here leaves it unchanged.
    if (!file || info.channels < 1 || info.channels > 2 || info.samplerate <= 0) return false;
    decoded->channels = info.channels;
    decoded->sampleRate = info.samplerate;
    decoded->samples.clear();
    // The frame count of compressed files is an estimate: read until the decoder runs dry.
    const sf_count_t chunkFrames = 4096;
    std::vector<int16_t> chunk(static_cast<size_t>(chunkFrames * info.channels));
    sf_count_t got;
    while ((got = sf_readf_short(file.get(), chunk.data(), chunkFrames)) > 0) {
        // `got` counts frames, not samples: a last read of 100 stereo frames appends 200 samples
        // and leaves out the stale rest of the chunk.
        decoded->samples.insert(decoded->samples.end(), chunk.begin(), chunk.begin() + got * info.channels);
    }
    return !decoded->samples.empty();
}
