/*
 * Shows the screen that follows a passed level and checks its stars, scores, notices, buttons,
 * back key, interstitial and reports. The pass helper puts the level, score and progress into the
 * shared managers and then builds the screen, which takes everything from there. Tests find
 * sprites and buttons by the image they show, tap or wait, and read the new scene or the trace.
 * Tests with several cases tear the game down and set it up again between them, so that progress
 * and trace entries do not carry over.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Menu.h"
#include "engine/TextureCache.h"
#include "host/adTimeLayer.h"
#include "ui/PassLevelLayer.h"
#include "ui/ZoomButton.h"

namespace {

class PassLevelTest : public UiTest {
  protected:
    // The screen as the pass hand-over leaves things: the level passed with `score`.
    PassLevelLayer* pass(int level, int score) {
        GameManager* manager = GameManager::sharedGameManager();
        manager->currentLevel = level;
        manager->passScore = score;
        manager->finalLevelPassed = level == 48 ? 1 : 0;
        // The pass is recorded before the screen is built, because the screen shows the stored
        // best. Recording keeps the higher value, so 800 after 900 leaves 900.
        GameState::sharedGameState()->recordPass(level, score);
        show(PassLevelLayer::scene());
        return runningLayer<PassLevelLayer>("PassLevelLayer");
    }
    // The layer's sprites showing `file`.
    static std::vector<engine::Sprite*> spritesOf(engine::Node* layer, const char* file) {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (showsImage(sprite, file)) found.push_back(sprite);
        }
        return found;
    }
    // The big stars, left to right.
    static std::vector<engine::Sprite*> stars(engine::Node* layer) {
        // The order is simply that of the child list. The star test confirms that it runs from
        // left to right by checking each x.
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (showsImage(sprite, "yellowstarbig.png") || showsImage(sprite, "greystarbig.png"))
                found.push_back(sprite);
        }
        return found;
    }
    // Every button of the screen, with the menu it sits in.
    static std::vector<ZoomButton*> buttons(engine::Node* layer) {
        // Buttons are not children of the layer itself but of its menus, hence the two levels of
        // search.
        std::vector<ZoomButton*> found;
        for (engine::Node* child : layer->getChildren()) {
            if (!dynamic_cast<engine::Menu*>(child)) continue;
            for (engine::Node* item : child->getChildren()) {
                if (auto* button = dynamic_cast<ZoomButton*>(item)) found.push_back(button);
            }
        }
        return found;
    }
    // Gives null when no button shows the image, which is how a test proves that a button is
    // absent.
    static ZoomButton* buttonShowing(engine::Node* layer, const char* file) {
        for (ZoomButton* button : buttons(layer)) {
            auto* image = dynamic_cast<engine::Sprite*>(button->getNormalImage());
            if (showsImage(image, file)) return button;
        }
        return nullptr;
    }
    static std::string scoreShown(engine::Node* layer, const char* title) {
        std::vector<engine::Sprite*> found = spritesOf(layer, title);
        // The number is the only child of its title picture. With a missing or doubled title, or
        // any other count of children, the result is a question mark, so the comparison fails
        // readably instead of the test crashing.
        if (found.size() != 1 || found[0]->getChildren().size() != 1) return "?";
        auto* label = dynamic_cast<engine::Label*>(found[0]->getChildren()[0]);
        return label ? label->getString() : "?";
    }
    static void releaseBack() {
        backKey(true);
        backKey(false);
    }
    int codeAsked(int code) {
        // The comma after the number keeps code 3 from also counting entries for code 30.
        return tracedCount("host", "\"call\":\"geneAD\",\"code\":" + std::to_string(code) + ",");
    }
};

TEST_F(PassLevelTest, StarsEarnedByTheScorePopOneAfterAnother) {
    // The rows sit on both sides of the limits: 901 earns three stars but 900 only two, and 701
    // earns one but 700 none. A score above 1000 earns none either, and nor does the mark of an
    // open level.
    const struct {
        int score;
        int yellow;
    } cases[] = {{1000, 3},
                 {950, 3},
                 {901, 3},
                 {900, 2},
                 {850, 2},
                 {750, 1},
                 {701, 1},
                 {700, 0},
                 {0, 0},
                 {1001, 0},
                 {GameState::LEVEL_OPEN, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        TearDown();
        SetUp();
        std::vector<engine::Sprite*> big = stars(pass(2, c.score));
        ASSERT_EQ(big.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(big[i]->getTexture(), texture(i < c.yellow ? "yellowstarbig.png" : "greystarbig.png"));
            // Gives 192, 320 and 448, evenly spaced around the middle of the window.
            EXPECT_FLOAT_EQ(big[i]->getPositionX(), 640 * (0.3f + 0.2f * i));
            EXPECT_FLOAT_EQ(big[i]->getPositionY(), 0.67f * 960);
        }
        // Each earned star doubles 0.25 s after its delay of 1.0, 1.5 or 2.0 s and is back 0.25 s later.
        const float peaks[] = {1.25f, 1.75f, 2.25f};
        // The count starts at one frame instead of zero, so the first wait is 1.25 s less 1/60 s.
        // Later waits are the 0.5 s between two peaks.
        float elapsed = 1.0f / 60;
        for (float peak : peaks) {
            seconds(peak - elapsed);
            elapsed = peak;
            for (int i = 0; i < 3; ++i) {
                // At each peak only the star whose turn it is may be large, and only if it was
                // earned. With two yellow stars, the second is at double size at 1.75 s while the
                // first is already back and the third never grows.
                const bool popping = i < c.yellow && peaks[i] == peak;
                EXPECT_NEAR(big[i]->getScale(), popping ? 2.0f : 1.0f, 0.1f)
                    << "star " << i << " at " << peak;
            }
        }
        // The last pop ends at 2.5 s. This wait reaches 2.55 s, when every star must be at its
        // normal size again.
        seconds(0.3f);
        for (engine::Sprite* star : big) EXPECT_FLOAT_EQ(star->getScale(), 1.0f);
    }
}

// The best is the stored one after the pass: a pass of 800 on a level whose best was 900 shows both.
TEST_F(PassLevelTest, ShowsTheStoredBestAndThisScore) {
    // The old best has to be stored before the pass, so that the pass has something to lose
    // against.
    GameState::sharedGameState()->setScore(9, 900);
    PassLevelLayer* layer = pass(9, 800);
    EXPECT_EQ(scoreShown(layer, "best_score.png"), "900");
    EXPECT_EQ(scoreShown(layer, "cur_score.png"), "800");
    engine::Sprite* title = spritesOf(layer, "best_score.png")[0];
    EXPECT_EQ(title->getPosition(), engine::Vec2(320, 0.58f * 960));
    EXPECT_EQ(spritesOf(layer, "cur_score.png")[0]->getPosition(), engine::Vec2(320, 0.53f * 960));
    auto* label = dynamic_cast<engine::Label*>(title->getChildren()[0]);
    EXPECT_FLOAT_EQ(label->getFontSize(), 26);
    EXPECT_EQ(label->getColor(), engine::Color3B(229, 149, 90));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0, 0.5f));
    // The position is in the title's own coordinates: just past its right edge and at half its
    // height. Moving the title moves the number with it.
    EXPECT_EQ(label->getPosition(),
              engine::Vec2(1.1f * title->getContentSize().width, 0.5f * title->getContentSize().height));

    // With fresh progress, level 12 has no earlier best, so the score of this pass becomes the
    // best at once.
    TearDown();
    SetUp();
    EXPECT_EQ(scoreShown(pass(12, 950), "best_score.png"), "950");
}

// Level 47 is followed by level 48; level 48 is the end: a different notice, no "next", one column.
TEST_F(PassLevelTest, TheLastLevelsNoticesAndButtons) {
    PassLevelLayer* layer = pass(47, 930);
    EXPECT_EQ(spritesOf(layer, "congratulations.png").size(), 1u);
    EXPECT_TRUE(spritesOf(layer, "goodjob.png").empty());
    EXPECT_EQ(spritesOf(layer, "congratulations.png")[0]->getPosition(), engine::Vec2(320, 0.85f * 960));
    ASSERT_EQ(buttons(layer).size(), 3u);
    for (ZoomButton* button : buttons(layer)) EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
    EXPECT_EQ(
        tracedCount("host", "\"category\":\"Level: 47\",\"action\":\"succ\",\"name\":\"pass\",\"value\":930"),
        1);
    tap(engine::Vec2(0.7f * 640, 0.35f * 960));
    // The level number moves on with the tap itself, before the wait for the new scene, so the
    // scene being built already finds 48.
    EXPECT_EQ(GameManager::sharedGameManager()->currentLevel, 48);
    seconds(0.6f);
    EXPECT_EQ(tracedCount("level_start", "\"level\":48"), 1);

    TearDown();
    SetUp();
    layer = pass(48, 930);
    EXPECT_EQ(spritesOf(layer, "goodjob.png").size(), 1u);
    EXPECT_TRUE(spritesOf(layer, "congratulations.png").empty());
    // There is no level to go on to after 48, so the button is missing altogether, not merely
    // disabled.
    EXPECT_EQ(buttonShowing(layer, "next.png"), nullptr);
    ZoomButton* replay = buttonShowing(layer, "replay.png");
    ZoomButton* select = buttonShowing(layer, "selectlevel.png");
    ASSERT_NE(replay, nullptr);
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(replay->getParent(), select->getParent());
    EXPECT_EQ(replay->getParent()->getPosition(), engine::Vec2(320, 0.3f * 960));
    // The distance from the lower edge of replay to the upper edge of select. Buttons are drawn at
    // 0.8, so an edge lies 0.4 of the full height from the centre. For two buttons 100 high the
    // gap must be 25, which puts the centres 90 apart.
    const float gap = (replay->getPositionY() - 0.4f * replay->getContentSize().height) -
                      (select->getPositionY() + 0.4f * select->getContentSize().height);
    EXPECT_NEAR(gap, 0.25f * replay->getContentSize().height, 0.01f);
    // Positions are relative to the menu, so 0 means centred on the menu's own x of 320.
    EXPECT_EQ(replay->getPositionX(), 0);
    EXPECT_EQ(
        tracedCount("host",
                    "\"category\":\"Level: 48\",\"action\":\"failed\",\"name\":\"not pass\",\"value\":0"),
        1);
}

TEST_F(PassLevelTest, ButtonsLeadToTheNextLevelAReplayOrTheChapters) {
    // The taps go to fixed fractions of the window, which checks the layout as well as the effect.
    // Only next changes the level number, and only the two buttons that start a level play the
    // click.
    const struct {
        const char* name;
        engine::Vec2 at;
        int levelAfter;
        const char* screen;
        bool click;
    } cases[] = {{"next", {0.7f * 640, 0.35f * 960}, 13, "mainSceneLayer", true},
                 {"replay", {0.3f * 640, 0.35f * 960}, 12, "mainSceneLayer", true},
                 {"select", {0.5f * 640, 0.25f * 960}, 12, "chapterLayer", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        pass(12, 950);
        tap(c.at);
        seconds(0.6f);
        EXPECT_EQ(GameManager::sharedGameManager()->currentLevel, c.levelAfter);
        EXPECT_NE(runningLayer(c.screen), nullptr);
        EXPECT_EQ(tracedCount("sound", "audio/click.mp3"), c.click ? 1 : 0);
        // Turning one side into a string compares the text; two plain char pointers would be
        // compared by address.
        if (c.screen == std::string("mainSceneLayer")) {
            EXPECT_EQ(tracedCount("level_start", "\"level\":" + std::to_string(c.levelAfter)), 1);
        }
    }
}

// Releasing the back key leads to the main menu; once the screen is gone, the key is no longer its own.
TEST_F(PassLevelTest, BackKeyLeadsToTheMainMenu) {
    pass(3, 900);
    // Pressing alone must change nothing, so a frame passes with the key down before the release
    // is sent.
    backKey(true);
    frames(1);
    EXPECT_NE(runningLayer("PassLevelLayer"), nullptr);
    backKey(false);
    seconds(0.6f);
    engine::Node* menu = runningLayer("mainMenuLayer");
    ASSERT_NE(menu, nullptr);
    releaseBack();
    seconds(0.6f);
    // The same menu object must still be running. If the old screen still heard the key, the
    // second release would have brought up a new menu in its place.
    EXPECT_EQ(runningLayer("mainMenuLayer"), menu);
}

// From level 6 on an interstitial may follow, unless the pass was a skip; below level 6 a skip's mark stays.
TEST_F(PassLevelTest, InterstitialFromLevelSixUnlessSkipped) {
    // From level 6 on, a skip suppresses the question to the host and its mark is then cleared.
    // Below level 6 the host is not asked at all and the mark keeps its value, as the row for
    // level 3 shows.
    const struct {
        int level;
        int skipped;
        const char* answer3;
        bool asked;
        bool overlay;
        int skippedAfter;
    } cases[] = {{6, 0, "1", true, true, 0},    {6, 0, "0", true, false, 0},  {6, 1, "1", false, false, 0},
                 {30, 1, "1", false, false, 0}, {5, 0, "1", false, false, 0}, {3, 1, "1", false, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " skipped " << c.skipped);
        TearDown();
        SetUp();
        answer(std::string("geneAD.3 = ") + c.answer3);
        // The pass helper leaves this mark alone, so it has to be set before the screen is built
        // and reads it.
        GameManager::sharedGameManager()->levelSkipped = c.skipped;
        PassLevelLayer* layer = pass(c.level, 910);
        EXPECT_EQ(codeAsked(3), c.asked ? 1 : 0);
        adTimeLayer* overlay = nullptr;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* found = dynamic_cast<adTimeLayer*>(child)) overlay = found;
        }
        EXPECT_EQ(overlay != nullptr, c.overlay);
        if (overlay) {
            // The order of 100 draws the overlay above children of the screen that have a lower
            // one.
            EXPECT_EQ(overlay->getLocalZOrder(), 100);
        }
        EXPECT_EQ(GameManager::sharedGameManager()->levelSkipped, c.skippedAfter);
    }
}

// The banner request goes out before the pass report.
TEST_F(PassLevelTest, ReportsTheScreenThenThePass) {
    pass(8, 777);
    std::vector<std::string> calls = traced("host");
    // Both start at -1, meaning not found. The first check requires the banner, and the second
    // then also fails if the report is missing, since -1 cannot be greater than a valid index.
    int banner = -1, report = -1;
    for (int i = 0; i < static_cast<int>(calls.size()); ++i) {
        if (calls[i].find("\"code\":2,") != std::string::npos) banner = i;
        if (calls[i].find("\"category\":\"Level: 8\"") != std::string::npos) report = i;
    }
    ASSERT_GE(banner, 0);
    EXPECT_GT(report, banner);
    EXPECT_TRUE(GameManager::sharedGameManager()->menuMusicOn);
}

}  // namespace
