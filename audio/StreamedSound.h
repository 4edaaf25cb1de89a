#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "audio/Sound.h"
#include "audio/StreamedPcm.h"

// A voice on progressively decoded sound: a few OpenAL buffers queued ahead of the play position, topped up
// by refill. Loops by carrying on from the file's first frame in the same buffer, so the loop has no seam.
class StreamedSound : public Sound {
  public:
    static constexpr int QUEUE_BUFFERS = 4;
    static constexpr size_t BUFFER_FRAMES = StreamedPcm::SLICE_FRAMES;

    // nullptr when OpenAL has no source or buffers left.
    static std::unique_ptr<Sound> on(std::shared_ptr<StreamedPcm> pcm);

    StreamedSound(std::shared_ptr<StreamedPcm> pcm, unsigned source);
    ~StreamedSound() override;

    std::unique_ptr<Sound> copy() const override;
    bool sharesSoundWith(const Sound& other) const override;
    void refill(long tick) override;
    void start() override;
    void stop() override;
    bool isPlaying() const override;
    void seekToStart() override;
    void setLooping(bool looping) override { looping_ = looping; }
    bool looping() const override { return looping_; }
    int positionFrames() const override;
    const StreamedPcm& pcm() const { return *pcm_; }

  private:
    struct Queued {
        unsigned buffer;
        size_t start;  // the file's frame it begins with
        size_t frames;
    };

    bool makeBuffers();
    void unqueuePlayed();
    void unqueueAll();
    // Queues decoded frames from the cursor on into the free buffers.
    void topUp();
    bool queueNext(unsigned buffer);
    bool atEnd() const;
    bool playedToEnd() const;
    size_t inFile(size_t frame) const;

    std::shared_ptr<StreamedPcm> pcm_;
    std::vector<unsigned> free_;
    std::deque<Queued> queued_;
    std::vector<int16_t> scratch_;
    size_t cursor_ = 0;  // the next frame to queue
    bool looping_ = false;
    bool wanted_ = false;  // started and not stopped since
};
