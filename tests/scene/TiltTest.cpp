/*
 * Sends accelerometer readings through the director's event dispatcher to a running level and
 * compares the hero's velocity just before and just after, for four gravity directions and two
 * states in which the reading must change nothing.
 */
#include "SceneFixture.h"

namespace {

using engine::Vec2;

class TiltTest : public SceneTest {
  protected:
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
    // With the reading (0.4, 0.2), vertical gravity lets only x through, 0.4 / 4 = 0.1, and
    // sideways gravity only y, 0.2 / 4 = 0.05; flipping the gravity does not flip the push.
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
        // No frame runs between the two velocity readings, so gravity and the rope add nothing to
        // the difference.
        const b2Vec2 before = hero->body->GetLinearVelocity();
        tilt(0.4, 0.2);
        const b2Vec2 change = hero->body->GetLinearVelocity() - before;
        EXPECT_NEAR(change.x, c.change.x, 1e-5);
        EXPECT_NEAR(change.y, c.change.y, 1e-5);
    }
}

}  // namespace
