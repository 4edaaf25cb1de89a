#include "SceneFixture.h"

namespace {

using engine::Vec2;

class SlidingTest : public SceneTest {};

// Motors run at 2 m/s (128 units a second) from the pre-settling steps on, so a slide starts at its first
// limit; the reversal action turns it every period, and between limits it moves at full speed.
TEST_F(SlidingTest, BoardsAndSpikesReverseOnTheirPeriod) {
    struct Sample {
        float time;
        float offset;
    };
    struct Case {
        const char* what;
        std::function<Box2DSprite*(ScriptedLevel&)> place;
        Vec2 axis;
        std::vector<Sample> samples;
    };
    const Vec2 pos(320, 480);
    const Case cases[] = {
        {"board 2, travel 64, period 2",
         [&](ScriptedLevel& l) { return l.addBoard2(pos, 64, 2); },
         Vec2(1, 0),
         {{0.5f, 128}, {1.9f, 128}, {3.0f, 0}, {4.0f, -128}, {5.0f, 0}, {6.0f, 128}}},
        {"board 7 slides upright",
         [&](ScriptedLevel& l) { return l.addBoard7(pos, 64, 2); },
         Vec2(0, 1),
         {{1.0f, 128}, {3.0f, 0}, {4.0f, -128}}},
        {"sideways spike starting left, travel 32, period 1",
         [&](ScriptedLevel& l) { return l.addNail3(pos, 32, false, 1); },
         Vec2(1, 0),
         {{0.5f, -64}, {1.5f, 0}, {2.0f, 64}, {2.5f, 0}, {3.0f, -64}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box2DSprite* sliding = nullptr;
        play([&](ScriptedLevel& l) { sliding = c.place(l); });
        ASSERT_NE(sliding, nullptr);
        float elapsed = 0;
        for (const Sample& sample : c.samples) {
            seconds(sample.time - elapsed);
            elapsed = sample.time;
            const Vec2 offset = sliding->getPosition() - pos;
            EXPECT_NEAR(offset.dot(c.axis), sample.offset, 4.0f) << "at " << sample.time << " s";
            EXPECT_NEAR(offset.cross(c.axis), 0, 0.5f) << "at " << sample.time << " s";
        }
    }
}

// The sliding spike of addNail2 picks its first direction at random; up and down when vertical.
TEST_F(SlidingTest, VerticalSpikeSlidesUpAndDownFromEitherLimit) {
    int up = 0;
    int down = 0;
    for (int i = 0; i < 16; ++i) {
        Box2DSprite* spike = nullptr;
        play([&](ScriptedLevel& l) { spike = l.addNail2(Vec2(320, 480), 16, true, 1); });
        frames(1);
        const Vec2 offset = spike->getPosition() - Vec2(320, 480);
        EXPECT_NEAR(offset.x, 0, 0.5f);
        EXPECT_NEAR(std::abs(offset.y), 32, 1.0f);
        (offset.y > 0 ? up : down) += 1;
    }
    EXPECT_GT(up, 0);
    EXPECT_GT(down, 0);
}

}  // namespace
