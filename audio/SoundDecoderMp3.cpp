// The browser build's decoder: MP3 files through dr_mp3 (libsndfile is not built for the browser).
#include "audio/SoundDecoder.h"

#define DR_MP3_IMPLEMENTATION
#define DR_MP3_NO_STDIO_WARNINGS
#include <dr_mp3.h>

namespace {

class Mp3Decoder : public SoundDecoder {
  public:
    explicit Mp3Decoder(std::unique_ptr<drmp3> mp3)
        : SoundDecoder(static_cast<int>(mp3->channels), static_cast<int>(mp3->sampleRate)),
          mp3_(std::move(mp3)) {}
    ~Mp3Decoder() override { drmp3_uninit(mp3_.get()); }
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    size_t read(int16_t* samples, size_t frames) override {
        return static_cast<size_t>(drmp3_read_pcm_frames_s16(mp3_.get(), frames, samples));
    }

  private:
    std::unique_ptr<drmp3> mp3_;
};

}  // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& path) {
    // Large: it holds the decoder's frame buffers.
    auto mp3 = std::make_unique<drmp3>();
    if (!drmp3_init_file(mp3.get(), path.c_str(), nullptr)) return nullptr;
    if (mp3->channels < 1 || mp3->channels > 2 || mp3->sampleRate == 0) {
        drmp3_uninit(mp3.get());
        return nullptr;
    }
    return std::make_unique<Mp3Decoder>(std::move(mp3));
}
