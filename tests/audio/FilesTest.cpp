/*
 * Checks the way of a sound from the package through a copy in the writable directory into
 * AudioManager, and what is left on disk when that way breaks off. The playing and preloading
 * calls make the copy when it is missing or not whole and load from it; copyFromPreset makes a
 * copy by itself, and prepareMusicAhead has a worker make copies that a later playBgm waits for.
 * The tests set up missing, damaged or blocked files, then compare the copy with the package's
 * bytes and look at the log and at leftover temporaries.
 */
#include <sys/resource.h>

#include "AudioFixture.h"
#include "support/ChildProcess.h"

namespace {

TEST_F(AudioTest, MissingPackageFileLeavesNothingBehindAndIsTriedAgain) {
    const std::string name = "audio/later.wav";
    // The first round has no file in the package at all, the second an empty one; both have to
    // fail in the same way.
    for (const char* bytes : {static_cast<const char*>(nullptr), ""}) {
        if (bytes) dir().write("package/ipad/" + name, bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(AudioManager::playEffect(name), -1);
        EXPECT_EQ(countOf(testing::internal::GetCapturedStderr(), "AudioManager Failed to load sound"), 1);
        EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(writableFile(name)));
        EXPECT_EQ(AudioManager::find(name), nullptr);
    }
    writeTone(packageFile(name), 0.1);
    // The failed tries left no entry and used up no id, so the same name now loads as the first
    // sound.
    EXPECT_EQ(AudioManager::playEffect(name), 0);
    EXPECT_GT(peakOfNext(1024), 0.1f);
}

TEST_F(AudioTest, NameWithoutDirectoryIsCopiedBesideTheOthers) {
    writeTone(packageFile("tick.wav"), 0.1);
    EXPECT_EQ(AudioManager::playEffect("tick.wav"), 0);
    EXPECT_EQ(dir().read("data/tick.wav"), dir().read("package/ipad/tick.wav"));
}

TEST_F(AudioTest, ACopiedFileIsUsedUnchanged) {
    // A silent tone of the same length as the package's beep, so the copy counts as whole. Silence
    // in the mix then shows that the copy was played and not the package's file.
    writeTone(writableFile("audio/beep.wav"), 0.1, 0.0);
    std::string copied = dir().read("data/audio/beep.wav");
    EXPECT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
    EXPECT_EQ(peakOfNext(1024), 0.0f);
    EXPECT_EQ(dir().read("data/audio/beep.wav"), copied);
}

// What stands under a sound's name and is not its whole copy (a link to a device, a copy cut short by a
// kill of an older version) is replaced by a whole copy.
TEST_F(AudioTest, ACachedCopyThatIsNotWholeIsReplaced) {
    const std::string whole = dir().read("package/ipad/audio/beep.wav");
    std::filesystem::create_directories(writableFile("audio"));
    // Writes to /dev/full fail for lack of space, so a copy written through the link could not
    // succeed; the link itself has to give way.
    std::filesystem::create_symlink("/dev/full", writableFile("audio/beep.wav"));
    EXPECT_TRUE(AudioManager::preload("audio/beep.wav", AudioType::Effect));
    EXPECT_FALSE(std::filesystem::is_symlink(writableFile("audio/beep.wav")));
    EXPECT_EQ(dir().read("data/audio/beep.wav"), whole);

    dir().write("package/ipad/audio/menu.wav", dir().read("package/ipad/audio/menu.wav"));
    // One second of 16-bit mono is 88200 bytes of samples, so 3000 bytes hold the start of the
    // file and little of the tone.
    dir().write("data/audio/menu.wav", dir().read("package/ipad/audio/menu.wav").substr(0, 3000));
    EXPECT_TRUE(AudioManager::preload("audio/menu.wav", AudioType::Effect));
    EXPECT_EQ(dir().read("data/audio/menu.wav"), dir().read("package/ipad/audio/menu.wav"));
}

// A full disk (here a file size limit) fails the copy: nothing is left under the name or beside it.
TEST_F(AudioTest, ACopyOnAFullDiskLeavesNothing) {
    engine::FileUtils::getInstance()->getWritablePath();
    // The limit is set in a child process, since it would also cut short later writes of the
    // tests, and a lowered hard limit cannot be raised again without privileges.
    runInChild("/dev/null", [] {
        // Crossing the limit raises this signal, which ends the process by default. Ignored, it
        // lets the write fail with an error that the copy has to handle.
        signal(SIGXFSZ, SIG_IGN);
        // Far below the beep's 4410 * 2 = 8820 bytes of samples, so the copy breaks off partway.
        rlimit limit = {1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        AudioManager::copyFromPreset("audio/beep.wav");
        return 0;
    });
    EXPECT_FALSE(std::filesystem::exists(writableFile("audio/beep.wav")));
    EXPECT_EQ(temporariesIn(writableFile("audio")), std::vector<std::string>());
    EXPECT_TRUE(AudioManager::preload("audio/beep.wav", AudioType::Effect));
}

// A run killed while it copies a long sound leaves the whole copy or none; the next run cleans up.
TEST_F(AudioTest, AKillDuringTheCopyLeavesTheWholeCopyOrNone) {
    // About 1.7 MB, so that the copy takes long enough for a kill to land inside it.
    writeTone(packageFile("audio/long.wav"), 20.0);
    const std::string whole = dir().read("package/ipad/audio/long.wav");
    engine::FileUtils::getInstance()->getWritablePath();
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(killWhileRepeating(round, [this](int) {
            // Without this a repetition would find the whole copy of the one before and have
            // nothing to copy.
            std::remove(writableFile("audio/long.wav").c_str());
            AudioManager::copyFromPreset("audio/long.wav");
        }));
        std::string copied = dir().read("data/audio/long.wav");
        ASSERT_TRUE(copied.empty() || copied == whole) << "round " << round << ": " << copied.size();
    }
    EXPECT_TRUE(AudioManager::preload("audio/long.wav", AudioType::Effect));
    EXPECT_EQ(dir().read("data/audio/long.wav"), whole);
    EXPECT_EQ(temporariesIn(writableFile("audio")), std::vector<std::string>());
}

// Copies made ahead on a worker: missing and torn ones are whole once a piece plays, which waits for them.
TEST_F(AudioTest, CopiesMadeAheadAreWholeWhenTheMusicStarts) {
    writeTone(packageFile("audio/long.wav"), 20.0);
    const std::string menu = dir().read("package/ipad/audio/menu.wav");
    dir().write("data/audio/menu.wav", menu.substr(0, 3000));
    AudioManager::prepareMusicAhead({"audio/long.wav", "audio/menu.wav", "audio/missing.wav"});
    EXPECT_GE(AudioManager::playBgm("audio/long.wav"), 0);
    EXPECT_EQ(dir().read("data/audio/long.wav"), dir().read("package/ipad/audio/long.wav"));
    // menu.wav was not the piece played, so its whole copy shows that playBgm waited for the other
    // names of the list too.
    EXPECT_EQ(dir().read("data/audio/menu.wav"), menu);
    EXPECT_FALSE(std::filesystem::exists(writableFile("audio/missing.wav")));
    EXPECT_EQ(temporariesIn(writableFile("audio")), std::vector<std::string>());
    EXPECT_GT(peakOfNext(1024), 0.1f);
}

// Music opened ahead plays as music opened when it starts: the same mix, sample for sample.
TEST_F(AudioTest, MusicPreparedAheadSoundsAsMusicLoadedAtOnce) {
    writeTone(packageFile("audio/long.wav"), 5.0);
    auto mixOf = [&](bool ahead) {
        TearDown();
        SetUp();
        writeTone(packageFile("audio/long.wav"), 5.0);
        if (ahead) AudioManager::prepareMusicAhead({"audio/long.wav"});
        EXPECT_GE(AudioManager::playBgm("audio/long.wav"), 0);
        std::vector<float> samples;
        EXPECT_TRUE(AudioManager::renderMix(3 * 44100, &samples));
        return samples;
    };
    const std::vector<float> atOnce = mixOf(false);
    EXPECT_EQ(mixOf(true), atOnce);
    EXPECT_GT(*std::max_element(atOnce.begin(), atOnce.end()), 0.1f);
}

TEST_F(AudioTest, UnmakeableDirectoryIsLogged) {
    engine::FileUtils::getInstance()->getWritablePath();
    // A plain file holds the name that the directory needs, so the directory cannot be made, and
    // preload logs both that and the failed load.
    dir().write("data/audio", "a file where the directory should be");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(AudioManager::preload("audio/beep.wav", AudioType::Effect));
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(countOf(log, "AudioManager Failed to create directory: " + dir().file("data/audio") + "\n"), 1)
        << log;
    EXPECT_EQ(countOf(log, "AudioManager Failed to load sound"), 1) << log;
}

TEST_F(AudioTest, FileThatIsNoSoundFailsToLoad) {
    dir().write("package/ipad/audio/noise.mp3", std::string(4096, 'x'));
    testing::internal::CaptureStderr();
    EXPECT_EQ(AudioManager::playBgm("audio/noise.mp3"), -1);
    EXPECT_EQ(countOf(testing::internal::GetCapturedStderr(), "AudioManager Failed to load sound"), 1);
    EXPECT_EQ(AudioManager::bgmId(), -1);
}

}  // namespace
