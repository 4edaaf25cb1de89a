#pragma once

#include <memory>

#include "audio/Sound.h"
#include "audio/SoundBuffer.h"

// A voice on one OpenAL buffer holding the whole decoded file.
class BufferedSound : public Sound {
  public:
    // nullptr when OpenAL has no source left.
    static std::unique_ptr<Sound> on(std::shared_ptr<SoundBuffer> buffer);

    BufferedSound(std::shared_ptr<SoundBuffer> buffer, unsigned source);
    ~BufferedSound() override;

    std::unique_ptr<Sound> copy() const override;
    bool sharesSoundWith(const Sound& other) const override;
    void start() override;
    void stop() override;
    bool isPlaying() const override;
    void seekToStart() override;
    void setLooping(bool looping) override;
    bool looping() const override;
    int positionFrames() const override;

  private:
    std::shared_ptr<SoundBuffer> buffer_;
};
