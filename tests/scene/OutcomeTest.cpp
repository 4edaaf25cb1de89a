#include <algorithm>

#include "SceneFixture.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/TransitionFade.h"
#include "scene/StateWriter.h"
#include "ui/mainSceneHud.h"

namespace {

using engine::Vec2;

const Vec2 ANCHOR(320, 828);
const Vec2 HERO(320, 700);
const Vec2 GOAL(320, 300);

long frameOf(const std::string& line) {
    size_t at = line.find("\"frame\":");
    return at == std::string::npos ? -1 : std::stol(line.substr(at + 8));
}

class OutcomeTest : public SceneTest {
  protected:
    // The hero hangs over the goal; `extra` places the rest.
    ScriptedLevel* overTheGoal(std::function<void(ScriptedLevel&)> extra, bool withHud = false) {
        return play(
            [this, extra](ScriptedLevel& level) {
                anchor = level.addSteady(ANCHOR, 6);
                hero = level.addRole(HERO);
                level.createRope(ANCHOR, anchor, hero);
                level.addDestination(GOAL);
                if (extra) extra(level);
            },
            withHud);
    }

    void cutTheRope() {
        frames(1);
        swipe(Vec2(280, 760), Vec2(360, 760), 4);
    }

    // Frames until `done` holds, at most `limit`.
    bool runUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    std::vector<std::string> soundsOf(const std::string& file) const {
        std::vector<std::string> lines = traced("sound");
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.find(file) == std::string::npos; }),
                    lines.end());
        return lines;
    }

    Box2DSprite* anchor = nullptr;
    Box2DSprite* hero = nullptr;
};

