#include "audio/SoundBuffer.h"

#include <AL/al.h>

#include <cstdint>
#include <vector>

#include "audio/SoundDecoder.h"

namespace {

// The whole file; empty when it cannot be read or holds no sound.
std::vector<int16_t> decodeWhole(SoundDecoder& decoder) {
    std::vector<int16_t> samples;
    // The frame count of compressed files is an estimate: read until the decoder runs dry.
    const size_t chunkFrames = 4096;
    std::vector<int16_t> chunk(chunkFrames * decoder.channels());
    size_t got;
    while ((got = decoder.read(chunk.data(), chunkFrames)) > 0) {
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + got * decoder.channels());
    }
    return samples;
}

}  // namespace

std::shared_ptr<SoundBuffer> SoundBuffer::fromFile(const std::string& path) {
    std::unique_ptr<SoundDecoder> decoder = SoundDecoder::open(path);
    if (!decoder) return nullptr;
    std::vector<int16_t> samples = decodeWhole(*decoder);
    if (samples.empty()) return nullptr;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    auto buffer = std::make_shared<SoundBuffer>(id);
    alBufferData(id, formatFor(decoder->channels()), samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), decoder->sampleRate());
    if (alGetError() != AL_NO_ERROR) return nullptr;
    return buffer;
}

int SoundBuffer::formatFor(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &id_);
}
