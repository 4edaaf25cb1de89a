#pragma once

#include <memory>
#include <string>

#include "audio/SoundBuffer.h"

// One voice: an OpenAL source playing a decoded buffer that other voices may share.
class Sound {
  public:
    // A voice on a newly decoded file; nullptr when the file cannot be loaded.
    static std::unique_ptr<Sound> fromFile(const std::string& path);
    // Another voice on the same decoded buffer; nullptr when OpenAL has no source left.
    static std::unique_ptr<Sound> copyOf(const Sound& sound);

    // Takes ownership of the OpenAL source `source`, which plays `buffer`.
    Sound(std::shared_ptr<SoundBuffer> buffer, unsigned source);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Goes on from where it was stopped, or from the beginning once it has played to the end.
    void start();
    // Holds the position, so that start goes on from there.
    void stop();
    bool isPlaying() const;
    void seekToStart();

    void setVolume(float volume);
    void setPitch(float pitch);
    void setLooping(bool looping);
    float volume() const;
    float pitch() const;
    bool looping() const;
    // The play position in frames of the decoded file.
    int positionFrames() const;
    unsigned bufferId() const { return buffer_->id(); }

  private:
    static std::unique_ptr<Sound> onBuffer(std::shared_ptr<SoundBuffer> buffer);

    std::shared_ptr<SoundBuffer> buffer_;
    unsigned source_;
};
