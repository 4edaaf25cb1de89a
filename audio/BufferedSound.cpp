/*
 * Plays a fully decoded sound through an OpenAL source of its own. Copies share the SoundBuffer by
 * reference count, so another voice costs a source but no second decoding, while position, looping
 * and play state stay separate. Voices are made through on(), because the constructor alone does
 * not attach the buffer to the source.
 */
#include "audio/BufferedSound.h"

#include <AL/al.h>

std::unique_ptr<Sound> BufferedSound::on(std::shared_ptr<SoundBuffer> buffer) {
    unsigned source = newSource();
    if (!source) return nullptr;
    auto sound = std::make_unique<BufferedSound>(std::move(buffer), source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(sound->buffer_->id()));
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return sound;
}

BufferedSound::BufferedSound(std::shared_ptr<SoundBuffer> buffer, unsigned source)
    : Sound(source), buffer_(std::move(buffer)) {}

BufferedSound::~BufferedSound() {
    // The buffer can only be deleted once no source holds it.
    releaseBuffers();
}

std::unique_ptr<Sound> BufferedSound::copy() const {
    return on(buffer_);
}

bool BufferedSound::sharesSoundWith(const Sound& other) const {
    // A voice of another class casts to null and counts as not sharing.
    auto buffered = dynamic_cast<const BufferedSound*>(&other);
    return buffered && buffered->buffer_ == buffer_;
}

void BufferedSound::start() {
    // Playing a playing source would restart it.
    if (!isPlaying()) alSourcePlay(source_);
}

void BufferedSound::stop() {
    // Pausing keeps the position, so start() goes on from there; alSourceStop would make it begin
    // again.
    alSourcePause(source_);
}

bool BufferedSound::isPlaying() const {
    return sourceState() == AL_PLAYING;
}

void BufferedSound::seekToStart() {
    alSourcei(source_, AL_SAMPLE_OFFSET, 0);
}

void BufferedSound::setLooping(bool looping) {
    alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

bool BufferedSound::looping() const {
    ALint looping = AL_FALSE;
    alGetSourcei(source_, AL_LOOPING, &looping);
    return looping == AL_TRUE;
}

int BufferedSound::positionFrames() const {
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return offset;
}
