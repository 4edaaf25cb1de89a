#include <set>

#include "SceneFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

const Vec2 ANCHOR(200, 700);
const Vec2 SLIDER(440, 700);
const Vec2 HERO(320, 540);

// Box2D destroys a body's joints and fixtures with it; nothing the scene keeps may still point at them.
class DestructionTest : public SceneTest {
  protected:
    // A hero on two ropes, one from an anchor and one from a slider on a rail, and a reward over the hero.
    ScriptedLevel* twoRopes(bool withReward = false) {
        return play([this, withReward](ScriptedLevel& level) {
            anchor = level.addSteady(ANCHOR, 6);
            slider = level.addSteady2(SLIDER, 4, 6);
            hero = level.addRole(HERO);
            if (withReward) level.addReward(HERO);
            level.createRope(ANCHOR, anchor, hero);
            level.createRope(SLIDER, slider, hero);
        });
    }

    // Every joint a sprite or the layer holds is still in the world.
    static void expectOnlyLiveJoints(mainSceneLayer* level) {
        std::set<const b2Joint*> live;
        for (b2Joint* joint = level->world->GetJointList(); joint; joint = joint->GetNext())
            live.insert(joint);
        auto isLive = [&live](const b2Joint* joint) { return !joint || live.count(joint) == 1; };
        EXPECT_TRUE(isLive(level->mouseJoint)) << "the drag";
        int staleRopes = 0;
        int staleSlides = 0;
        forEachBodySprite(*level->world, [&](b2Body&, Box2DSprite& sprite) {
            staleRopes += isLive(sprite.ropeJoint) ? 0 : 1;
            staleSlides += isLive(sprite.slideJoint) ? 0 : 1;
        });
        EXPECT_EQ(staleRopes, 0) << "segments holding a destroyed length joint";
        EXPECT_EQ(staleSlides, 0) << "sprites holding a destroyed slide";
    }

    Box2DSprite* anchor = nullptr;
    Box2DSprite* slider = nullptr;
    Box2DSprite* hero = nullptr;
};

// The hero goes while two ropes and a drag hold it, with the level still on: the ropes let go of it, the
// drag goes on, and both ropes can still be cut and fade away.
TEST_F(DestructionTest, HeroDestroyedWhileRopesAndADragHoldIt) {
    ScriptedLevel* level = twoRopes();
    ASSERT_EQ(hero->ropeCount, 2);
    frames(1);
    touch(TouchPhase::BEGAN, SLIDER);
    ASSERT_NE(level->mouseJoint, nullptr);
    level->killHero(hero);
    hero = nullptr;
    ASSERT_FALSE(level->levelOver);
    expectOnlyLiveJoints(level);
    EXPECT_EQ(anchor->tiedTo, nullptr);
    EXPECT_EQ(slider->tiedTo, nullptr);
    ASSERT_NE(level->mouseJoint, nullptr) << "the drag holds the slider, not the hero";
    for (int i = 1; i <= 30; ++i) {
        touch(TouchPhase::MOVED, SLIDER + Vec2(-2.0f * i, 0));
        frames(1);
    }
    touch(TouchPhase::ENDED, SLIDER + Vec2(-60, 0));
    EXPECT_EQ(level->mouseJoint, nullptr);
    frames(60);
    // Both ropes hang straight down from their rope points by now.
    swipe(Vec2(60, 600), Vec2(560, 600), 10);
    frames(40);
    EXPECT_EQ(tracedCount("cut"), 2);
    EXPECT_TRUE(spritesOfKind(level, Kind::ROPE_SEGMENT).empty());
    expectOnlyLiveJoints(level);
}

// The dragged slider goes: the drag ends with it and the hero keeps the anchor's rope alone.
TEST_F(DestructionTest, DraggedSliderDestroyedEndsTheDrag) {
    ScriptedLevel* level = twoRopes();
    Box2DSprite* anchorRope = hero->connectNodes[0];
    frames(1);
    touch(TouchPhase::BEGAN, SLIDER);
    ASSERT_NE(level->mouseJoint, nullptr);
    level->world->DestroyBody(slider->body);
    slider->body = nullptr;
    EXPECT_EQ(level->mouseJoint, nullptr);
    EXPECT_EQ(hero->ropeCount, 1);
    EXPECT_EQ(hero->getConnectNodes(), anchorRope);
    EXPECT_EQ(anchor->tiedTo, hero);
    expectOnlyLiveJoints(level);
    touch(TouchPhase::MOVED, SLIDER + Vec2(-20, 0));
    frames(1);
    touch(TouchPhase::ENDED, SLIDER + Vec2(-20, 0));
    frames(30);
    EXPECT_LT(hero->getPosition().distance(ANCHOR), 230.0f) << "still on the anchor's rope";
    level->removeJoint(ropeOf(anchorRope)[10]->body, true);
    EXPECT_EQ(hero->ropeCount, 0);
    EXPECT_EQ(anchor->tiedTo, nullptr);
}

// Contacts waiting to be handled forget a fixture that went: a reward the hero touched just before it was
// destroyed is not taken by it afterwards.
TEST_F(DestructionTest, WaitingContactsForgetDestroyedFixtures) {
    ScriptedLevel* level = twoRopes(true);
    ASSERT_GT(level->contactListener->pairCount, 0) << "the settling steps met the reward";
    level->killHero(hero);
    hero = nullptr;
    frames(1);
    EXPECT_EQ(level->rewardsCollected, 0);
    EXPECT_EQ(tracedCount("reward"), 0);
}

}  // namespace
