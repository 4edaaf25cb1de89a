/*
 * Checks background music, which AudioManager plays as a pair: the entry's own sound, which is
 * heard, and a looping companion in copies[0], which runs along at volume 0 until setBgmSpeed
 * fades it in. The tests render frames to move playback on, then compare positions, volumes and
 * pitches of the two. One piece is current at a time and bgmId names it: playing another piece
 * holds the first where it is, pausing keeps the id, and stopping sets it to -1.
 */
#include <limits>

#include "AudioFixture.h"

namespace {

TEST_F(AudioTest, PlayingThePlayingPieceDoesNotRestartIt) {
    int id = AudioManager::playBgm("audio/menu.wav");
    ASSERT_EQ(id, 0);
    EXPECT_EQ(AudioManager::find("audio/menu.wav")->type, AudioType::Bgm);
    EXPECT_GT(peakOfNext(2000), 0.1f);
    const SoundData* music = AudioManager::find("audio/menu.wav");
    EXPECT_EQ(music->sound->positionFrames(), 2000);

    EXPECT_EQ(AudioManager::playBgm("audio/menu.wav"), id);
    peakOfNext(1000);
    // 2000 + 1000 frames; a restart by the second playBgm would have left the position at 1000.
    EXPECT_EQ(music->sound->positionFrames(), 3000);
    ASSERT_EQ(music->copies.size(), 1u);
    const Sound& companion = *music->copies[0];
    EXPECT_TRUE(companion.isPlaying());
    EXPECT_TRUE(companion.looping());
    EXPECT_EQ(companion.volume(), 0.0f);
    EXPECT_TRUE(companion.sharesSoundWith(*music->sound));
    EXPECT_EQ(countOf(trace(), "\"event\":\"music\",\"file\":\"audio/menu.wav\"}"), 1);
}

TEST_F(AudioTest, SwitchingBackResumesTheMenuMusicWithoutASeekOrASecondCompanion) {
    int menu = AudioManager::playBgm("audio/menu.wav");
    peakOfNext(1500);
    int level = AudioManager::playBgm("audio/level.wav");
    EXPECT_EQ(level, menu + 1);
    EXPECT_EQ(AudioManager::bgmId(), level);
    const SoundData* menuMusic = AudioManager::find("audio/menu.wav");
    EXPECT_FALSE(menuMusic->sound->isPlaying());
    EXPECT_FALSE(menuMusic->copies[0]->isPlaying());
    peakOfNext(700);

    EXPECT_EQ(AudioManager::playBgm("audio/menu.wav"), menu);
    EXPECT_TRUE(menuMusic->sound->isPlaying());
    // The 700 frames rendered in between went to the level music, so the menu music still stands
    // where it was left.
    EXPECT_EQ(menuMusic->sound->positionFrames(), 1500);
    EXPECT_EQ(menuMusic->copies.size(), 1u);
    EXPECT_FALSE(AudioManager::find("audio/level.wav")->sound->isPlaying());
    EXPECT_EQ(countOf(trace(), "\"event\":\"music\""), 3);
}

TEST_F(AudioTest, CompanionFromItsOwnFile) {
    // A second name gives the companion a sound of its own. That file is copied to the writable
    // directory but gets no entry and no id, which is why the next piece below becomes 1.
    int id = AudioManager::playBgm("audio/menu.wav", "audio/level.wav");
    ASSERT_EQ(id, 0);
    const SoundData* music = AudioManager::find("audio/menu.wav");
    ASSERT_EQ(music->copies.size(), 1u);
    EXPECT_FALSE(music->copies[0]->sharesSoundWith(*music->sound));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writableFile("audio/level.wav")));
    EXPECT_EQ(AudioManager::find("audio/level.wav"), nullptr);

    testing::internal::CaptureStderr();
    EXPECT_EQ(AudioManager::playBgm("audio/level.wav", "audio/none.wav"), 1);
    EXPECT_EQ(countOf(testing::internal::GetCapturedStderr(), "AudioManager Failed to load sound"), 1);
    // A companion that fails to load does not fail the music. The piece plays alone and copies
    // stays empty, so code that reads copies[0] has to check first.
    EXPECT_TRUE(AudioManager::find("audio/level.wav")->copies.empty());
}

