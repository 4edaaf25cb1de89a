#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Reads a sound file of one or two channels as 16-bit PCM, channels interleaved, a piece at a time (the
// desktop: any file libsndfile knows, WAV, MP3, Ogg, ...; the browser: MP3).
class SoundDecoder {
  public:
    // The opened file, or nullptr when it cannot be read.
    static std::unique_ptr<SoundDecoder> open(const std::string& path);

    virtual ~SoundDecoder() = default;
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // Decodes up to `frames` frames into `samples`; fewer only at the end of the file, 0 once it is done.
    virtual size_t read(int16_t* samples, size_t frames) = 0;

  protected:
    SoundDecoder(int channels, int sampleRate) : channels_(channels), sampleRate_(sampleRate) {}

  private:
    int channels_;
    int sampleRate_;
};
