/*
 * Exercises sound effects through AudioManager: a play loads the sound on first use, gives back
 * its id and starts a voice among the entry's copies, while the entry's own sound stays idle.
 * Rendering frames on the loopback device is what moves playback on, so the tests alternate plays
 * and renders and then inspect the entry that find returns. Ids count up from 0 in load order and
 * start over after destroy, so an expected id depends on what the test loaded before.
 */
#include "AudioFixture.h"
#include "support/GameResources.h"

namespace {

TEST_F(AudioTest, EffectIsCopiedLoadedHeardAndTraced) {
    EXPECT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
    EXPECT_GT(peakOfNext(1024), 0.1f);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writableFile("audio/beep.wav")));
    const SoundData* entry = AudioManager::find("audio/beep.wav");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, AudioType::Effect);
    EXPECT_EQ(countOf(trace(), "\"event\":\"sound\",\"file\":\"audio/beep.wav\"}"), 1);
}

TEST_F(AudioTest, StereoMp3EffectIsHeard) {
    writeTone(packageFile("audio/chime.mp3"), 0.2);
    EXPECT_EQ(AudioManager::playEffect("audio/chime.mp3"), 0);
    peakOfNext(2048);  // the encoder's delay
    EXPECT_GT(peakOfNext(2048), 0.1f);
}

TEST_F(AudioTest, VolumeRuleFollowsTheSoundSwitch) {
    struct Case {
        int stored;
        float volume;
    };
    // Only a stored 0 mutes. -1 and 7 give full volume just as 1 does, so the number is a switch
    // and not a level.
    for (Case c : {Case{-1, 1.0f}, Case{0, 0.0f}, Case{1, 1.0f}, Case{7, 1.0f}}) {
        SCOPED_TRACE(c.stored);
        GameState::sharedGameState()->setParams(0, c.stored);
        EXPECT_EQ(AudioManager::getGlobalVolume(), c.volume);
        ASSERT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
        EXPECT_EQ(AudioManager::find("audio/beep.wav")->copies[0]->volume(), c.volume);
        float peak = peakOfNext(1024);
        if (c.volume > 0) {
            EXPECT_GT(peak, 0.1f);
        } else {
            EXPECT_EQ(peak, 0.0f);
        }
        // Only 1024 of the beep's 4410 frames have played. Without this the next play would add
        // copies[1], and copies[0] would still carry the volume of the case before.
        AudioManager::destroy();
    }
}

TEST_F(AudioTest, EffectVoicesGrowOnlyWhileAllAreBusy) {
    ASSERT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
    ASSERT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
    const SoundData* entry = AudioManager::find("audio/beep.wav");
    ASSERT_EQ(entry->copies.size(), 2u);
    EXPECT_TRUE(entry->copies[0]->isPlaying());
    EXPECT_TRUE(entry->copies[1]->isPlaying());
    EXPECT_FALSE(entry->sound->isPlaying());
    EXPECT_TRUE(entry->copies[1]->sharesSoundWith(*entry->sound));

    // The 512 frames beyond the effect's length make sure that both voices have reached their end.
    peakOfNext(EFFECT_FRAMES + 512);
    EXPECT_FALSE(entry->copies[0]->isPlaying());
    EXPECT_FALSE(entry->copies[1]->isPlaying());

    // With both voices idle the first is taken again from frame 0, and no third is added.
    ASSERT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
    EXPECT_EQ(entry->copies.size(), 2u);
    EXPECT_TRUE(entry->copies[0]->isPlaying());
    EXPECT_FALSE(entry->copies[1]->isPlaying());
    EXPECT_EQ(entry->copies[0]->positionFrames(), 0);
    EXPECT_GT(peakOfNext(1024), 0.1f);
}

TEST_F(AudioTest, PreloadGivesIdsInLoadOrderUntilDestroyed) {
    EXPECT_FALSE(AudioManager::initialized());
    EXPECT_TRUE(AudioManager::preload("audio/beep.wav", AudioType::Effect));
    EXPECT_TRUE(AudioManager::initialized());
    EXPECT_TRUE(AudioManager::preload("audio/menu.wav", AudioType::Bgm));
    // Loading a known name again succeeds but keeps the first entry with its type, and uses up no
    // id: level.wav below still gets 2.
    EXPECT_TRUE(AudioManager::preload("audio/beep.wav", AudioType::Bgm));
    EXPECT_EQ(AudioManager::find("audio/beep.wav")->type, AudioType::Effect);
    EXPECT_EQ(AudioManager::find("audio/menu.wav")->id, 1);
    EXPECT_TRUE(AudioManager::isValid(1));
    EXPECT_FALSE(AudioManager::isValid(2));
    EXPECT_FALSE(AudioManager::isValid(-1));
    EXPECT_EQ(AudioManager::playEffect("audio/level.wav"), 2);

    AudioManager::destroy();
    EXPECT_FALSE(AudioManager::initialized());
    EXPECT_EQ(AudioManager::find("audio/beep.wav"), nullptr);
    EXPECT_EQ(AudioManager::playEffect("audio/level.wav"), 0);
}

TEST_F(AudioTest, NewEffectsTakeANewVolumeAndPlayingOnesKeepTheirs) {
    ASSERT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
    AudioManager::setGlobalVolume(0.0f);
    // The first voice is still busy, so this play gets a second one, which takes the volume in
    // force now.
    ASSERT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
    const SoundData* entry = AudioManager::find("audio/beep.wav");
    EXPECT_EQ(entry->copies[0]->volume(), 1.0f);
    EXPECT_EQ(entry->copies[1]->volume(), 0.0f);
}

TEST_F(AudioTest, StopHaltsThePrimaryOnly) {
    int id = AudioManager::playBgm("audio/menu.wav");
    AudioManager::stop(id);
    const SoundData* music = AudioManager::find("audio/menu.wav");
    EXPECT_FALSE(music->sound->isPlaying());
    EXPECT_TRUE(music->copies[0]->isPlaying());
    // An id that belongs to no entry has to be ignored.
    AudioManager::stop(99);
}

TEST_F(AudioTest, GameSoundsLoadInPreloadOrder) {
    const std::string resources = gameResources();
    if (!engine::FileUtils::getInstance()->isFileExist(resources + "/ipad/audio/click.mp3")) {
        GTEST_SKIP() << "the game's sounds are not generated yet";
    }
    engine::FileUtils::getInstance()->setPackageRoot(resources);
    // The ids 0 to 7 follow the order of this array, which makes the music loaded after them
    // number 8.
    const char* effects[] = {"click", "cut", "failed", "open", "pass", "rupture", "slice", "star"};
    for (int i = 0; i < 8; ++i) {
        std::string name = std::string("audio/") + effects[i] + ".mp3";
        EXPECT_TRUE(AudioManager::preload(name, AudioType::Effect)) << name;
        EXPECT_EQ(AudioManager::find(name)->id, i) << name;
    }
    EXPECT_EQ(AudioManager::playEffect("audio/click.mp3"), 0);
    EXPECT_EQ(AudioManager::playBgm("audio/menubgaudio.mp3"), 8);
    EXPECT_GT(peakOfNext(8192), 0.01f);
}

}  // namespace