TEST_F(AudioTest, SetGlobalVolumeStoresTheSwitchAndMutesTheMusic) {
    struct Case {
        float volume;
        int stored;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AudioManager::playBgm("audio/menu.wav");
    const SoundData* music = AudioManager::find("audio/menu.wav");
    // A fraction such as 0.4 counts as off, while -2, 3 and NaN count as on. The music takes the
    // stored 0 or 1 as its volume, not the number passed in.
    for (Case c : {Case{0.4f, 0}, Case{-2.0f, 1}, Case{0.0f, 0}, Case{3.0f, 1}, Case{nan, 1}}) {
        SCOPED_TRACE(c.volume);
        AudioManager::setGlobalVolume(c.volume);
        EXPECT_EQ(GameState::sharedGameState()->getParams(0), c.stored);
        EXPECT_EQ(music->sound->volume(), static_cast<float>(c.stored));
        EXPECT_EQ(music->copies[0]->volume(), 0.0f);
        peakOfNext(1024);  // a new gain fades in over the next mix
        if (c.stored == 0) {
            EXPECT_EQ(peakOfNext(1024), 0.0f);
        } else {
            EXPECT_GT(peakOfNext(1024), 0.1f);
        }
    }
}

TEST_F(AudioTest, PauseResumeRewindAndStop) {
    int id = AudioManager::playBgm("audio/menu.wav");
    peakOfNext(3000);
    const SoundData* music = AudioManager::find("audio/menu.wav");

    AudioManager::pauseBgm();
    EXPECT_EQ(AudioManager::bgmId(), id);
    EXPECT_FALSE(music->sound->isPlaying());
    EXPECT_FALSE(music->copies[0]->isPlaying());
    EXPECT_EQ(peakOfNext(1024), 0.0f);
    EXPECT_EQ(music->sound->positionFrames(), 3000);

    AudioManager::resumeBgm();
    // Resuming music that already runs has to change nothing: the position goes on from 3000 to
    // 4000.
    AudioManager::resumeBgm();
    EXPECT_TRUE(music->copies[0]->isPlaying());
    EXPECT_GT(peakOfNext(1000), 0.1f);
    EXPECT_EQ(music->sound->positionFrames(), 4000);

    AudioManager::rewindBgm();
    EXPECT_TRUE(music->sound->isPlaying());
    EXPECT_EQ(music->sound->positionFrames(), 0);
    EXPECT_EQ(music->copies[0]->positionFrames(), 0);

    AudioManager::stopBgm();
    EXPECT_EQ(AudioManager::bgmId(), -1);
    // After a stop there is no current piece, so this finds nothing to start.
    AudioManager::resumeBgm();
    EXPECT_FALSE(music->sound->isPlaying());
    EXPECT_EQ(peakOfNext(1024), 0.0f);
}

TEST_F(AudioTest, SpeedCrossFadesIntoTheCompanion) {
    // The bounds fit a primary volume that runs from 1 down to 0.2 while the companion's runs from
    // 0 up to 1. A drift of 0.05 moves the primary by 0.8 * 0.05 = 0.04, hence 0.96 and 0.24, and
    // the companion by 0.05, hence 0.95. The speed 20000 has the bounds of 7000, as the fade has
    // reached its end by then.
    struct Case {
        float speed;
        float primaryLow, primaryHigh;
        float companionLow, companionHigh;
    };
    AudioManager::playBgm("audio/menu.wav");
    const SoundData* music = AudioManager::find("audio/menu.wav");
    const Sound& primary = *music->sound;
    const Sound& companion = *music->copies[0];
    // The drift moves the cross-fade by at most 0.05.
    for (Case c : {Case{0, 0.96f, 1.0f, 0.0f, 0.0f}, Case{800, 0.96f, 1.0f, 0.0f, 0.0f},
                   Case{7000, 0.1999f, 0.24f, 0.9499f, 1.0f}, Case{20000, 0.1999f, 0.24f, 0.9499f, 1.0f}}) {
        SCOPED_TRACE(c.speed);
        // The drift can differ from one update to the next, so the bounds are tested after each of
        // them and not just once.
        for (int update = 0; update < 300; ++update) {
            AudioManager::setBgmSpeed(c.speed);
            peakOfNext(16);
            ASSERT_GE(primary.volume(), c.primaryLow);
            ASSERT_LE(primary.volume(), c.primaryHigh);
            ASSERT_GE(companion.volume(), c.companionLow);
            ASSERT_LE(companion.volume(), c.companionHigh);
            // The volume bounds also tell which end of the fade the case is at: the pitches are
            // near 1.2 and 1.6 at the fast end, and near 1 for both at the slow end.
            ASSERT_NEAR(primary.pitch(), c.primaryLow < 0.5f ? 1.2f : 1.0f, 0.03f);
            ASSERT_NEAR(companion.pitch(), c.companionHigh > 0.5f ? 1.6f : 1.0f, 0.06f);
        }
    }
    // The sound switch outranks the fade: at 7000 the companion would otherwise be close to full
    // volume.
    GameState::sharedGameState()->setParams(0, 0);
    AudioManager::setBgmSpeed(7000);
    EXPECT_EQ(primary.volume(), 0.0f);
    EXPECT_EQ(companion.volume(), 0.0f);
}

TEST_F(AudioTest, SpeedWithAnEmptyRangeStaysFinite) {
    AudioManager::playBgm("audio/menu.wav");
    const SoundData* music = AudioManager::find("audio/menu.wav");
    // Speed and both ends of the range are 5, so a division by the width of the range would be 0 /
    // 0, which is NaN. The fade has to come out finite and at the companion's end.
    AudioManager::update_bgm(music->copies[0].get(), music->sound.get(), 5, 5, 5);
    EXPECT_TRUE(std::isfinite(music->sound->volume()));
    EXPECT_GE(music->copies[0]->volume(), 0.9499f);
    // Music whose companion failed to load has none to pass, so null has to be accepted here.
    AudioManager::update_bgm(nullptr, music->sound.get(), 5, 0, 10);
}

}  // namespace
