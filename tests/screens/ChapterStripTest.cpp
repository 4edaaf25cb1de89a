/*
 * Tests opening, swiping and leaving the chapter strip. Most tests first write level scores, since
 * the strip opens on the chapter of the highest unlocked level, and then build the screen. Swipes
 * go through press(), moveBy() and lift(), which share finger_ so that one touch can be moved
 * several times before it ends. The strip follows the finger one to one and, once the touch ends,
 * settles within 30 frames on the nearest chapter.
 */
#include "ScreenFixture.h"
#include "ui/levelLayer.h"

namespace {

// The chapter selection over a progress record made for the test.
class ChapterStripTest : public ScreenTest {
  protected:
    // Levels 1..highest unlocked, those below it passed with 950.
    static void unlockUpTo(int highest) {
        // The highest level gets the bare open mark rather than a score, so it counts as unlocked
        // but not yet passed.
        for (int level = 1; level <= highest; ++level)
            GameState::sharedGameState()->setScore(level, level == highest ? GameState::LEVEL_OPEN : 950);
    }
    levelLayer* showChapters() { return show<levelLayer>(levelLayer::scene()); }

    static float restingX(int chapter) { return -levelLayer::PAGE_STEP * chapter; }
    static std::vector<int> shownSmallDots(const levelLayer* strip) {
        std::vector<int> shown;
        for (int c = 0; c < levelLayer::CHAPTER_COUNT; ++c)
            if (strip->smallDots[c]->isVisible()) shown.push_back(c);
        return shown;
    }

    // A finger that goes down above the boards, on the side it will move away from.
    void press(float towards) {
        // Starting 250 off the centre, on the side opposite to the movement, leaves the finger
        // room to travel.
        finger_ = engine::Vec2(0.5f * win().width + (towards < 0 ? 250 : -250), 0.93f * win().height);
        touch(engine::TouchPhase::BEGAN, finger_);
    }
    // Moves the finger by dx in six steps, one a frame.
    void moveBy(float dx) {
        engine::Vec2 from = finger_;
        for (int i = 1; i <= 6; ++i) {
            // Each position is computed from the starting point, so rounding does not add up and
            // the sixth step covers exactly dx. A further call goes on from where the finger
            // stopped.
            finger_ = from + engine::Vec2(dx * i / 6, 0);
            touch(engine::TouchPhase::MOVED, finger_);
            frames(1);
        }
    }
    void dragBy(float dx) {
        press(dx);
        moveBy(dx);
    }
    void lift() { touch(engine::TouchPhase::ENDED, finger_); }

