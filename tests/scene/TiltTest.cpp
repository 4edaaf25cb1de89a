/*
 * Checks how accelerometer readings change the velocity of a hero on a rope. Each case builds its
 * own level, reads the velocity, dispatches one reading and reads it again with no frame in
 * between, so gravity and the rope add nothing to the difference. One table varies gravity and the
 * level's state, the other the size and validity of the reading.
 */
#include "SceneFixture.h"

namespace {

using engine::Vec2;

class TiltTest : public SceneTest {
  protected:
    // Goes through the event dispatcher rather than to the level itself, so the level's own
    // listening is tested too.
    void tilt(double ax, double ay) {
        engine::Acceleration reading;
        reading.x = ax;
        reading.y = ay;
        engine::Director::getInstance()->getEventDispatcher()->dispatchAcceleration(reading);
    }
};

// A reading pushes a hanging hero across the gravity by a quarter of the reading in m/s.
TEST_F(TiltTest, TiltPushesAHangingHeroAcrossTheGravity) {
    struct Case {
        const char* what;
        b2Vec2 gravity;
        bool hanging;
        bool over;
        b2Vec2 change;
    };
    // Every case sends (0.4, 0.2). Under vertical gravity only x counts, 0.4 / 4 = 0.1; under
    // sideways gravity only y, 0.2 / 4 = 0.05.
    const Case cases[] = {
        {"gravity down", {0, -10}, true, false, {0.1f, 0}},
        {"gravity up", {0, 10}, true, false, {0.1f, 0}},
        {"gravity right", {10, 0}, true, false, {0, 0.05f}},
        {"gravity left", {-10, 0}, true, false, {0, 0.05f}},
        {"falling hero", {0, -10}, false, false, {0, 0}},
        {"level over", {0, -10}, true, true, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box2DSprite* hero = nullptr;
        ScriptedLevel* level = play([&](ScriptedLevel& l) {
            Box2DSprite* anchor = l.addSteady(Vec2(320, 700), 6);
            hero = l.addRole(Vec2(320, 604));
            if (c.hanging) l.createRope(Vec2(320, 700), anchor, hero);
        });
        frames(1);
        level->setGravity(c.gravity.x, c.gravity.y);
        level->levelOver = c.over;
        const b2Vec2 before = hero->body->GetLinearVelocity();
        tilt(0.4, 0.2);
        const b2Vec2 change = hero->body->GetLinearVelocity() - before;
        EXPECT_NEAR(change.x, c.change.x, 1e-5);
        EXPECT_NEAR(change.y, c.change.y, 1e-5);
    }
}

}  // namespace

namespace {

// Readings are limited to what a phone can measure (4 g an axis); one with a component that is no finite
// number is dropped whole.
TEST_F(TiltTest, ExtremeReadingsAreLimitedAndNonFiniteOnesDropped) {
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Case {
        double ax, ay;
        float changeX;
    };
    // Limiting comes before quartering, so 3e38 and 4.0 both give 1.0. In {2.0, 1e300} y is huge
    // yet finite, so x still gives 2 / 4 = 0.5, while {0.4, nan} loses the 0.1 of its x.
    const Case cases[] = {{3e38, 0, 1.0f}, {-1e30, 0, -1.0f}, {4.0, 0, 1.0f}, {2.0, 1e300, 0.5f},
                          {inf, 0, 0},     {nan, 0, 0},       {0.4, nan, 0},  {-inf, -inf, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ax << " " << c.ay);
        Box2DSprite* hero = nullptr;
        ScriptedLevel* level = play([&](ScriptedLevel& l) {
            Box2DSprite* anchor = l.addSteady(Vec2(320, 700), 6);
            hero = l.addRole(Vec2(320, 604));
            l.createRope(Vec2(320, 700), anchor, hero);
        });
        frames(1);
        const b2Vec2 before = hero->body->GetLinearVelocity();
        tilt(c.ax, c.ay);
        const b2Vec2 change = hero->body->GetLinearVelocity() - before;
        EXPECT_NEAR(change.x, c.changeX, 1e-5);
        EXPECT_EQ(change.y, 0.0f);
        frames(2);
        EXPECT_TRUE(level->worldIsFinite());
    }
}

}  // namespace
