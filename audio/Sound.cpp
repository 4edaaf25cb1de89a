/*
 * Wraps one OpenAL source per voice; volume, pitch, looping and position live in OpenAL and are
 * read back from there. Both factories end in onBuffer, so a copy shares the decoded samples but
 * has its own source and settings.
 */
#include "audio/Sound.h"

#include <AL/al.h>

std::unique_ptr<Sound> Sound::fromFile(const std::string& path) {
    std::shared_ptr<SoundBuffer> buffer = SoundBuffer::fromFile(path);
    return buffer ? onBuffer(std::move(buffer)) : nullptr;
}

std::unique_ptr<Sound> Sound::copyOf(const Sound& sound) {
    return onBuffer(sound.buffer_);
}

std::unique_ptr<Sound> Sound::onBuffer(std::shared_ptr<SoundBuffer> buffer) {
    // Clears an error left by earlier calls, which the check below would take for its own.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    // The voice owns the source from here on, so a failure below releases it through the
    // destructor.
    auto sound = std::make_unique<Sound>(buffer, source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer->id()));
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return sound;
}

Sound::Sound(std::shared_ptr<SoundBuffer> buffer, unsigned source)
    : buffer_(std::move(buffer)), source_(source) {}

Sound::~Sound() {
    // The buffer can only be deleted once no source holds it.
    alSourceStop(source_);
    // buffer_ is released only after this body, so when this was the last voice the buffer is
    // already detached.
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteSources(1, &source_);
}

void Sound::start() {
    // Playing a playing source would restart it.
    if (!isPlaying()) alSourcePlay(source_);
}

void Sound::stop() {
    // Pausing keeps the offset; after alSourceStop the next play would begin at the start.
    alSourcePause(source_);
}

bool Sound::isPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // A paused source counts as not playing, so start can resume it.
    return state == AL_PLAYING;
}

void Sound::seekToStart() {
    alSourcei(source_, AL_SAMPLE_OFFSET, 0);
}

void Sound::setVolume(float volume) {
    alSourcef(source_, AL_GAIN, volume);
}

void Sound::setPitch(float pitch) {
    alSourcef(source_, AL_PITCH, pitch);
}

void Sound::setLooping(bool looping) {
    alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

float Sound::volume() const {
    ALfloat volume = 0.0f;
    alGetSourcef(source_, AL_GAIN, &volume);
    return volume;
}

float Sound::pitch() const {
    ALfloat pitch = 0.0f;
    alGetSourcef(source_, AL_PITCH, &pitch);
    return pitch;
}

bool Sound::looping() const {
    ALint looping = AL_FALSE;
    alGetSourcei(source_, AL_LOOPING, &looping);
    return looping == AL_TRUE;
}

int Sound::positionFrames() const {
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    return offset;
}
