#pragma once

#include <memory>
#include <string>

// One voice: an OpenAL source playing decoded sound that other voices may share.
class Sound {
  public:
    // A voice on the whole file decoded at once (short sounds); nullptr when it cannot be loaded.
    static std::unique_ptr<Sound> fromFile(const std::string& path);
    // A voice on the file decoded progressively while it plays (music); nullptr when it cannot be loaded.
    static std::unique_ptr<Sound> streamFromFile(const std::string& path);

    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Another voice on the same decoded sound, at its beginning; nullptr when OpenAL has no source left.
    virtual std::unique_ptr<Sound> copy() const = 0;
    virtual bool sharesSoundWith(const Sound& other) const = 0;
    // Queues what a streamed voice plays next, decoding at most one slice for `tick`; nothing for the rest.
    virtual void refill(long tick) { static_cast<void>(tick); }

    // Goes on from where it was stopped, or from the beginning once it has played to the end.
    virtual void start() = 0;
    // Holds the position, so that start goes on from there.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual void seekToStart() = 0;
    virtual void setLooping(bool looping) = 0;
    virtual bool looping() const = 0;
    // The play position in frames of the decoded file.
    virtual int positionFrames() const = 0;

    void setVolume(float volume);
    void setPitch(float pitch);
    float volume() const;
    float pitch() const;

  protected:
    // Takes ownership of the OpenAL source `source`.
    explicit Sound(unsigned source) : source_(source) {}
    // A new OpenAL source, or 0 when there is none left.
    static unsigned newSource();
    // Stops the source and lets go of its buffers, so that they can be deleted.
    void releaseBuffers();
    int sourceState() const;

    unsigned source_;
};
