/*
 * Decodes sound files through libsndfile. open checks the header and hands the file handle to a
 * decoder, which closes it when destroyed; a file rejected before that is closed by open itself.
 */
#include "audio/SoundDecoder.h"

#include <sndfile.h>

namespace {

class SndfileDecoder : public SoundDecoder {
  public:
    SndfileDecoder(SNDFILE* file, const SF_INFO& info)
        : SoundDecoder(info.channels, info.samplerate), file_(file) {}
    ~SndfileDecoder() override { sf_close(file_); }
    SndfileDecoder(const SndfileDecoder&) = delete;
    SndfileDecoder& operator=(const SndfileDecoder&) = delete;

    size_t read(int16_t* samples, size_t frames) override {
        // Counts frames, not samples: 100 stereo frames fill 200 values.
        sf_count_t got = sf_readf_short(file_, samples, static_cast<sf_count_t>(frames));
        return got > 0 ? static_cast<size_t>(got) : 0;
    }

  private:
    SNDFILE* file_;
};

}  // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& path) {
    SF_INFO info = {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return nullptr;
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        sf_close(file);
        return nullptr;
    }
    return std::make_unique<SndfileDecoder>(file, info);
}
