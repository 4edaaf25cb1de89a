#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/AudioOutput.h"

// One OpenAL device with its context, made current while it lives.
class AudioDevice {
  public:
    static constexpr int LOOPBACK_FREQUENCY = 44100;

    // The opened device, or nullptr when there is none to open.
    static std::unique_ptr<AudioDevice> open(AudioOutput output);

    AudioDevice(ALCdevice* device, ALCcontext* context, bool loopback);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Stops and restarts the mixing without touching the sounds.
    bool pause();
    bool resume();

    // The device's clock in PCM frames.
    int64_t clockFrames() const;

    // Loopback only: mixes `frames` stereo frames (interleaved floats) into `samples`; silence while paused.
    bool render(int frames, std::vector<float>* samples);

  private:
    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    bool paused_ = false;
};