    engine::Vec2 finger_;
};

TEST_F(ChapterStripTest, OpensOnTheChapterOfTheHighestUnlockedLevel) {
    struct Case {
        int highestUnlocked;
        int chapter;
    };
    // Eight levels make a chapter, so the chapter is (level - 1) / 8: level 8 gives 0, level 9
    // gives 1 and level 48 gives 5.
    for (Case c : {Case{1, 0}, Case{8, 0}, Case{9, 1}, Case{17, 2}, Case{48, 5}}) {
        SCOPED_TRACE(c.highestUnlocked);
        TearDown();
        SetUp();
        unlockUpTo(c.highestUnlocked);
        levelLayer* strip = showChapters();
        EXPECT_FLOAT_EQ(strip->getPositionX(), restingX(c.chapter));
        EXPECT_EQ(strip->currentChapter(), c.chapter);
        EXPECT_EQ(shownSmallDots(strip), std::vector<int>{c.chapter});
    }
}

TEST_F(ChapterStripTest, ASwipeSettlesOnTheNearestChapterTiesKeepingTheLowerOne) {
    struct Case {
        int from;
        float dx;
        int settles;
    };
    // Chapters rest 460 apart, which puts the tie at 230. From chapter 1 at x = -460, a swipe of
    // -240 ends at -700, nearer to chapter 2 at -920.
    const Case cases[] = {
        {1, -240, 2},                // 220 from chapter 2 against 240 from chapter 1
        {1, -220, 1},                // 220 from chapter 1 against 240 from chapter 2
        {1, -230, 1},                // a tie
        {1, 240, 0},   {1, 230, 0},  // a tie between chapters 0 and 1 again keeps the lower
        {5, -300, 5},                // beyond the last chapter
        {0, 300, 0},                 // before the first
        {0, -1200, 3},               // three pages at once (x = -1200: 180 from chapter 3)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.dx));
        TearDown();
        SetUp();
        // Unlocks up to the first level of the wanted chapter, for example level 41 for chapter 5,
        // so that the strip opens there.
        unlockUpTo(8 * c.from + 1);
        levelLayer* strip = showChapters();
        ASSERT_FLOAT_EQ(strip->getPositionX(), restingX(c.from));

        dragBy(c.dx);
        // The strip follows the finger while it is down.
        EXPECT_FLOAT_EQ(strip->getPositionX(), restingX(c.from) + c.dx);
        // The current chapter does not change during the drag; the dot switches at the release,
        // before the strip has arrived.
        EXPECT_EQ(strip->currentChapter(), c.from);
        lift();
        EXPECT_EQ(shownSmallDots(strip), std::vector<int>{c.settles});
        // Settling takes 30 frames whatever the distance: after 29 the strip is still on its way
        // and the next frame puts it exactly in place.
        frames(29);
        EXPECT_NE(strip->getPositionX(), restingX(c.settles));
        frames(1);
        EXPECT_FLOAT_EQ(strip->getPositionX(), restingX(c.settles));
        EXPECT_FLOAT_EQ(strip->getPositionY(), 0);
    }
}

TEST_F(ChapterStripTest, BoardsShrinkAwayFromTheMiddleOfTheScreen) {
    levelLayer* strip = showChapters();
    // The expected scales fit 1 - distance / 480 with a floor of 0.8, which is reached 96 from the
    // middle. A distance of 48 gives 0.9, while the neighbouring board, 460 away, stays at the
    // floor.
    EXPECT_FLOAT_EQ(strip->boards[0]->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(strip->boards[1]->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(strip->boards[5]->getScale(), 0.8f);

    dragBy(-48);  // board 0 is 48 from the middle, board 1 412
    EXPECT_FLOAT_EQ(strip->boards[0]->getScale(), 0.9f);
    EXPECT_FLOAT_EQ(strip->boards[1]->getScale(), 0.8f);
    // The same touch goes on, so the offsets add up: -48 - 182 = -230, and the next move brings
    // the total to -450.
    moveBy(-182);  // halfway: both 230 away
    EXPECT_FLOAT_EQ(strip->boards[0]->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(strip->boards[1]->getScale(), 0.8f);
    moveBy(-220);  // board 1 is 10 from the middle
    EXPECT_NEAR(strip->boards[1]->getScale(), 470.0f / 480.0f, 1e-5f);
    lift();
    frames(31);
    EXPECT_FLOAT_EQ(strip->boards[1]->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(strip->boards[0]->getScale(), 0.8f);
    // Scaled about its middle: the board's picture stays centred on the screen.
    EXPECT_NEAR(middleOnScreen(strip->boards[1]).x, 0.5f * win().width, 0.01f);
}

TEST_F(ChapterStripTest, ASecondFingerIsIgnoredWhileTheFirstSwipes) {
    unlockUpTo(9);
    levelLayer* strip = showChapters();
    dragBy(-100);
    // The last argument is the finger's id. Neither the movement nor the lift of finger 1 may
    // affect the strip, which must still be 100 away from chapter 1 where finger 0 left it.
    touch(engine::TouchPhase::BEGAN, engine::Vec2(300, 900), 1);
    touch(engine::TouchPhase::MOVED, engine::Vec2(100, 900), 1);
    touch(engine::TouchPhase::ENDED, engine::Vec2(100, 900), 1);
    frames(1);
    EXPECT_FLOAT_EQ(strip->getPositionX(), restingX(1) - 100);
    // 100 is less than half a page, so the strip returns to chapter 1.
    lift();
    frames(30);
    EXPECT_FLOAT_EQ(strip->getPositionX(), restingX(1));
}

TEST_F(ChapterStripTest, ALostTouchSettlesTheStripAndFreesItForTheNextOne) {
    levelLayer* strip = showChapters();
    dragBy(-300);
    // A cancelled touch has to settle the strip just as a lifted one does: 300 is past the halfway
    // mark of 230, so it goes on to chapter 1. If the strip still believed a finger was down, the
    // second drag would be ignored and chapter 2 not reached.
    engine::Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    frames(30);
    EXPECT_FLOAT_EQ(strip->getPositionX(), restingX(1));
    dragBy(-300);
    lift();
    frames(30);
    EXPECT_FLOAT_EQ(strip->getPositionX(), restingX(2));
}

TEST_F(ChapterStripTest, BackKeyReleaseAndBackButtonLeadToTheMainMenu) {
    levelLayer* strip = showChapters();
    backKey(true);
    frames(2);
    EXPECT_EQ(runningScreen(), "levelLayer");
    backKey(false);
    frames(1);
    EXPECT_EQ(runningScreen(), std::string("fade to ") + MENU);
    EXPECT_NEAR(fadeFramesTo(MENU), 30, 1);

    TearDown();
    SetUp();
    strip = showChapters();
    // The back button hangs under the parallax node and not under the strip. Its centre is half
    // its width from the left, so it touches the window's edge.
    ZoomButton* back = find<ZoomButton>(strip->parallax).front();
    EXPECT_NEAR(middleOnScreen(back).x, 0.5f * back->getContentSize().width, 0.01f);
    tap(middleOnScreen(back));
    EXPECT_EQ(runningScreen(), std::string("fade to ") + MENU);
}

TEST_F(ChapterStripTest, ListenersAtPriorityTenGoWithTheScreen) {
    levelLayer* strip = showChapters();
    // The references outlive the layer, so the listeners can still be asked about their
    // registration after the fade.
    engine::RefPtr<engine::EventListener> touches = strip->touchListener.get();
    engine::RefPtr<engine::EventListener> keys = strip->keyListener.get();
    EXPECT_EQ(touches->getFixedPriority(), 10);
    EXPECT_EQ(keys->getFixedPriority(), 10);
    backKey(false);
    fadeFramesTo(MENU);
    frames(1);
    EXPECT_FALSE(touches->isRegistered());
    EXPECT_FALSE(keys->isRegistered());
}

}  // namespace
