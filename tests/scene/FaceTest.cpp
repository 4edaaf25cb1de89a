#include "SceneFixture.h"

namespace {

using engine::Vec2;

class FaceTest : public SceneTest {
  protected:
    ScriptedLevel* tiedHero() {
        return play([this](ScriptedLevel& l) {
            anchor = l.addSteady(Vec2(320, 700), 6);
            hero = l.addRole(Vec2(320, 604));
            l.createRope(Vec2(320, 700), anchor, hero);
            lowAnchor = l.addSteady(Vec2(320, 200), 6);
        });
    }
    Box2DSprite* anchor = nullptr;
    Box2DSprite* lowAnchor = nullptr;
    Box2DSprite* hero = nullptr;
};

// A tied hero blinks first at the 11th tick (5.5 s) for 18 frames of 0.05 s, and no sooner again than 11
// ticks later.
TEST_F(FaceTest, TiedHeroBlinksEveryElevenTicks) {
    ScriptedLevel* level = tiedHero();
    seconds(5.45f);
    EXPECT_EQ(level->tick, 10);
    EXPECT_FALSE(hero->faceAnimating);
    seconds(0.1f);
    EXPECT_EQ(level->tick, 11);
    EXPECT_TRUE(hero->faceAnimating);
    EXPECT_EQ(hero->lastBlinkTick, 11);
    seconds(0.9f);
    EXPECT_FALSE(hero->faceAnimating);
    EXPECT_EQ(hero->faceState, 0);
    seconds(5.5f - 0.9f - 0.1f);
    EXPECT_FALSE(hero->faceAnimating);
    seconds(0.15f);
    EXPECT_TRUE(hero->faceAnimating);
    EXPECT_EQ(hero->lastBlinkTick, 22);
}

// Losing the last rope scares the hero within a tick (13 frames); a new rope calms it at the next tick.
// After the level is over the face stays as it is.
TEST_F(FaceTest, FreedHeroTurnsScaredThenCalmWhenCaught) {
    ScriptedLevel* level = tiedHero();
    seconds(1.0f);
    level->removeJoint(hero->getConnectNodes()->body, true);
    seconds(0.5f);
    EXPECT_TRUE(hero->faceAnimating);
    EXPECT_EQ(hero->faceState, 0);
    seconds(0.66f);
    EXPECT_FALSE(hero->faceAnimating);
    EXPECT_EQ(hero->faceState, 2);
    ASSERT_TRUE([&] {
        for (int i = 0; i < 120 && hero->ropeCount == 0; ++i) frames(1);
        return hero->ropeCount == 1;
    }()) << "caught by the low anchor";
    EXPECT_EQ(lowAnchor->tiedTo, hero);
    seconds(0.5f);
    EXPECT_TRUE(hero->faceAnimating);
    seconds(0.66f);
    EXPECT_EQ(hero->faceState, 0);
    const int tick = level->tick;
    level->levelOver = true;
    seconds(6.0f);
    EXPECT_EQ(level->tick, tick);
    EXPECT_FALSE(hero->faceAnimating);
}

// The dress is shown as chosen in the shop and follows the hero.
TEST_F(FaceTest, DressFollowsTheHero) {
    for (int dress : {0, 3}) {
        SCOPED_TRACE(dress);
        GameState::sharedGameState()->wearGlasses = dress & 1;
        GameState::sharedGameState()->wearHeadphones = (dress >> 1) & 1;
        ScriptedLevel* level = play([this](ScriptedLevel& l) {
            anchor = l.addSteady(Vec2(320, 700), 6);
            hero = l.addRole(Vec2(420, 700));
            l.createRope(Vec2(320, 700), anchor, hero);
        });
        seconds(0.5f);
        for (engine::Sprite* worn : {hero->glassesSprite, hero->headphoneSprite}) {
            ASSERT_NE(worn, nullptr);
            EXPECT_EQ(worn->getParent(), level);
            EXPECT_EQ(worn->isVisible(), dress == 3);
            EXPECT_EQ(worn->getPosition(), hero->getPosition());
            EXPECT_EQ(worn->getRotation(), hero->getRotation());
        }
    }
}

}  // namespace
