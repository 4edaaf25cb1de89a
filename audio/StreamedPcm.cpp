/*
 * Turns a decoder into a growing list of PCM blocks that several voices can read. open fills the
 * head, decodeSlice adds at most one block per tick whichever voice asks, and copy serves frames
 * already decoded.
 */
#include "audio/StreamedPcm.h"

#include <algorithm>
#include <cstring>

std::shared_ptr<StreamedPcm> StreamedPcm::open(const std::string& path) {
    std::unique_ptr<SoundDecoder> decoder = SoundDecoder::open(path);
    if (!decoder) return nullptr;
    auto pcm = std::make_shared<StreamedPcm>(std::move(decoder));
    while (!pcm->complete() && pcm->decodedFrames() < HEAD_FRAMES) pcm->decodeBlock();
    return pcm->decodedFrames() > 0 ? pcm : nullptr;
}

StreamedPcm::StreamedPcm(std::unique_ptr<SoundDecoder> decoder)
    : decoder_(std::move(decoder)), channels_(decoder_->channels()), sampleRate_(decoder_->sampleRate()) {}

void StreamedPcm::decodeSlice(long tick) {
    if (complete() || tick == lastTick_) return;
    lastTick_ = tick;
    decodeBlock();
}

void StreamedPcm::decodeBlock() {
    std::vector<int16_t> block(SLICE_FRAMES * channels_);
    size_t frames = 0;
    while (frames < SLICE_FRAMES) {
        size_t got = decoder_->read(block.data() + frames * channels_, SLICE_FRAMES - frames);
        if (got == 0) break;
        frames += got;
    }
    // A short block means the end of the file, and dropping the decoder marks it complete. A file
    // ending exactly on a block boundary is completed by the next call, which reads nothing and
    // adds no block.
    if (frames < SLICE_FRAMES) decoder_.reset();
    if (frames == 0) return;
    block.resize(frames * channels_);
    blocks_.push_back(std::move(block));
    decodedFrames_ += frames;
}

size_t StreamedPcm::copy(size_t at, size_t frames, int16_t* samples) const {
    size_t copied = 0;
    while (copied < frames && at + copied < decodedFrames_) {
        size_t frame = at + copied;
        // Needs every block but the last to be full: frame 10000 is frame 1808 of block 1.
        const std::vector<int16_t>& block = blocks_[frame / SLICE_FRAMES];
        size_t within = frame % SLICE_FRAMES;
        size_t count = std::min(frames - copied, block.size() / channels_ - within);
        std::memcpy(samples + copied * channels_, block.data() + within * channels_,
                    count * channels_ * sizeof(int16_t));
        copied += count;
    }
    return copied;
}
