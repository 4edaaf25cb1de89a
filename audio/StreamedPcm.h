#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundDecoder.h"

// A sound file decoded progressively: a short head at once, then one slice at a time as the voices that
// share it ask for more. What is decoded stays, so looping and later plays decode nothing again.
class StreamedPcm {
  public:
    static constexpr size_t SLICE_FRAMES = 8192;
    static constexpr size_t HEAD_FRAMES = 2 * SLICE_FRAMES;

    // The file with its head decoded, or nullptr when it cannot be read or holds no sound.
    static std::shared_ptr<StreamedPcm> open(const std::string& path);

    explicit StreamedPcm(std::unique_ptr<SoundDecoder> decoder);
    StreamedPcm(const StreamedPcm&) = delete;
    StreamedPcm& operator=(const StreamedPcm&) = delete;

    // Decodes the next slice, unless the file is done or this tick already decoded one.
    void decodeSlice(long tick);
    // Copies up to `frames` decoded frames from frame `at` on into `samples`; how many it copied.
    size_t copy(size_t at, size_t frames, int16_t* samples) const;

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    size_t decodedFrames() const { return decodedFrames_; }
    // True once the decoder has reached the end: decodedFrames() is then the length of the file.
    bool complete() const { return !decoder_; }

  private:
    void decodeBlock();

    std::unique_ptr<SoundDecoder> decoder_;
    // Blocks of SLICE_FRAMES frames (the last may be shorter): growing never moves what is decoded.
    std::vector<std::vector<int16_t>> blocks_;
    size_t decodedFrames_ = 0;
    int channels_;
    int sampleRate_;
    long lastTick_ = -1;
};
