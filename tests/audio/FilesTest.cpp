/*
 * Follows a sound file from the read-only package to its copy in the writable directory, from
 * which it is loaded. Each test spoils one step: the source is missing or empty, the directory
 * cannot be made, the copy cannot be written, or the content is no sound. A failure must give -1
 * or false, and where a copy failed it must leave no file that a later call would take for a good
 * one.
 */
#include "AudioFixture.h"

namespace {

TEST_F(AudioTest, MissingPackageFileLeavesNothingBehindAndIsTriedAgain) {
    const std::string name = "audio/later.wav";
    // The first round has no file at all, the second an empty one; both must fail alike.
    for (const char* bytes : {static_cast<const char*>(nullptr), ""}) {
        if (bytes) dir().write("package/ipad/" + name, bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(AudioManager::playEffect(name), -1);
        EXPECT_EQ(countOf(testing::internal::GetCapturedStderr(), "AudioManager Failed to load sound"), 1);
        EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(writableFile(name)));
        EXPECT_EQ(AudioManager::find(name), nullptr);
    }
    writeTone(packageFile(name), 0.1);
    // Success here shows that the earlier failures were not remembered.
    EXPECT_EQ(AudioManager::playEffect(name), 0);
    EXPECT_GT(peakOfNext(1024), 0.1f);
}

TEST_F(AudioTest, NameWithoutDirectoryIsCopiedBesideTheOthers) {
    writeTone(packageFile("tick.wav"), 0.1);
    EXPECT_EQ(AudioManager::playEffect("tick.wav"), 0);
    EXPECT_EQ(dir().read("data/tick.wav"), dir().read("package/ipad/tick.wav"));
}

TEST_F(AudioTest, ACopiedFileIsUsedUnchanged) {
    // The copy is silent while the package holds an audible tone, so silence in the mix proves
    // that the existing copy was played and not replaced.
    writeTone(writableFile("audio/beep.wav"), 0.1, 0.0);
    std::string copied = dir().read("data/audio/beep.wav");
    EXPECT_EQ(AudioManager::playEffect("audio/beep.wav"), 0);
    EXPECT_EQ(peakOfNext(1024), 0.0f);
    EXPECT_EQ(dir().read("data/audio/beep.wav"), copied);
}

TEST_F(AudioTest, ACopyThatCannotBeWrittenWholeIsRemoved) {
    std::filesystem::create_directories(writableFile("audio"));
    // On Linux every write to /dev/full fails for lack of space, so the copy opens but cannot be
    // completed.
    std::filesystem::create_symlink("/dev/full", writableFile("audio/beep.wav"));
    EXPECT_FALSE(AudioManager::preload("audio/beep.wav", AudioType::Effect));
    // symlink_status looks at the link itself; following it would find /dev/full, which still
    // exists.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(writableFile("audio/beep.wav"))));
    EXPECT_TRUE(AudioManager::preload("audio/beep.wav", AudioType::Effect));
}

TEST_F(AudioTest, UnmakeableDirectoryIsLogged) {
    engine::FileUtils::getInstance()->getWritablePath();
    // A plain file holds the name that the directory needs.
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
    // A piece that fails to load does not become the current one.
    EXPECT_EQ(AudioManager::bgmId(), -1);
}

}  // namespace
