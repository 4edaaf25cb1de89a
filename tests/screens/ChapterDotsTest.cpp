/*
 * Tests the row of six dots below the chapter strip, which can be tapped or slid along. A tap on a
 * dot pages the strip to that chapter at a speed that depends on the distance. A sliding finger
 * changes only the highlighted chapter, and the strip itself moves after the release. Positions
 * are compared with restingX(), and durations are counted in frames at 60 a second.
 */
#include "ScreenFixture.h"
#include "ui/levelLayer.h"

namespace {

class ChapterDotsTest : public ScreenTest {
  protected:
    levelLayer* showChapters() { return strip_ = show<levelLayer>(levelLayer::scene()); }
    // The strip moves left for later chapters, so chapter 0 rests at 0 and chapter 2 at minus two
    // page steps.
    static float restingX(int chapter) { return -levelLayer::PAGE_STEP * chapter; }
    // The tap's release starts the paging: its frame is the paging's first.
    void tapDot(int chapter) { tap(middleOnScreen(strip_->bigDots[chapter])); }

    levelLayer* strip_ = nullptr;
};

TEST_F(ChapterDotsTest, TheSixDotsAreCentredAtATenthOfTheHeight) {
    levelLayer* strip = showChapters();
    const float d = strip->bigDots[0]->getContentSize().width;
    for (int c = 0; c < levelLayer::CHAPTER_COUNT; ++c) {
        engine::Vec2 at = middleOnScreen(strip->bigDots[c]);
        // Centres are 1.5 dot widths apart, and 2.5 is the middle of the indices 0 to 5. Dot 0
        // therefore lies 3.75 widths left of the window's centre and dot 5 as far to the right.
        EXPECT_NEAR(at.x, 0.5f * win().width + (c - 2.5f) * 1.5f * d, 0.01f);
        EXPECT_NEAR(at.y, 0.1f * win().height, 0.01f);
        EXPECT_NEAR(middleOnScreen(strip->smallDots[c]).x, at.x, 0.01f);
    }
}

TEST_F(ChapterDotsTest, ATapPagesHalfASecondAChapterAtMostTwoSeconds) {
    struct Case {
        int tapped;
        float seconds;
    };
    // Half a second for each chapter crossed: three chapters take 1.5 s, four reach the limit of 2
    // s and five stay at it.
    for (Case c : {Case{1, 0.5f}, Case{3, 1.5f}, Case{4, 2.0f}, Case{5, 2.0f}}) {
        SCOPED_TRACE(c.tapped);
        TearDown();
        SetUp();
        showChapters();
        const int pagingFrames = int(c.seconds * 60 + 0.5f);
        tapDot(c.tapped);
        EXPECT_EQ(strip_->currentChapter(), c.tapped);
        // The tap has used up the first paging frame. For three chapters that is 90 frames in all,
        // so 44 more make 45 and the strip must be exactly halfway.
        frames(pagingFrames / 2 - 1);
        EXPECT_NEAR(strip_->getPositionX(), 0.5f * restingX(c.tapped), 0.01f);
        // Exact equality is intended: the last step has to land on the resting position itself,
        // not just near it.
        int rest =
            pagingFrames / 2 + framesUntil([&] { return strip_->getPositionX() == restingX(c.tapped); }, 300);
        EXPECT_EQ(rest, pagingFrames);
    }
}

TEST_F(ChapterDotsTest, TappingTheCurrentChapterKeepsTheStripWhereItIs) {
    showChapters();
    tapDot(0);
    EXPECT_FLOAT_EQ(strip_->getPositionX(), 0);
    EXPECT_EQ(strip_->currentChapter(), 0);
}

TEST_F(ChapterDotsTest, SlidingAlongTheDotsHighlightsEachChapterAndPagesOnRelease) {
    levelLayer* strip = showChapters();
    const engine::Rect& area = strip->dotsRect;
    // Down at the left end of the sliding area, left of dot 0's button.
    engine::Vec2 finger(area.getMinX() + 4, 0.1f * win().height);
    touch(engine::TouchPhase::BEGAN, finger);
    EXPECT_TRUE(strip->scrubbing);

    std::vector<int> highlighted{strip->currentChapter()};
    // The finger advances in steps of 6, small enough to meet each dot, and ends beyond the right
    // edge. The list grows only when the highlight changes, so it records the order without
    // repeats, while the strip must stay at 0 throughout.
    for (; finger.x < area.getMaxX() + 20; finger.x += 6) {
        touch(engine::TouchPhase::MOVED, finger);
        frames(1);
        if (strip->currentChapter() != highlighted.back()) highlighted.push_back(strip->currentChapter());
        ASSERT_FLOAT_EQ(strip->getPositionX(), 0);
    }
    EXPECT_EQ(highlighted, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    touch(engine::TouchPhase::ENDED, finger);
    EXPECT_FALSE(strip->scrubbing);
    EXPECT_EQ(strip->currentChapter(), 5);
    // From chapter 0 to 5: the longest paging, 2 s.
    int paged = 1 + framesUntil([&] { return strip->getPositionX() == restingX(5); }, 300);
    EXPECT_NEAR(paged, 120, 1);
}

TEST_F(ChapterDotsTest, EachDotTakesTheFingerFromItsLeftEdge) {
    levelLayer* strip = showChapters();
    const engine::Rect& area = strip->dotsRect;
    const float d = strip->bigDots[0]->getContentSize().width;
    const float y = area.getMidY();
    struct Case {
        float x;
        int chapter;
    };
    // The left edge of dot c lies (0.5 + 1.5c) dot widths into the area: 2.0 for dot 1, 3.5 for
    // dot 2, 8.0 for dot 5. The order of the steps matters, because between the area's left end
    // and dot 0 the highlight keeps its last value. That gives 0 in the first step and 5 in the
    // last, whereas left of the whole area it goes back to 0.
    const Case path[] = {
        {area.getMinX() + 0.5f * d - 0.5f, 0},  // left of dot 0 the highlight stays where it was
        {area.getMinX() + 2.0f * d, 1},
        {area.getMinX() + 3.5f * d - 0.5f, 1},
        {area.getMinX() + 6.5f * d, 4},
        {area.getMaxX() + 40, 5},
        {area.getMinX() - 40, 0},
        {area.getMinX() + 8.0f * d, 5},
        {area.getMinX() + 0.2f * d, 5},
    };
    touch(engine::TouchPhase::BEGAN, engine::Vec2(area.getMinX() + 2, y));
    for (const Case& step : path) {
        SCOPED_TRACE(step.x);
        touch(engine::TouchPhase::MOVED, engine::Vec2(step.x, y));
        EXPECT_EQ(strip->targetChapter, step.chapter);
        EXPECT_EQ(strip->currentChapter(), step.chapter);
    }
}

}  // namespace
