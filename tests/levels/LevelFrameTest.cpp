#include <gtest/gtest.h>

#include "levels/LevelFrame.h"

namespace {

struct FrameCase {
    float fx, fy, windowHeight;
    float x, y;
};

// The frame spans the width and is centred vertically: in a taller window objects only move up.
TEST(LevelFrame, FractionsLandOnTheCentredFrame) {
    const FrameCase cases[] = {
        {0.5f, 0.5f, 960.0f, 320.0f, 480.0f},   {0.5f, 0.5f, 1136.0f, 320.0f, 568.0f},
        {0.0f, 0.0f, 960.0f, 0.0f, 0.0f},       {0.0f, 0.0f, 1136.0f, 0.0f, 88.0f},
        {1.0f, 1.0f, 1136.0f, 640.0f, 1048.0f}, {0.25f, 0.85f, 960.0f, 160.0f, 816.0f},
        {0.9f, 0.1f, 1136.0f, 576.0f, 184.0f},
    };
    for (const FrameCase& c : cases) {
        const engine::Vec2 p = levelFramePoint(c.fx, c.fy, c.windowHeight);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.fx << "," << c.fy << " in " << c.windowHeight;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.fx << "," << c.fy << " in " << c.windowHeight;
    }
}

}  // namespace
