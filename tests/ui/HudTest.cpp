/*
 * Checks the in-game HUD: the falling score, the status line, and the hint, replay, home and skip
 * buttons. Score and status tests put the HUD in a bare scene with hudAlone(), while button tests
 * run the whole puzzle scene with play(). Both take the level from the shared GameManager, so it
 * is set before the scene is built. Results are read from the live nodes, from GameState and
 * GameManager, and from the trace, where level starts and host calls are counted. Host answers
 * have to be in place before the step that asks for them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Application.h"
#include "engine/GlyphCache.h"
#include "levels/mainSceneHint.h"
#include "scene/mainSceneLayer.h"
#include "ui/ZoomButton.h"
#include "ui/mainSceneHud.h"

namespace {

class HudTest : public UiTest {
  protected:
    // The HUD on a scene of its own, for the level given.
    mainSceneHud* hudAlone(int level) {
        GameManager::sharedGameManager()->currentLevel = level;
        engine::Scene* scene = engine::Scene::create();
        mainSceneHud* hud = mainSceneHud::create();
        scene->addChild(hud);
        show(scene);
        return hud;
    }
    // The puzzle scene of `level`, running.
    mainSceneLayer* play(int level) {
        GameManager::sharedGameManager()->currentLevel = level;
        show(mainSceneLayer::scene2());
        return level_();
    }
    // Fails the running level and waits for the retry to come up.
    mainSceneLayer* failAndRetry() {
        level_()->failedLevel(mainSceneLayer::FAILED_OUT_OF_WINDOW);
        // 2.1 s is long enough for the retry to replace the failed scene. Layer and HUD pointers
        // taken before this call belong to the old scene, so callers have to fetch them again.
        seconds(2.1f);
        return level_();
    }
    static mainSceneLayer* level_() { return runningLayer<mainSceneLayer>("mainSceneLayer"); }
    static mainSceneHud* hud() { return runningLayer<mainSceneHud>("mainSceneHud"); }
    // Counts the level_start entries in the trace, so a rebuilt level adds one even when it looks
    // the same as the last.
    int levelsBuilt() { return static_cast<int>(traced("level_start").size()); }
    int codeAsked(int code) {
        // The comma after the number closes the match: without it, code 8 would also count 80 to
        // 89.
        return tracedCount("host", "\"call\":\"geneAD\",\"code\":" + std::to_string(code) + ",");
    }

    // Where the HUD's buttons sit (their menus' positions), for a 640 x 960 window.
    static engine::Vec2 replayButton() {
        return engine::Vec2(640 - 0.5f * size("reset.png").width, 0.5f * size("reset.png").height);
    }
    static engine::Vec2 homeButton() {
        return engine::Vec2(0.5f * size("home.png").width, 0.5f * size("home.png").height);
    }
    static engine::Vec2 hintButton() { return engine::Vec2(640 - 0.5f * size("hint.png").width, 480); }
    static engine::Size size(const char* image) { return engine::Sprite::create(image)->getContentSize(); }
    // A spot in the level with nothing under it.
    static engine::Vec2 emptySpot() { return engine::Vec2(120, 560); }
};

TEST_F(HudTest, ScoreCountsDownFrom1000EveryQuarterSecond) {
    mainSceneHud* hud = hudAlone(7);
    EXPECT_EQ(hud->score, 1000);
    // The score loses four points a second: 25 s take 100 off 1000, the next 225 s take the
    // remaining 900, and the last 30 s show that it stops at 0 and does not go negative.
    seconds(25);
    EXPECT_EQ(hud->score, 900);
    EXPECT_EQ(hud->statusLabel->getString(), "BEST:0 LEVEL:7 SCORE:900");
    seconds(225);
    EXPECT_EQ(hud->score, 0);
    seconds(30);
    EXPECT_EQ(hud->score, 0);
    EXPECT_EQ(hud->statusLabel->getString(), "BEST:0 LEVEL:7 SCORE:0");
}

TEST_F(HudTest, StoppedFreezesTheScoreAndTheStatus) {
    mainSceneHud* hud = hudAlone(3);
    seconds(10);
    EXPECT_EQ(hud->score, 960);
    hud->stopped = true;
    seconds(10);
    EXPECT_EQ(hud->score, 960);
    EXPECT_EQ(hud->statusLabel->getString(), "BEST:0 LEVEL:3 SCORE:960");
}

// The stored best, read afresh on every step; an unlocked level never passed shows 0.
TEST_F(HudTest, StatusLineShowsBestLevelAndScore) {
    const struct {
        int stored;
        const char* shown;
    } cases[] = {{0, "BEST:0 LEVEL:7 SCORE:1000"},
                 {GameState::LEVEL_OPEN, "BEST:0 LEVEL:7 SCORE:1000"},
                 {850, "BEST:850 LEVEL:7 SCORE:1000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        GameState::sharedGameState()->setScore(7, c.stored);
        mainSceneHud* hud = hudAlone(7);
        engine::Label* status = hud->statusLabel;
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(status->getString(), c.shown);
        EXPECT_EQ(status->getFontFile(), "fonts/minijianhupo.ttf");
        EXPECT_FLOAT_EQ(status->getFontSize(), 24);
        EXPECT_EQ(status->getColor(), engine::Color3B(252, 122, 36));
        EXPECT_EQ(status->getAnchorPoint(), engine::Vec2(0, 0.5f));
        // The label's anchor is on its left edge, so centring it on x = 320 means starting half
        // its width to the left.
        EXPECT_FLOAT_EQ(status->getPositionX(), 320 - 0.5f * status->getContentSize().width);
        EXPECT_FLOAT_EQ(status->getPositionY(), homeButton().y);
        EXPECT_TRUE(status->isVisible());
        EXPECT_FALSE(hud->skipButton->isVisible());
    }
    // The HUD built for the last case is still running. Changing the stored best under it and
    // waiting one quarter-second step has to show both the new 640 and a score one lower.
    GameState::sharedGameState()->setScore(7, 640);
    mainSceneHud* hud = runningLayer<mainSceneHud>("mainSceneHud");
    seconds(0.25f);
    EXPECT_EQ(hud->statusLabel->getString(), "BEST:640 LEVEL:7 SCORE:999");
}

// The score line is redrawn four times a second from glyphs made when the HUD is built: no update
// rasterises text, in either language.
TEST_F(HudTest, ScoreUpdatesRasteriseNoText) {
    for (engine::LanguageType language : {engine::LanguageType::ENGLISH, engine::LanguageType::CHINESE}) {
        DeviceLanguage device(language);
        mainSceneHud* hud = hudAlone(7);
        engine::Label* status = hud->statusLabel;
        ASSERT_NE(status, nullptr);
        EXPECT_TRUE(status->usesGlyphCache());
        // Counted after the HUD is built and before the score moves. The ten seconds take the
        // score from 1000 to 960, which passes through all ten digits, so a digit missing from the
        // cache would raise the count.
        const size_t glyphsMade = engine::GlyphCache::getInstance()->size();
        const std::string before = status->getString();
        seconds(10);
        EXPECT_NE(status->getString(), before);
        EXPECT_EQ(status->getTexture(), nullptr);
        EXPECT_EQ(engine::GlyphCache::getInstance()->size(), glyphsMade);
    }
}

// In Chinese the words are a picture and only the numbers are labels; the score label is the one refreshed.
TEST_F(HudTest, ChineseStatusIsAPictureWithThreeNumbers) {
    DeviceLanguage device(engine::LanguageType::CHINESE);
    GameState::sharedGameState()->setScore(5, 920);
    mainSceneHud* hud = hudAlone(5);
    ASSERT_NE(hud->statusSprite, nullptr);
    const engine::Size picture = hud->statusSprite->getContentSize();
    EXPECT_FLOAT_EQ(hud->statusSprite->getPositionX(), 320 - 0.08f * picture.width);
    const std::vector<engine::Node*> numbers = hud->statusSprite->getChildren();
    ASSERT_EQ(numbers.size(), 3u);
    // The children come in the order best, level, score. Their places are fractions of the
    // picture's width, and 1.1 puts the score past its right edge.
    const struct {
        const char* text;
        float x;
    } expected[] = {{"920", 0.3f}, {"5", 0.6f}, {"1000", 1.1f}};
    for (int i = 0; i < 3; ++i) {
        auto* label = dynamic_cast<engine::Label*>(numbers[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), expected[i].text);
        EXPECT_FLOAT_EQ(label->getPositionX(), expected[i].x * picture.width);
        EXPECT_FLOAT_EQ(label->getPositionY(), 0.5f * picture.height);
        EXPECT_EQ(label->getColor(), engine::Color3B(229, 149, 90));
    }
    EXPECT_EQ(hud->statusLabel, numbers[2]);
    seconds(1);
    EXPECT_EQ(hud->statusLabel->getString(), "996");
    EXPECT_EQ(dynamic_cast<engine::Label*>(numbers[0])->getString(), "920");
}

// A level file plays as level 0: the Chinese picture's level number stays empty, as the English line
// leaves out LEVEL.
TEST_F(HudTest, ChineseStatusOfALevelFileShowsNoLevelNumber) {
    DeviceLanguage device(engine::LanguageType::CHINESE);
    // The test writes no file here: the HUD is shown without a puzzle layer, so the path and level
    // 0 are enough.
    GameManager::sharedGameManager()->levelFile = dir().file("mine.level");
    mainSceneHud* hud = hudAlone(0);
    ASSERT_NE(hud->statusSprite, nullptr);
    const std::vector<engine::Node*> numbers = hud->statusSprite->getChildren();
    ASSERT_EQ(numbers.size(), 3u);
    EXPECT_EQ(dynamic_cast<engine::Label*>(numbers[1])->getString(), "");
    EXPECT_EQ(dynamic_cast<engine::Label*>(numbers[2])->getString(), "1000");
}

TEST_F(HudTest, HintButtonShowsAndHidesTheHints) {
    mainSceneLayer* layer = play(2);
    ASSERT_NE(layer->hint, nullptr);
    EXPECT_FALSE(layer->hint->isVisible());
    tap(hintButton());
    EXPECT_TRUE(layer->hint->isVisible());
    tap(hintButton());
    EXPECT_FALSE(layer->hint->isVisible());
}

TEST_F(HudTest, ReplayPressedTwiceQuicklyRestartsTheLevelOnce) {
    mainSceneLayer* first = play(1);
    EXPECT_EQ(levelsBuilt(), 1);
    // The first tap ends the level, so the second must be ignored while the scene change is under
    // way: the count ends at 2, where a second restart would make it 3. After the wait, `first` is
    // compared as an address and no longer read through.
    tap(replayButton());
    tap(replayButton());
    EXPECT_TRUE(first->levelOver);
    seconds(0.6f);
    EXPECT_EQ(levelsBuilt(), 2);
    ASSERT_NE(level_(), nullptr);
    EXPECT_NE(level_(), first);
    EXPECT_EQ(GameManager::sharedGameManager()->currentLevel, 1);
}

TEST_F(HudTest, HomeLeavesForTheMainMenuWithoutEndingTheLevel) {
    mainSceneLayer* layer = play(1);
    tap(homeButton());
    EXPECT_FALSE(layer->levelOver);
    seconds(0.6f);
    EXPECT_NE(runningLayer("mainMenuLayer"), nullptr);
}

// Once the level is passed or failed, replay and home do nothing: the outcome's own scene change comes.
TEST_F(HudTest, ReplayAndHomeAreIgnoredAfterTheOutcome) {
    for (bool passed : {false, true}) {
        for (bool replay : {false, true}) {
            SCOPED_TRACE(std::string(passed ? "passed, " : "failed, ") + (replay ? "replay" : "home"));
            // Starts a fresh game for the next case. GoogleTest calls SetUp() before the body and
            // TearDown() after it, so this order inside the loop keeps the pairs matched, and the
            // level count starts from zero again.
            TearDown();
            SetUp();
            mainSceneLayer* layer = play(1);
            if (passed) {
                layer->passLevel(layer->roles[0], nullptr);
            } else {
                layer->failedLevel(mainSceneLayer::FAILED_ON_SPIKE);
            }
            tap(replay ? replayButton() : homeButton());
            seconds(3);
            EXPECT_EQ(runningLayer("mainMenuLayer"), nullptr);
            // A failure builds the level a second time for the retry; a pass leads to
            // PassLevelLayer with no rebuild. The 3 s waited cover the 2.1 s that a retry is given
            // elsewhere.
            EXPECT_EQ(levelsBuilt(), passed ? 1 : 2);
            EXPECT_EQ(runningLayer("PassLevelLayer") != nullptr, passed);
        }
    }
}

// The skip is offered only by the scene built for the retry after a failure, and only when the host has a
// rewarded video ready.
TEST_F(HudTest, SkipShowsOnlyOnARetryWithAVideoReady) {
    const struct {
        const char* answer8;
        bool shown;
    } cases[] = {{"1", true}, {"0", false}, {"2", false}, {"-1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer8);
        TearDown();
        SetUp();
        answer(std::string("geneAD.8 = ") + c.answer8);
        play(1);
        EXPECT_FALSE(hud()->skipButton->isVisible());
        EXPECT_TRUE(hud()->statusLabel->isVisible());
        // The host is not asked on a first try. After one failure it is asked once, and if the
        // skip button is shown it takes the status line's place, so exactly one of the two is
        // visible.
        EXPECT_EQ(codeAsked(8), 0);
        failAndRetry();
        EXPECT_EQ(codeAsked(8), 1);
        EXPECT_EQ(hud()->skipButton->isVisible(), c.shown);
        EXPECT_EQ(hud()->statusLabel->isVisible(), !c.shown);
        EXPECT_FALSE(GameManager::sharedGameManager()->retryAfterFailure);
    }
}

TEST_F(HudTest, FirstTouchOnTheLevelHidesTheSkip) {
    answer("geneAD.8 = 1");
    play(1);
    failAndRetry();
    mainSceneHud* retryHud = hud();
    ASSERT_TRUE(retryHud->skipButton->isVisible());
    // The touch is sent in two phases so that the checks run while the finger is still down: the
    // press itself hides the skip, not the release.
    touch(engine::TouchPhase::BEGAN, emptySpot());
    EXPECT_FALSE(retryHud->skipButton->isVisible());
    EXPECT_TRUE(retryHud->statusLabel->isVisible());
    touch(engine::TouchPhase::ENDED, emptySpot());
}

// A video watched 30 s after the skip was pressed passes the level with the score shown then.
TEST_F(HudTest, WatchedVideoPassesTheLevelWithTheScoreShown) {
    // The second answer reads as 299 times 0 and then 3. Spread over the 30 s measured below,
    // those 300 asks come one every 0.1 s.
    answer("geneAD.8 = 1\ngeneAD.9 = 0*299, 3");
    play(4);
    mainSceneLayer* retry = failAndRetry();
    mainSceneHud* retryHud = hud();
    const int scoreAtPress = retryHud->score;
    ZoomButton* skip = retryHud->skipButton;
    tap(middleOnScreen(skip));
    EXPECT_EQ(tracedCount("host", "\"name\":\"game skip\",\"value\":4"), 1);
    int waited = 0;
    // The skip button disappearing marks the pass. The 40 s limit ends the loop if that never
    // happens, and the check after it then fails.
    while (skip->isVisible() && waited < 40 * 60) {
        frames(1);
        ++waited;
    }
    // Six frames are 0.1 s, the time between two asks. At four points a second, 30 s cost 120
    // points, give or take one step.
    EXPECT_NEAR(waited, 30 * 60, 6);
    const int shown = retryHud->score;
    EXPECT_NEAR(shown, scoreAtPress - 120, 1);
    GameManager* manager = GameManager::sharedGameManager();
    EXPECT_EQ(manager->levelSkipped, 1);
    EXPECT_EQ(manager->passScore, shown);
    EXPECT_EQ(GameState::sharedGameState()->getScore(4), shown);
    EXPECT_EQ(GameState::sharedGameState()->getScore(5), GameState::LEVEL_OPEN);
    // The level is over: a fall during the fade does not turn the pass into a retry.
    EXPECT_TRUE(retry->levelOver);
    retry->failedLevel(mainSceneLayer::FAILED_OUT_OF_WINDOW);
    seconds(3);
    EXPECT_NE(runningLayer("PassLevelLayer"), nullptr);
    EXPECT_EQ(manager->levelSkipped, 1);  // below level 6 the mark stays
}

TEST_F(HudTest, VideoNotWatchedLeavesTheLevelRunning) {
    for (const char* verdict : {"2", "-1"}) {
        SCOPED_TRACE(verdict);
        TearDown();
        SetUp();
        answer(std::string("geneAD.8 = 1\ngeneAD.9 = 1*10, ") + verdict);
        play(1);
        mainSceneLayer* retry = failAndRetry();
        tap(middleOnScreen(hud()->skipButton));
        seconds(3);
        EXPECT_EQ(level_(), retry);
        EXPECT_FALSE(retry->levelOver);
        EXPECT_TRUE(hud()->skipButton->isVisible());
        EXPECT_EQ(GameManager::sharedGameManager()->levelSkipped, 0);
        // Ten answers of 1 and then the verdict make 11 asks. The 3 s leave time for more, so the
        // count also shows that asking stops with the verdict.
        EXPECT_EQ(codeAsked(9), 11);
    }
}

}  // namespace
