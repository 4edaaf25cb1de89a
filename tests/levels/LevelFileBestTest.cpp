#include <gtest/gtest.h>

#include "engine/FileUtils.h"
#include "engine/FileWriteQueue.h"
#include "levels/LevelFileBest.h"
#include "support/GameRun.h"

namespace {

// With the writes on the worker, as in a window: a best just recorded is read back at once (the
// level-complete screen shows it in the same frame), and the file ends with the newest.
TEST(LevelFileBest, ABestOnItsWayIsReadBack) {
    TempDir dir;
    ASSERT_EQ(runGame(dir, {"--export-level", "1", dir.file("one.level")}).status, 0);
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    engine::FileWriteQueue* queue = engine::FileWriteQueue::getInstance();
    queue->setAsynchronous(true);
    const std::string level = dir.file("one.level");
    for (int score : {900, 950, 800}) recordLevelFilePass(level, score);
    EXPECT_EQ(levelFileBest(level), 950);
    queue->setAsynchronous(false);
    const std::string best = dir.read("levelbest");
    EXPECT_EQ(best.size(), 21u) << best;
    EXPECT_EQ(best.substr(16), " 950\n");
    EXPECT_EQ(levelFileBest(level), 950);
}

}  // namespace
