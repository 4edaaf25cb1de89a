/*
 * Tests the level buttons on the chapter boards: their look for a given score, their places, the
 * chapter titles and what a press does. Scores are written to the game state before the screen is
 * built, and the buttons are then looked up by level number. A press is judged by the current
 * level in the game manager and by the screen that follows.
 */
#include "ScreenFixture.h"
#include "ui/levelLayer.h"

namespace {

class LevelButtonsTest : public ScreenTest {
  protected:
    levelLayer* showChapters() { return show<levelLayer>(levelLayer::scene()); }
    // Boards hold eight levels each, so level 13 is looked up on board (13 - 1) / 8 = 1 and there
    // by its tag. The level must lie between 1 and 48, or the index leaves the six boards.
    static ZoomButton* buttonOf(levelLayer* strip, int level) {
        levelBoardLayer* board = strip->boards[(level - 1) / 8];
        for (ZoomButton* button : find<ZoomButton>(board))
            if (button->getTag() == level) return button;
        return nullptr;
    }
    // The lock drawn over a button, if any.
    static engine::Sprite* lockOver(ZoomButton* button) {
        // The lock is not a child of the button. It is searched for two levels up and matched by
        // position against the button's parent, the node that carries the button's place on the
        // board.
        for (engine::Sprite* sprite : find<engine::Sprite>(button->getParent()->getParent())) {
            if (showsImage(sprite, "lock.png") &&
                sprite->getPosition().distance(button->getParent()->getPosition()) < 0.01f)
                return sprite;
        }
        return nullptr;
    }
    static int starsShown(const ZoomButton* button, const char* image) {
        int count = 0;
        // Adds one for each star that is both visible and showing the given picture; hidden stars
        // count for neither colour.
        for (const engine::Sprite* star : button->stars)
            count += star->isVisible() && showsImage(star, image);
        return count;
    }
};

TEST_F(LevelButtonsTest, EachButtonShowsItsLockOrItsNumberAndStars) {
    struct Case {
        int score;
        bool locked;
        int yellow;
    };
    // Row i is the score of level i + 1. A score of 700 earns no star but leaves the level
    // unlocked, as the open mark does, whereas 0 means locked.
    const Case cases[] = {
        {950, false, 3}, {901, false, 3}, {850, false, 2},
        {750, false, 1}, {700, false, 0}, {GameState::LEVEL_OPEN, false, 0},
        {0, true, 0},
    };
    for (int i = 0; i < int(std::size(cases)); ++i)
        GameState::sharedGameState()->setScore(i + 1, cases[i].score);
    levelLayer* strip = showChapters();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.score);
        ZoomButton* button = buttonOf(strip, i + 1);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), !c.locked);
        EXPECT_EQ(button->mainLabel->isVisible(), !c.locked);
        // The number is set on locked buttons too; it is merely hidden there.
        EXPECT_EQ(button->mainLabel->getString(), std::to_string(i + 1));
        EXPECT_EQ(starsShown(button, "yellowstar.png"), c.yellow);
        // An unlocked button fills up with grey to three stars, so two yellow ones leave one grey.
        // A locked button shows no star at all.
        EXPECT_EQ(starsShown(button, "greystar.png"), c.locked ? 0 : 3 - c.yellow);
        engine::Sprite* lock = lockOver(button);
        EXPECT_EQ(lock != nullptr, c.locked);
        if (lock) {
            EXPECT_FLOAT_EQ(lock->getScale(), 0.5f);
            EXPECT_EQ(lock->getColor(), engine::Color3B(200, 200, 200));
        } else {
            EXPECT_EQ(button->mainLabel->getColor(), engine::Color3B(252, 122, 36));
        }
    }
}

