#include <gtest/gtest.h>

#include <cstdlib>

#include "LaunchingApplication.h"
#include "engine/Engine.h"
#include "engine/FileWriteQueue.h"
#include "support/HeldWriter.h"
#include "support/TempDir.h"

namespace {

using engine::FileWrite;
using engine::FileWriteQueue;
using engine::WriteResult;

// Each result as "WHAT written" or "WHAT not written" ("WHAT replaced, ..." for a replaced write), in the
// order they come back.
struct Reports {
    std::vector<std::string> lines;
    FileWriteQueue::Done of(const std::string& what) {
        return [this, what](WriteResult result, bool replaced) {
            lines.push_back(what + (replaced ? " replaced," : "") +
                            (result == WriteResult::Written ? " written" : " not written"));
        };
    }
};

TEST(FileWriteQueue, WritesInOrderAndTheLatestBytesOfAPathWin) {
    TempDir dir;
    HeldWriter writer;
    FileWriteQueue queue([&writer](const FileWrite& write) { return writer(write); });
    ReleaseAtEnd releaseAtEnd(writer);
    queue.setAsynchronous(true);
    ASSERT_TRUE(queue.isAsynchronous());
    Reports reports;
    const std::string a = dir.file("a"), b = dir.file("b");
    queue.write({a, "1", ""}, reports.of("a1"));
    writer.waitUntilWriting();
    // a1 is under way: a2 waits behind it, and a3 takes a2's place; b2 takes b1's.
    queue.write({b, "1", ""}, reports.of("b1"));
    queue.write({a, "2", ""}, reports.of("a2"));
    queue.write({a, "3", ""}, reports.of("a3"));
    queue.write({b, "2", ""}, reports.of("b2"));
    std::string pending;
    ASSERT_TRUE(queue.pendingBytes(a, &pending));
    EXPECT_EQ(pending, "3");
    ASSERT_TRUE(queue.pendingBytes(b, &pending));
    EXPECT_EQ(pending, "2");
    EXPECT_FALSE(queue.pendingBytes(dir.file("c"), &pending));
    queue.poll();
    EXPECT_TRUE(reports.lines.empty());

    writer.release();
    queue.flush();
    EXPECT_EQ(writer.done(), (std::vector<std::string>{"a=1", "b=2", "a=3"}));
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"a1 written", "b1 replaced, written",
                                                       "a2 replaced, written", "a3 written", "b2 written"}));
    EXPECT_EQ(dir.read("a"), "3");
    EXPECT_EQ(dir.read("b"), "2");
    EXPECT_FALSE(queue.pendingBytes(a, &pending));
}

// The same results whether written at once or on the worker: a file that cannot be made is not written,
// and a directory named for it is made again when it is gone.
TEST(FileWriteQueue, FailuresAndAVanishedDirectoryAtOnceAndOnTheWorker) {
    for (bool asynchronous : {false, true}) {
        TempDir dir;
        ASSERT_TRUE(dir.write("plain", "x"));
        FileWriteQueue queue;
        queue.setAsynchronous(asynchronous);
        Reports reports;
        queue.write({dir.file("plain/f"), "1", dir.file("plain")}, reports.of("under a file"));
        queue.write({dir.file("data/g"), "2", ""}, reports.of("gone"));
        queue.write({dir.file("data/f"), "3", dir.file("data")}, reports.of("made again"));
        queue.flush();
        EXPECT_EQ(reports.lines, (std::vector<std::string>{"under a file not written", "gone not written",
                                                           "made again written"}))
            << asynchronous;
        EXPECT_EQ(dir.read("data/f"), "3") << asynchronous;
    }
}

// Writes asked for in a window's last frame are on the disk, and their results handed back, once the
// application has finished.
TEST(FileWriteQueue, FinishingTheApplicationFlushes) {
    TempDir dir;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    engine::Director::getInstance()->setDesignSize(engine::Size(640, 960));
    FileWriteQueue* queue = FileWriteQueue::getInstance();
    Reports reports;
    {
        LaunchingApplication application;
        if (!application.start({false, 1, 0, 0})) GTEST_SKIP() << "no dummy video driver";
        queue->setAsynchronous(true);
        application.frame();
        for (int i = 1; i <= 3; ++i)
            queue->write({dir.file("saved"), std::to_string(i), ""}, reports.of("saved"));
        application.finish();
    }
    // The first two may have been replaced before the worker began them.
    ASSERT_EQ(reports.lines.size(), 3u);
    EXPECT_EQ(reports.lines.back(), "saved written");
    EXPECT_EQ(dir.read("saved"), "3");
    queue->setAsynchronous(false);
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
