#include <cmath>

#include "SceneFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

class DragTest : public SceneTest {};

using Placement = Box2DSprite* (mainSceneLayer::*)(Vec2, int, int);

// Dragged far beyond its rail, a slider stays on the rail's line and within half the rail's length of its
// start; released, it rests there and its touch circle comes back under it.
TEST_F(DragTest, SliderStaysOnItsRailWithinItsLimits) {
    struct Case {
        const char* what;
        Placement place;
        int rail;
        Vec2 axis;
        float halfLength;
    };
    const float d = 0.70710677f;
    const Case cases[] = {
        {"horizontal board4", &mainSceneLayer::addSteady2, 4, Vec2(1, 0), 150},
        {"horizontal board9", &mainSceneLayer::addSteady2, 1, Vec2(1, 0), 100},
        {"upright board6", &mainSceneLayer::addSteady3, 6, Vec2(0, 1), 150},
        {"upright board5", &mainSceneLayer::addSteady3, 5, Vec2(0, 1), 100},
        {"rising right", &mainSceneLayer::addSteady4, 4, Vec2(d, d), 150},
        {"rising left", &mainSceneLayer::addSteady5, 4, Vec2(-d, d), 150},
    };
    const Vec2 start(320, 480);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box2DSprite* slider = nullptr;
        ScriptedLevel* level = play([&](ScriptedLevel& l) { slider = (l.*c.place)(start, c.rail, 6); });
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->body->GetType(), b2_staticBody);
        touch(TouchPhase::BEGAN, start);
        EXPECT_NE(level->mouseJoint, nullptr);
        EXPECT_FALSE(slider->touchCircle->isVisible());
        EXPECT_EQ(slider->body->GetType(), b2_dynamicBody);
        // Pull well past the end of the rail and off to the side.
        const Vec2 far = start + c.axis * 400 + Vec2(c.axis.y, -c.axis.x) * 120;
        for (int i = 1; i <= 90; ++i) {
            touch(TouchPhase::MOVED, start + (far - start) * std::min(1.0f, i / 30.0f));
            frames(1);
            const Vec2 offset = slider->getPosition() - start;
            const float along = offset.dot(c.axis);
            const float across = offset.cross(c.axis);
            ASSERT_NEAR(across, 0, 1.0f) << "frame " << i;
            ASSERT_LE(along, c.halfLength + 1.0f) << "frame " << i;
            ASSERT_GE(along, -c.halfLength - 1.0f) << "frame " << i;
        }
        EXPECT_NEAR((slider->getPosition() - start).dot(c.axis), c.halfLength, 2.0f);
        touch(TouchPhase::ENDED, far);
        EXPECT_EQ(level->mouseJoint, nullptr);
        EXPECT_EQ(slider->body->GetType(), b2_staticBody);
        const Vec2 released = slider->getPosition();
        frames(60);
        EXPECT_EQ(slider->getPosition(), released);
        EXPECT_TRUE(slider->touchCircle->isVisible());
        EXPECT_EQ(slider->touchCircle->getPosition(), released);
    }
}

// One drag at a time: a second finger on another slider starts a swipe; a touch on an anchor drags nothing.
TEST_F(DragTest, OnlySlidersAreDraggedAndOneAtATime) {
    Box2DSprite* first = nullptr;
    Box2DSprite* second = nullptr;
    ScriptedLevel* level = play([&](ScriptedLevel& l) {
        first = l.addSteady2(Vec2(320, 300), 4, 6);
        second = l.addSteady2(Vec2(320, 600), 4, 4);
        l.addSteady(Vec2(320, 800), 6);
    });
    touch(TouchPhase::BEGAN, Vec2(320, 800));
    EXPECT_EQ(level->mouseJoint, nullptr);
    EXPECT_NE(level->touchMap[0].blade, nullptr);
    touch(TouchPhase::ENDED, Vec2(320, 800));
    touch(TouchPhase::BEGAN, Vec2(320, 300), 1);
    ASSERT_NE(level->mouseJoint, nullptr);
    EXPECT_EQ(level->mouseJoint->GetBodyB(), first->body);
    touch(TouchPhase::BEGAN, Vec2(320, 600), 2);
    EXPECT_EQ(level->mouseJoint->GetBodyB(), first->body);
    EXPECT_EQ(second->body->GetType(), b2_staticBody);
    EXPECT_EQ(level->touchMap[0].touchId, 2);
}

}  // namespace
