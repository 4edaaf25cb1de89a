#pragma once

#include <memory>
#include <string>

// One decoded file in an OpenAL buffer, shared by every voice that plays it.
class SoundBuffer {
  public:
    // The decoded file, or nullptr when it cannot be read or OpenAL refuses it.
    static std::shared_ptr<SoundBuffer> fromFile(const std::string& path);

    // Takes ownership of the OpenAL buffer `id`.
    explicit SoundBuffer(unsigned id) : id_(id) {}
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    unsigned id() const { return id_; }
    // OpenAL's format of 16-bit samples with `channels` channels.
    static int formatFor(int channels);

  private:
    unsigned id_;
};
