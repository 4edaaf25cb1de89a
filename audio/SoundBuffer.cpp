/*
 * Decodes a file and uploads it into an OpenAL buffer, which is deleted with the last shared_ptr
 * to it.
 */
#include "audio/SoundBuffer.h"

#include <AL/al.h>

#include "audio/SoundDecoder.h"

std::shared_ptr<SoundBuffer> SoundBuffer::fromFile(const std::string& path) {
    DecodedSound decoded;
    if (!decodeSoundFile(path, &decoded)) return nullptr;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    // Owns the id before the upload, so a refused upload still deletes the buffer.
    auto buffer = std::make_shared<SoundBuffer>(id);
    ALenum format = decoded.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL copies the samples, so `decoded` may go out of scope afterwards.
    alBufferData(id, format, decoded.samples.data(),
                 static_cast<ALsizei>(decoded.samples.size() * sizeof(decoded.samples[0])),
                 decoded.sampleRate);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return buffer;
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &id_);
}