// Each reward counts once, however many contacts it had since the last frame and however many other
// bodies a frame deals with; taking the last one opens the goal at once.
TEST_F(OutcomeTest, EveryRewardCountsOnceAndTheLastOpensTheGoal) {
    struct Case {
        const char* what;
        Vec2 hero;
        int rewards;
        int pairsAtLeast;
    };
    // A hero let go beside its anchor swings through the reward under it several times while the world
    // settles; seven rewards stacked where a hero hangs are all touched in the same step.
    // The chain of 20 segments is 192 long: the rewards lie where it hangs the hero under the anchor.
    const Vec2 anchorAt(320, 700);
    const Vec2 rewardAt = anchorAt - Vec2(0, 192);
    const Case cases[] = {{"one reward met on every swing", anchorAt + Vec2(192, 0), 1, 2},
                          {"seven rewards in one frame", rewardAt, 7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedLevel* level = play([&](ScriptedLevel& l) {
            anchor = l.addSteady(anchorAt, 6);
            hero = l.addRole(c.hero);
            l.createRope(anchorAt, anchor, hero);
            for (int i = 0; i < c.rewards; ++i) l.addReward(rewardAt);
            l.addDestination(Vec2(320, 150));
        });
        int rewardPairs = 0;
        for (int i = 0; i < level->contactListener->pairCount; ++i) {
            for (b2Fixture* f :
                 {level->contactListener->pairs[i].fixtureA, level->contactListener->pairs[i].fixtureB}) {
                Box2DSprite* s = Box2DSprite::fromBody(f->GetBody());
                if (s && s->kind() == Kind::REWARD) ++rewardPairs;
            }
        }
        ASSERT_GE(rewardPairs, c.pairsAtLeast);
        EXPECT_EQ(isBodyCollidingWithObjectType(hero->body, Kind::REWARD), c.rewards == 7);
        EXPECT_FALSE(isBodyCollidingWithObjectType(hero->body, Kind::SPIKE));
        frames(1);
        EXPECT_EQ(level->rewardsPlaced, c.rewards);
        EXPECT_EQ(level->rewardsCollected, c.rewards);
        EXPECT_TRUE(level->goalOpened);
        EXPECT_TRUE(spritesOfKind(level, Kind::REWARD).empty());
        ASSERT_NE(level->flowerEffect, nullptr);
        EXPECT_EQ(level->flowerEffect->getPosition(), rewardAt);
        frames(31);
        EXPECT_EQ(level->getChildByTag(Kind::REWARD), nullptr) << "taken rewards shrink away in 0.5 s";
    }
}

// Taking the last reward plays the star and the opening in the same frame and raises the window by one
// and a half of its height over a second.
TEST_F(OutcomeTest, GoalWindowRisesWhenTheLastRewardIsTaken) {
    ScriptedLevel* level = overTheGoal([](ScriptedLevel& l) {
        l.addReward(Vec2(320, 600));
        l.addReward(Vec2(330, 500));
    });
    const Vec2 closed(GOAL.x, GOAL.y - 0.19f * level->destination->getContentSize().height);
    EXPECT_EQ(level->goalWindow->getPosition(), closed);
    cutTheRope();
    ASSERT_TRUE(runUntil([&] { return level->goalOpened; }));
    EXPECT_EQ(level->rewardsCollected, 2);
    ASSERT_EQ(soundsOf("audio/open.mp3").size(), 1u);
    EXPECT_EQ(frameOf(soundsOf("audio/open.mp3")[0]), frameOf(soundsOf("audio/star.mp3").back()));
    EXPECT_EQ(level->goalWindow->getLocalZOrder(), 8);
    seconds(1.0f);
    EXPECT_NEAR(level->goalWindow->getPositionY(),
                closed.y + 1.5f * level->goalWindow->getContentSize().height, 1e-3);
}

// Entering the goal with every reward taken passes the level once and stops the score; the hand-over keeps
// the better score, unlocks the next level and tells the level-complete screen about the last level.
TEST_F(OutcomeTest, PassHandsOverTheProgress) {
    struct Case {
        int level;
        int best;
        int score;
        int stored;
        int nextBefore;
        int nextAfter;
        int finalLevelPassed;
    };
    const int OPEN = GameState::LEVEL_OPEN;
    const int AT_PASS = -1;  // the HUD's score when the hero entered the goal
    const Case cases[] = {
        {12, OPEN, 950, AT_PASS, 0, OPEN, 0},  // first pass unlocks the next level
        {12, 960, 950, 960, 800, 800, 0},      // a worse score keeps the best and the next level's
        {5, OPEN, 0, OPEN, 0, OPEN, 0},        // a score of 0 beats nothing but still unlocks
        {48, OPEN, 700, AT_PASS, 0, 0, 1},     // the last level unlocks nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " score " << c.score);
        GameManager::sharedGameManager()->currentLevel = c.level;
        GameState* state = GameState::sharedGameState();
        state->setScore(c.level, c.best);
        if (c.level < 48) state->setScore(c.level + 1, c.nextBefore);
        ScriptedLevel* level = overTheGoal([](ScriptedLevel& l) { l.addReward(Vec2(320, 600)); }, true);
        ASSERT_NE(level->hud, nullptr);
        cutTheRope();
        level->hud->score = c.score;
        ASSERT_TRUE(runUntil([&] { return level->levelOver; }));
        EXPECT_EQ(level->outcome, mainSceneLayer::Outcome::Passed);
        EXPECT_TRUE(level->hud->stopped);
        const int atPass = level->hud->score;
        EXPECT_LE(atPass, c.score);
        EXPECT_GE(atPass, c.score - 12) << "the countdown ran while the hero fell";
        const int stored = c.stored == AT_PASS ? atPass : c.stored;
        EXPECT_EQ(hero->getLocalZOrder(), 6) << "behind the background, seen through the opening";
        EXPECT_EQ(soundsOf("audio/pass.mp3").size(), 1u);
        seconds(2.1f);
        EXPECT_EQ(traced("pass").size(), 1u);
        GameManager* manager = GameManager::sharedGameManager();
        EXPECT_EQ(manager->finalLevelPassed, c.finalLevelPassed);
        EXPECT_EQ(level->hud->score, atPass) << "stopped at the pass";
        EXPECT_EQ(manager->passScore, atPass);
        EXPECT_EQ(state->getScore(c.level), stored);
        if (c.level < 48) {
            EXPECT_EQ(state->getScore(c.level + 1), c.nextAfter);
        }
        GameState::sharedGameState()->reload();
        EXPECT_EQ(state->getScore(c.level), stored) << "stored in the progress file";
        seconds(0.6f);
        EXPECT_EQ(findPuzzleLayer(engine::Director::getInstance()->getRunningScene()), nullptr)
            << "the level-complete screen has taken over";
        restart();
    }
}

// A hero that leaves the window, or one that meets a spike, fails the level once; the level starts again
// after a 2 s fade. A hero that reaches the goal before the last reward does not pass.
TEST_F(OutcomeTest, FailureRestartsTheLevel) {
    struct Case {
        const char* what;
        std::function<void(ScriptedLevel&)> extra;
        int reason;
        const char* sound;
    };
    const Case cases[] = {
        {"through the closed goal and out of the window",
         [](ScriptedLevel& l) {
             l.addReward(Vec2(320, 600));
             l.addReward(Vec2(100, 100));
         },
         1, "audio/failed.mp3"},
        {"onto a spike row", [](ScriptedLevel& l) { l.addNail(Vec2(320, 450), 3); }, 2, "audio/rupture.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedLevel* level = overTheGoal(c.extra);
        engine::Sprite* glasses = hero->glassesSprite;
        glasses->retain();
        cutTheRope();
        ASSERT_TRUE(runUntil([&] { return level->levelOver; }));
        EXPECT_EQ(level->outcome, mainSceneLayer::Outcome::Failed);
        std::vector<std::string> fails = traced("fail");
        ASSERT_EQ(fails.size(), 1u);
        EXPECT_NE(fails[0].find("\"reason\":" + std::to_string(c.reason)), std::string::npos);
        EXPECT_EQ(soundsOf(c.sound).size(), 1u);
        EXPECT_FALSE(GameManager::sharedGameManager()->retryAfterFailure);
        if (c.reason == 2) {
            EXPECT_EQ(level->roleCount, 0);
            EXPECT_EQ(level->roles[0], nullptr);
            EXPECT_EQ(glasses->getParent(), nullptr) << "the dress goes with the hero";
            EXPECT_TRUE(spritesOfKind(level, Kind::HERO).empty());
        }
        glasses->release();
        engine::Scene* fading = engine::Director::getInstance()->getRunningScene();
        EXPECT_NE(dynamic_cast<engine::TransitionFade*>(fading), nullptr);
        seconds(2.1f);
        mainSceneLayer* retry = findPuzzleLayer(engine::Director::getInstance()->getRunningScene());
        ASSERT_NE(retry, nullptr);
        EXPECT_NE(retry, static_cast<mainSceneLayer*>(level));
        EXPECT_FALSE(retry->levelOver);
        EXPECT_EQ(traced("fail").size(), 1u);
        restart();
    }
}

}  // namespace

namespace {

// A world gone non-finite can touch the goal: it fails the level instead (reason 3), and the state that
// shows it stays JSON.
TEST_F(OutcomeTest, ABrokenWorldFailsInsteadOfPassing) {
    ScriptedLevel* level = overTheGoal(nullptr);
    frames(1);
    hero->body->SetLinearVelocity(b2Vec2(std::nanf(""), INFINITY));
    frames(2);
    EXPECT_TRUE(level->levelOver);
    EXPECT_EQ(level->outcome, mainSceneLayer::Outcome::Failed);
    std::vector<std::string> fails = traced("fail");
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_NE(fails[0].find("\"reason\":3"), std::string::npos) << fails[0];
    EXPECT_TRUE(traced("pass").empty());
    const std::string state = sceneStateJson(*level);
    EXPECT_EQ(state.find("nan"), std::string::npos) << state;
    EXPECT_EQ(state.find("inf"), std::string::npos) << state;
    restart();
}

}  // namespace
