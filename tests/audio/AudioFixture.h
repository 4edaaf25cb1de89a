#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "audio/AudioManager.h"
#include "support/HeadlessEngine.h"

// A sine tone (amplitude 0 gives silence) written with its directories: a 16-bit mono WAV, or a stereo
// MP3 when the name ends in ".mp3".
inline void writeTone(const std::string& path, double seconds, double amplitude = 0.5, double hertz = 440.0) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    bool mp3 = std::filesystem::path(path).extension() == ".mp3";
    SF_INFO info = {};
    info.samplerate = 44100;
    info.channels = mp3 ? 2 : 1;
    info.format = mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << path;
    size_t frames = static_cast<size_t>(seconds * info.samplerate);
    std::vector<short> samples(frames * info.channels);
    for (size_t i = 0; i < samples.size(); ++i) {
        size_t frame = i / info.channels;
        samples[i] =
            static_cast<short>(32767 * amplitude * std::sin(2 * M_PI * hertz * frame / info.samplerate));
    }
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
}

inline int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

constexpr int EFFECT_FRAMES = 4410;  // the 0.1 s effects of the fixture

// A package with a short effect and two pieces of music, a writable directory and a trace, all in a
// temporary directory; the engine mixes on the loopback device.
class AudioTest : public HeadlessEngine {
  protected:
    Files files() const override { return {dir().file("package"), {"ipad"}, dir().file("data")}; }

    void SetUp() override {
        HeadlessEngine::SetUp();
        GameState::sharedGameState()->reload();
        writeTone(packageFile("audio/beep.wav"), 0.1);
        writeTone(packageFile("audio/menu.wav"), 1.0, 0.5, 330.0);
        writeTone(packageFile("audio/level.wav"), 1.0, 0.5, 550.0);
        AudioManager::setOutput(AudioOutput::Loopback);
    }

    void TearDown() override {
        AudioManager::destroy();
        HeadlessEngine::TearDown();
    }

    std::string packageFile(const std::string& name) const { return dir().file("package/ipad/" + name); }
    std::string writableFile(const std::string& name) const { return dir().file("data/" + name); }
    std::string trace() const { return dir().read("trace.jsonl"); }

    // The loudest sample of the next `frames` frames of the mix.
    static float peakOfNext(int frames) {
        std::vector<float> samples;
        EXPECT_TRUE(AudioManager::renderMix(frames, &samples));
        float peak = 0.0f;
        for (float sample : samples) peak = std::max(peak, std::fabs(sample));
        return peak;
    }
};
