/*
 * Covers the life of the engine under AudioManager: a start that fails, a stop and restart in the
 * middle of a piece, and a run on the null driver. The output must be chosen before the first call
 * that starts the engine, since playing or preloading starts it on demand. A failed start is
 * remembered until destroy, after which another output can be tried. Captured log text and the
 * trace show what happened where return values cannot.
 */
#include <cstdlib>

#include "AudioFixture.h"

namespace {

TEST_F(AudioTest, WithoutADeviceEveryCallFailsAndTheStartIsNotRetried) {
    // The test program starts OpenAL with no playback backend, so opening the real device fails on
    // every machine.
    AudioManager::setOutput(AudioOutput::Device);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AudioManager::init());
    EXPECT_FALSE(AudioManager::initialized());
    EXPECT_FALSE(AudioManager::preload("audio/beep.wav", AudioType::Effect));
    EXPECT_EQ(AudioManager::playEffect("audio/beep.wav"), -1);
    EXPECT_EQ(AudioManager::playBgm("audio/menu.wav"), -1);
    EXPECT_EQ(AudioManager::playBgm("audio/menu.wav", "audio/level.wav"), -1);
    // Still false, and the log count below stays at 1: later calls do not try the device again.
    EXPECT_FALSE(AudioManager::init());
    EXPECT_FALSE(AudioManager::isValid(0));
    std::vector<float> samples;
    EXPECT_FALSE(AudioManager::renderMix(64, &samples));
    // None of these calls may crash or log a start or stop while there is no engine.
    AudioManager::pauseBgm();
    AudioManager::resumeBgm();
    AudioManager::rewindBgm();
    AudioManager::setBgmSpeed(3000);
    AudioManager::stopBgm();
    AudioManager::stop(0);
    AudioManager::startEngine();
    AudioManager::stopEngine();
    AudioManager::setGlobalVolume(0.0f);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(log, "AudioManager Failed to init miniaudio engine"), 1) << log;
    EXPECT_EQ(countOf(log, "AudioManager Miniaudio"), 0) << log;
    // The sound switch is stored even without an engine, so the setting is not lost.
    EXPECT_EQ(GameState::sharedGameState()->getParams(0), 0);
    EXPECT_EQ(AudioManager::getGlobalVolume(), 0.0f);
    EXPECT_EQ(AudioManager::find("audio/beep.wav"), nullptr);
    EXPECT_EQ(countOf(trace(), "\"event\":\"sound\"") + countOf(trace(), "\"event\":\"music\""), 0);

    AudioManager::destroy();
    AudioManager::setOutput(AudioOutput::Loopback);
    EXPECT_TRUE(AudioManager::init());
    EXPECT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
}

TEST_F(AudioTest, InterruptionStopsAndRestartsTheMix) {
    testing::internal::CaptureStderr();
    // Before anything has started the engine, both calls do nothing and log nothing.
    AudioManager::stopEngine();
    AudioManager::startEngine();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    AudioManager::playBgm("audio/menu.wav");
    testing::internal::CaptureStderr();
    AudioManager::stopEngine();
    EXPECT_EQ(peakOfNext(1024), 0.0f);
    AudioManager::startEngine();
    EXPECT_GT(peakOfNext(1024), 0.1f);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "AudioManager Miniaudio engine stop successfully\n"
              "AudioManager Miniaudio engine start successfully\n");
    // Only the 1024 frames mixed after the restart count; those requested while stopped did not
    // move the music.
    EXPECT_EQ(AudioManager::find("audio/menu.wav")->sound->positionFrames(), 1024);
}

// OpenAL reads its driver list once per process, so the null driver is tried in a fresh one.
TEST_F(AudioTest, NullDriverPlaysWithoutSoundHardware) {
    // This style runs the test program anew for the child instead of just forking, which gives it
    // an OpenAL that has not yet read its drivers.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            AudioManager::setOutput(AudioOutput::NullDriver);
            bool played = AudioManager::playEffect("audio/beep.wav") == 0 &&
                          AudioManager::playBgm("audio/menu.wav") == 1 && AudioManager::initialized();
            AudioManager::destroy();
            std::exit(played ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
