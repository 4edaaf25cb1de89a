/*
 * Plays progressively decoded sound by moving a fixed set of OpenAL buffers between a free list
 * and the source's queue. topUp fills free buffers from the cursor, and unqueuePlayed brings the
 * finished ones back. refill has to be called regularly during play, or the queue runs dry.
 * queued_ mirrors OpenAL's queue in order, so that the position can be worked out from the
 * source's offset.
 */
#include "audio/StreamedSound.h"

#include <AL/al.h>

#include "audio/SoundBuffer.h"

std::unique_ptr<Sound> StreamedSound::on(std::shared_ptr<StreamedPcm> pcm) {
    unsigned source = newSource();
    if (!source) return nullptr;
    auto sound = std::make_unique<StreamedSound>(std::move(pcm), source);
    return sound->makeBuffers() ? std::move(sound) : nullptr;
}

StreamedSound::StreamedSound(std::shared_ptr<StreamedPcm> pcm, unsigned source)
    : Sound(source), pcm_(std::move(pcm)), scratch_(BUFFER_FRAMES * pcm_->channels()) {}

StreamedSound::~StreamedSound() {
    // OpenAL does not delete a buffer that is still queued, so all of them return to free_ first.
    unqueueAll();
    alDeleteBuffers(static_cast<ALsizei>(free_.size()), free_.data());
}

bool StreamedSound::makeBuffers() {
    std::vector<ALuint> buffers(QUEUE_BUFFERS);
    alGetError();
    alGenBuffers(QUEUE_BUFFERS, buffers.data());
    if (alGetError() != AL_NO_ERROR) return false;
    free_.assign(buffers.begin(), buffers.end());
    return true;
}

std::unique_ptr<Sound> StreamedSound::copy() const {
    return on(pcm_);
}

bool StreamedSound::sharesSoundWith(const Sound& other) const {
    auto streamed = dynamic_cast<const StreamedSound*>(&other);
    return streamed && streamed->pcm_ == pcm_;
}

void StreamedSound::refill(long tick) {
    if (!wanted_) return;
    // A voice that has played to its end without looping has nothing left to queue, so it is not
    // restarted below.
    bool starved = sourceState() != AL_PLAYING;
    unqueuePlayed();
    topUp();
    if (!free_.empty() && !pcm_->complete()) {
        pcm_->decodeSlice(tick);
        topUp();
    }
    // A frame long enough to play out the whole queue stopped the source: it goes on from what follows.
    if (starved && !queued_.empty()) alSourcePlay(source_);
}

void StreamedSound::start() {
    wanted_ = true;
    if (sourceState() == AL_PLAYING) return;
    unqueuePlayed();
    // A voice paused in its last buffers still has them queued and goes on; only one that has
    // played out starts over.
    if (queued_.empty() && atEnd() && !looping_) cursor_ = 0;
    topUp();
    if (!queued_.empty()) alSourcePlay(source_);
}

void StreamedSound::stop() {
    wanted_ = false;
    alSourcePause(source_);
}

bool StreamedSound::isPlaying() const {
    // Stays true for a starved source, since the end counts only once the file is fully decoded
    // and queued.
    return wanted_ && !playedToEnd();
}

void StreamedSound::seekToStart() {
    unqueueAll();
    cursor_ = 0;
    topUp();
    if (wanted_ && !queued_.empty()) alSourcePlay(source_);
}

int StreamedSound::positionFrames() const {
    // A stopped source has played all it was given.
    if (sourceState() == AL_STOPPED) return static_cast<int>(inFile(cursor_));
    // The offset counts from the first buffer in the queue, played ones included.
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    size_t left = static_cast<size_t>(offset);
    for (const Queued& queued : queued_) {
        if (left < queued.frames) return static_cast<int>(inFile(queued.start + left));
        left -= queued.frames;
    }
    return static_cast<int>(inFile(cursor_));
}

void StreamedSound::unqueuePlayed() {
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0 && !queued_.empty(); --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        queued_.pop_front();
        free_.push_back(buffer);
    }
}

void StreamedSound::unqueueAll() {
    releaseBuffers();
    // Rewound, not only stopped: a stopped source would count buffers queued later as played.
    alSourceRewind(source_);
    // Detaching has emptied OpenAL's queue, so the buffers are taken back from queued_.
    for (const Queued& queued : queued_) free_.push_back(queued.buffer);
    queued_.clear();
}

void StreamedSound::topUp() {
    while (!free_.empty() && queueNext(free_.back())) free_.pop_back();
}

bool StreamedSound::queueNext(unsigned buffer) {
    const int channels = pcm_->channels();
    // Can equal the file's length when a loop restarts with this buffer; inFile turns that into 0.
    const size_t start = cursor_;
    size_t frames = 0;
    while (frames < BUFFER_FRAMES) {
        if (atEnd()) {
            if (!looping_) break;
            cursor_ = 0;
        }
        size_t got = pcm_->copy(cursor_, BUFFER_FRAMES - frames, scratch_.data() + frames * channels);
        // The cursor has caught up with decoding: what there is goes out as a shorter buffer.
        if (got == 0) break;
        cursor_ += got;
        frames += got;
    }
    if (frames == 0) return false;
    // OpenAL copies the samples, so scratch_ can be reused at once.
    alBufferData(buffer, SoundBuffer::formatFor(channels), scratch_.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(int16_t)), pcm_->sampleRate());
    alSourceQueueBuffers(source_, 1, &buffer);
    queued_.push_back({buffer, start, frames});
    return true;
}

bool StreamedSound::atEnd() const {
    return pcm_->complete() && cursor_ >= pcm_->decodedFrames();
}

bool StreamedSound::playedToEnd() const {
    return !looping_ && atEnd() && sourceState() != AL_PLAYING;
}

size_t StreamedSound::inFile(size_t frame) const {
    size_t length = pcm_->decodedFrames();
    // A looping buffer can run past the end: in a file of 10000 frames, 3000 frames into a buffer
    // starting at 8192 is 11192, so frame 1192.
    return pcm_->complete() && frame >= length ? frame % length : frame;
}
