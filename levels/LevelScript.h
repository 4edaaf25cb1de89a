#pragma once

#include "levels/LevelFrame.h"
#include "scene/Box2DSprite.h"

// What the level scripts pass to the placement operations.

// The kind of a rope point: the direction an arrow turns the gravity to, or a plain anchor or slider.
namespace point {
constexpr int LEFT = 2;
constexpr int RIGHT = 3;
constexpr int UP = 4;
constexpr int DOWN = 5;
constexpr int PLAIN = 6;
}  // namespace point

// The rail picture of a slider: "board9.png" or "board4.png" lying (or turned 45 degrees),
// "board5.png" or "board6.png" upright.
namespace rail {
constexpr int BOARD9 = 1;
constexpr int BOARD4 = 4;
constexpr int BOARD5 = 5;
constexpr int BOARD6 = 6;
}  // namespace rail

// How a spike slides: up and down or sideways (addNail2), first to the right or to the left (addNail3).
namespace slide {
constexpr bool VERTICAL = true;
constexpr bool SIDEWAYS = false;
constexpr bool START_RIGHT = true;
constexpr bool START_LEFT = false;
}  // namespace slide

// A rope point whose ropes have `segments` segments instead of the default.
inline void setRopeSegmentCount(Box2DSprite* ropePoint, int segments) {
    if (ropePoint) ropePoint->ropeSegmentCount = segments;
}
