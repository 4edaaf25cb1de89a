#pragma once

// Object kinds, held in the node tag of every physics sprite.
namespace Kind {
constexpr int ROPE_SEGMENT = 10;
constexpr int ANCHOR = 20;
constexpr int SLIDER = 21;
constexpr int ARROW_DOWN = 30;
constexpr int ARROW_UP = 31;
constexpr int ARROW_LEFT = 32;
constexpr int ARROW_RIGHT = 33;
constexpr int SLIDER_ARROW_DOWN = 34;
constexpr int SLIDER_ARROW_UP = 35;
constexpr int SLIDER_ARROW_LEFT = 36;
constexpr int SLIDER_ARROW_RIGHT = 37;
constexpr int DESTINATION = 60;
constexpr int GOAL_WINDOW = 65;
constexpr int HERO = 80;
constexpr int REWARD = 81;
constexpr int BOARD_TOP_OPEN = 85;
constexpr int BOARD_BOTTOM_OPEN = 86;
constexpr int BOARD_LEFT_OPEN = 87;
constexpr int BOARD_RIGHT_OPEN = 88;
constexpr int SPIKE = 100;
constexpr int ROTATING_SPIKE = 101;
constexpr int SLIDING_SPIKE = 102;
constexpr int SIDEWAYS_SPIKE = 103;
constexpr int SPIKE_ROW4 = 104;
constexpr int SPIKE_COLUMN5 = 105;
constexpr int SPIKE_COLUMN6 = 106;

inline bool isRopePoint(int k) {
    return k >= 20 && k <= 58;
}
inline bool isDeadly(int k) {
    return k >= 100 && k <= 106;
}
inline bool isDraggable(int k) {
    return k == SLIDER || (k >= SLIDER_ARROW_DOWN && k <= SLIDER_ARROW_RIGHT);
}
}  // namespace Kind

// Collision categories: level objects, rope segments, heroes, cutting edges.
namespace Category {
constexpr unsigned short LEVEL_OBJECT = 0x0001;
constexpr unsigned short ROPE_SEGMENT = 0x0002;
constexpr unsigned short HERO = 0x0004;
constexpr unsigned short CUTTING_EDGE = 0x0008;
constexpr unsigned short EVERYTHING = 0xFFFF;
constexpr unsigned short HERO_MASK = LEVEL_OBJECT | HERO;
}  // namespace Category

// 64 design units are one metre; node rotation (degrees clockwise) against body angle (radians ccw).
constexpr float PTM = 64.0f;
constexpr float DEGREES_PER_RADIAN = -57.29578f;
constexpr float RADIANS_PER_DEGREE = -0.017453292f;