TEST_F(LevelButtonsTest, ButtonsSitInRowsOfThreeTwoAndThreeOnEveryBoard) {
    levelLayer* strip = showChapters();
    for (int chapter = 0; chapter < levelLayer::CHAPTER_COUNT; ++chapter) {
        SCOPED_TRACE(chapter);
        std::vector<engine::Vec2> at;
        for (int k = 0; k < 8; ++k)
            at.push_back(buttonOf(strip, 8 * chapter + k + 1)->getParent()->getPosition());
        // Board 420 x 560 and buttons 96 x 104: 33 across and 31.2 down between them.
        const float x0 = 320 - 210 + 33 + 48, y0 = 480 + 280 - 31.2f - 52, s = 129, t = 135.2f;
        const engine::Vec2 expected[8] = {{x0, y0},
                                          {x0 + s, y0},
                                          {x0 + 2 * s, y0},
                                          {x0 + 0.5f * s, y0 - t},
                                          {x0 + 1.5f * s, y0 - t},
                                          {x0, y0 - 2 * t},
                                          {x0 + s, y0 - 2 * t},
                                          {x0 + 2 * s, y0 - 2 * t}};
        for (int k = 0; k < 8; ++k) {
            EXPECT_NEAR(at[k].x, expected[k].x, 0.01f) << k;
            EXPECT_NEAR(at[k].y, expected[k].y, 0.01f) << k;
        }
        engine::Label* title =
            labelWithText(strip->boards[chapter], "CHAPTER " + std::to_string(chapter + 1));
        ASSERT_NE(title, nullptr);
        // The title stands 0.36 of the board's height below its centre, at 480 - 201.6 = 278.4,
        // which is under the last row of buttons.
        EXPECT_NEAR(title->getPositionY(), 480 - 0.36f * 560, 0.01f);
    }
}

TEST_F(LevelButtonsTest, ChineseTitlesAreANumberOnThePlate) {
    language.setCurrentLanguage(engine::LanguageType::CHINESE);
    levelLayer* strip = showChapters();
    for (int chapter = 0; chapter < levelLayer::CHAPTER_COUNT; ++chapter) {
        SCOPED_TRACE(chapter);
        levelBoardLayer* board = strip->boards[chapter];
        // The English title must be absent, so that the two kinds of title do not appear together.
        EXPECT_EQ(labelWithText(board, "CHAPTER " + std::to_string(chapter + 1)), nullptr);
        std::vector<engine::Sprite*> plates;
        for (engine::Sprite* sprite : find<engine::Sprite>(board))
            if (showsImage(sprite, "chapter_num-cn.png")) plates.push_back(sprite);
        ASSERT_EQ(plates.size(), 1u);
        EXPECT_NEAR(plates[0]->getPositionY(), 480 - 0.36f * 560, 0.01f);
        engine::Label* number = labelWithText(plates[0], std::to_string(chapter + 1));
        ASSERT_NE(number, nullptr);
        // The position is relative to the plate that holds the number, not to the board.
        EXPECT_EQ(number->getPosition(), engine::Vec2(110, 30));
    }
}

TEST_F(LevelButtonsTest, AnUnlockedLevelStartsALockedOneIgnoresThePress) {
    GameState::sharedGameState()->setScore(2, 820);
    GameState::sharedGameState()->setScore(3, GameState::LEVEL_OPEN);
    levelLayer* strip = showChapters();

    tap(middleOnScreen(buttonOf(strip, 4)));
    // 40 frames are more than the fade of about 30 needs, so a change of screen started by mistake
    // would have shown by now.
    frames(40);
    EXPECT_EQ(runningScreen(), "levelLayer");
    EXPECT_EQ(GameManager::sharedGameManager()->currentLevel, 0);
    EXPECT_FLOAT_EQ(strip->getPositionX(), 0);

    tap(middleOnScreen(buttonOf(strip, 3)));
    EXPECT_EQ(GameManager::sharedGameManager()->currentLevel, 3);
    EXPECT_EQ(runningScreen(), std::string("fade to ") + PUZZLE);
    EXPECT_NEAR(fadeFramesTo(PUZZLE), 30, 2);
}

TEST_F(LevelButtonsTest, ButtonsOfTheChapterShownAfterPagingStartTheirLevel) {
    // Level 20 is the highest unlocked, and (20 - 1) / 8 = 2, so the strip opens on the third
    // chapter.
    for (int level = 1; level <= 20; ++level) GameState::sharedGameState()->setScore(level, 900);
    levelLayer* strip = showChapters();
    ASSERT_EQ(strip->currentChapter(), 2);
    tap(middleOnScreen(strip->bigDots[1]));
    // Paging by one chapter takes 30 frames, so the strip is at rest before the next tap.
    frames(40);
    // Level 13 is drawn where level 21 was: its board now stands in the middle.
    tap(middleOnScreen(buttonOf(strip, 13)));
    EXPECT_EQ(GameManager::sharedGameManager()->currentLevel, 13);
}

}  // namespace
