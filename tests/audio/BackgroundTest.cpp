/*
 * Checks that sending the application to the background stops scheduled callbacks and silences the
 * mix, and that its return to the foreground lets both go on.
 */
#include "AudioFixture.h"
#include "app/GameApplication.h"

namespace {

// A minimised or unfocused window holds the game still, its music and the effects that were playing.
TEST_F(AudioTest, BackgroundHoldsTheWorldTheMusicAndTheEffects) {
    writeTone(packageFile("audio/long.wav"), 2.0, 0.5, 220.0);
    GameApplication application;
    int updates = 0;
    director()->getScheduler()->schedule([&updates](float) { ++updates; }, this, 0, false, "count");
    AudioManager::playEffect("audio/long.wav");
    EXPECT_GT(peakOfNext(1024), 0.1f);
    testing::internal::CaptureStderr();
    application.applicationDidEnterBackground();
    frames(30);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(peakOfNext(1024), 0.0f);
    // Music started while the application is in the background has to stay silent as well, not
    // just the sounds that were already playing.
    AudioManager::playBgm("audio/menu.wav");
    EXPECT_EQ(peakOfNext(1024), 0.0f);

    application.applicationWillEnterForeground();
    testing::internal::GetCapturedStderr();
    frames(3);
    EXPECT_EQ(updates, 3);
    EXPECT_GT(peakOfNext(1024), 0.1f);
    director()->getScheduler()->unschedule("count", this);
}

}  // namespace
