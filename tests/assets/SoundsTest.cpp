/*
 * Decodes the sound files of each asset set with libsndfile and measures the raw samples, with no
 * audio engine involved. decode turns a file into a Decoded, and rms and peakOver reduce that to
 * loudness figures. One test holds the effects to limits on length, loudness and a quiet ending,
 * the other holds the music to a length, a loudness and a smooth loop. Both assert ok first,
 * because the length is divided by a rate that stays 0 when a file does not open.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "AssetFiles.h"

using assets::kSets;
using assets::path;

namespace {

struct Decoded {
    bool ok = false;
    int rate = 0, channels = 0;
    std::vector<float> samples;  // interleaved
    size_t frames() const { return channels ? samples.size() / channels : 0; }
    float at(size_t frame, int channel = 0) const { return samples[frame * channels + channel]; }
};

Decoded decode(const std::string& file) {
    Decoded d;
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
    if (!sf) return d;
    d.rate = info.samplerate;
    d.channels = info.channels;
    d.samples.resize(static_cast<size_t>(info.frames) * info.channels);
    const sf_count_t got = sf_readf_float(sf, d.samples.data(), info.frames);
    sf_close(sf);
    // The header's frame count may exceed what was decoded. Cutting to the frames read keeps
    // undecoded zeros from lowering the rms or passing as a silent tail.
    d.samples.resize(static_cast<size_t>(got) * info.channels);
    d.ok = got > 0;
    return d;
}

double rms(const Decoded& d) {
    double sum = 0;
    for (float v : d.samples) sum += double(v) * v;
    return d.samples.empty() ? 0 : std::sqrt(sum / d.samples.size());
}

// Looks at the first channel only, and stops at the end of the sound even if the range goes
// further.
float peakOver(const Decoded& d, size_t from, size_t to) {
    float peak = 0;
    for (size_t f = from; f < to && f < d.frames(); ++f) peak = std::max(peak, std::fabs(d.at(f)));
    return peak;
}

const std::vector<std::string> kEffects = {"click", "cut",     "failed", "open",
                                           "pass",  "rupture", "slice",  "star"};
const std::vector<std::string> kMusic = {"menubgaudio", "bgaudio"};

TEST(Sounds, EffectsDecodeToShortAudibleSoundsWithoutClicks) {
    for (const auto& set : kSets) {
        for (const auto& name : kEffects) {
            const Decoded d = decode(path(set, "audio/" + name + ".mp3"));
            ASSERT_TRUE(d.ok) << set << "/" << name;
            const double seconds = double(d.frames()) / d.rate;
            EXPECT_GT(seconds, 0.03) << name;
            EXPECT_LT(seconds, 2.5) << name;
            EXPECT_GT(peakOver(d, 0, d.frames()), 0.3f) << name;
            EXPECT_GT(rms(d), 0.02) << name;
            // At 44100 Hz this is 147 frames.
            const size_t tail = d.rate / 300;  // the last 3 ms fade out to near silence: no click at the end
            EXPECT_LT(peakOver(d, d.frames() - tail, d.frames()), 0.1f) << name;
        }
    }
}

// The music loops: 20 to 40 s, and the step from the last sample back to the first is no bigger than
// the ordinary steps inside the piece.
TEST(Sounds, MusicLoopsSeamlessly) {
    for (const auto& set : kSets) {
        for (const auto& name : kMusic) {
            const Decoded d = decode(path(set, "audio/" + name + ".mp3"));
            ASSERT_TRUE(d.ok) << set << "/" << name;
            const double seconds = double(d.frames()) / d.rate;
            EXPECT_GE(seconds, 20.0) << name;
            EXPECT_LE(seconds, 40.0) << name;
            EXPECT_GT(rms(d), 0.05) << name;
            for (int channel = 0; channel < d.channels; ++channel) {
                std::vector<float> steps;
                for (size_t f = 1; f < d.frames(); ++f)
                    steps.push_back(std::fabs(d.at(f, channel) - d.at(f - 1, channel)));
                // Puts the 99th percentile in its sorted place without sorting the rest: of 1000
                // steps, the one at index 990. Using the percentile, not the maximum, keeps a few
                // sharp attacks from excusing a bad seam.
                std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
                const float ordinary = steps[steps.size() * 99 / 100];
                const float seam = std::fabs(d.at(0, channel) - d.at(d.frames() - 1, channel));
                EXPECT_LE(seam, ordinary) << set << "/" << name << " channel " << channel;
            }
        }
    }
}

}  // namespace
