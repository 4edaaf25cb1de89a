/*
 * Checks that the global timer reaches the recording host as code 5 at the set interval, counted
 * in frames stepped one at a time. The timer is one shared instance, so the fixture stops it
 * before and after a test. A test starts it, steps frames through `tickFrames` and compares the
 * frame numbers that come back.
 */
#include "GameTestSetup.h"
#include "app/GameApplication.h"
#include "app/GlobalTimer.h"
#include "support/ScopedLogLevel.h"

namespace {

class GlobalTimerTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // A start on a running timer is ignored, so one left running would keep its old interval
        // here.
        timer()->stop();
    }
    void TearDown() override {
        timer()->stop();
        GameTest::TearDown();
    }
    static GlobalTimer* timer() { return GlobalTimer::getInstance(); }

    // The frames (counted from 1) on which code 5 reached the host.
    std::vector<int> tickFrames(int count) {
        std::vector<int> ticks;
        for (int frame = 1; frame <= count; ++frame) {
            size_t before = hostCalls->adCodes.size();
            frames(1);
            // Looks at the last code of the frame, so a 5 followed by another code in the same
            // frame is not counted.
            if (hostCalls->adCodes.size() > before && hostCalls->adCodes.back() == 5) ticks.push_back(frame);
        }
        return ticks;
    }
};

TEST_F(GlobalTimerTest, TicksEveryFiveSecondsWithItsLogLine) {
    timer()->start(5.0f);
    ScopedLogLevel tickLines(engine::LogLevel::Debug);
    testing::internal::CaptureStderr();
    std::vector<int> ticks = tickFrames(900);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ticks, (std::vector<int>{300, 600, 900}));
    EXPECT_NE(log.find("Global Timer Tick: 5.00\n"), std::string::npos) << log;
    EXPECT_EQ(GameManager::sharedGameManager()->bannerCount, 0);
}

TEST_F(GlobalTimerTest, SecondStartKeepsTheFirstInterval) {
    timer()->start(5.0f);
    timer()->start(1.0f);
    EXPECT_FLOAT_EQ(timer()->getInterval(), 5.0f);
    EXPECT_EQ(tickFrames(300), std::vector<int>{300});
}

TEST_F(GlobalTimerTest, NoTickWhileTheApplicationIsInTheBackground) {
    GameApplication application;
    timer()->start(5.0f);
    EXPECT_EQ(tickFrames(240).size(), 0u);
    application.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_TRUE(tickFrames(1200).empty());
    application.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
    // The time before the background still counts: 60 more frames make the five
    // seconds.
    EXPECT_EQ(tickFrames(360), (std::vector<int>{60, 360}));
}

}  // namespace
