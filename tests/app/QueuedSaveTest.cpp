#include <filesystem>

#include "GameTestSetup.h"
#include "app/GameApplication.h"
#include "engine/FileWriteQueue.h"
#include "support/HeldWriter.h"

namespace {

// The progress file written on the worker, as in a window.
class QueuedSaveTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        queue()->setAsynchronous(true);
    }
    void TearDown() override {
        queue()->setAsynchronous(false);
        queue()->setWriter(engine::writeRemakingDirectory);
        GameTest::TearDown();
    }
    static engine::FileWriteQueue* queue() { return engine::FileWriteQueue::getInstance(); }
    static GameState* state() { return GameState::sharedGameState(); }
    int savesTraced(const std::string& changed, bool written) const {
        return tracedCount("save",
                           "\"changed\":\"" + changed + "\",\"written\":" + (written ? "true" : "false"));
    }
    int32_t storedScore(int level) const {
        const std::string bytes = dir().read("profiledata");
        if (bytes.size() < size_t(4 * level)) return -1;
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(bytes[4 * (level - 1) + i]);
        return static_cast<int32_t>(value);
    }
};

// The pass's two saves (the score, then the next level opened) may go as one write when the second
// comes before the worker began the first: either way the events list both changes, written.
TEST_F(QueuedSaveTest, PassIsTracedWhenItsWriteComesBack) {
    state()->recordPass(1, 990);
    EXPECT_EQ(tracedCount("save"), 0);
    queue()->flush();
    std::string changes;
    for (const std::string& save : traced("save")) {
        EXPECT_NE(save.find("\"written\":true"), std::string::npos) << save;
        const std::string key = "\"changed\":\"";
        const size_t from = save.find(key) + key.size();
        changes += (changes.empty() ? "" : ",") + save.substr(from, save.find('"', from) - from);
    }
    EXPECT_EQ(changes, "level1=990,level2=65535");
    EXPECT_EQ(storedScore(1), 990);
    EXPECT_EQ(storedScore(2), 65535);
}

// A save that waits behind one under way and is replaced by a newer one has no event of its own: the
// newer one's lists its changes too.
TEST_F(QueuedSaveTest, ReplacedSaveLeavesItsChangesToTheOneThatReplacedIt) {
    HeldWriter writer;
    ReleaseAtEnd releaseAtEnd(writer);
    queue()->setWriter([&writer](const engine::FileWrite& write) { return writer(write); });
    state()->setParams(5, 1);
    writer.waitUntilWriting();
    state()->recordPass(1, 990);
    writer.release();
    queue()->flush();
    EXPECT_EQ(writer.done().size(), 2u);
    const std::vector<std::string> saves = traced("save");
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_NE(saves[0].find("\"changed\":\"params5=1\",\"written\":true"), std::string::npos) << saves[0];
    EXPECT_NE(saves[1].find("\"changed\":\"level1=990,level2=65535\",\"written\":true"), std::string::npos)
        << saves[1];
    EXPECT_EQ(storedScore(1), 990);
}

// Whatever reads the file back, or may be the last of the process, waits for the saves on their way.
TEST_F(QueuedSaveTest, ReloadAndBackgroundWaitForTheSaves) {
    state()->setScore(3, 500);
    EXPECT_EQ(reloaded()->getScore(3), 500);
    EXPECT_EQ(savesTraced("level3=500", true), 1);

    state()->setScore(4, 400);
    GameApplication application;
    application.applicationDidEnterBackground();
    EXPECT_EQ(storedScore(4), 400);
    EXPECT_EQ(savesTraced("level4=400", true), 1);
    application.applicationWillEnterForeground();
}

// A failed write leaves what the file is known to hold as it was: the next save lists that change again.
TEST_F(QueuedSaveTest, FailedWriteIsTracedAsNotWrittenAndTheDirectoryIsMadeAgain) {
    ASSERT_TRUE(dir().write("plain", "x"));
    engine::FileUtils::getInstance()->setWritablePath(dir().file("plain/data"));
    testing::internal::CaptureStderr();
    reloaded()->setScore(3, 777);
    queue()->flush();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("can not create file " + dir().file("plain/data/profiledata")), std::string::npos)
        << log;
    EXPECT_EQ(savesTraced("level3=777", false), 1);

    std::filesystem::remove(dir().file("plain"));
    state()->setScore(4, 444);
    queue()->flush();
    EXPECT_EQ(savesTraced("level3=777,level4=444", true), 1);
    EXPECT_EQ(TempDir::readPath(dir().file("plain/data/profiledata")).size(), 340u);
}

}  // namespace
