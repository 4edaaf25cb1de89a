/*
 * Opens voices on sound files and manages the OpenAL source each voice owns. Both factories load
 * the decoded data first and build a voice only if that worked. Volume and pitch are kept in the
 * source itself, so the getters ask OpenAL for them.
 */
#include "audio/Sound.h"

#include <AL/al.h>

#include "audio/BufferedSound.h"
#include "audio/StreamedSound.h"

std::unique_ptr<Sound> Sound::fromFile(const std::string& path) {
    std::shared_ptr<SoundBuffer> buffer = SoundBuffer::fromFile(path);
    return buffer ? BufferedSound::on(std::move(buffer)) : nullptr;
}

std::unique_ptr<Sound> Sound::streamFromFile(const std::string& path) {
    std::shared_ptr<StreamedPcm> pcm = StreamedPcm::open(path);
    return pcm ? StreamedSound::on(std::move(pcm)) : nullptr;
}

Sound::~Sound() {
    releaseBuffers();
    alDeleteSources(1, &source_);
}

unsigned Sound::newSource() {
    // Clears any earlier error, which would otherwise be taken for a failure of alGenSources.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    return alGetError() == AL_NO_ERROR ? source : 0;
}

void Sound::releaseBuffers() {
    // OpenAL refuses to change the buffer of a playing source, so it is stopped first.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
}

int Sound::sourceState() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

void Sound::setVolume(float volume) {
    alSourcef(source_, AL_GAIN, volume);
}

void Sound::setPitch(float pitch) {
    alSourcef(source_, AL_PITCH, pitch);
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
