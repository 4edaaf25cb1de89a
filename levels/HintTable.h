#pragma once

#include <vector>

#include "engine/Types.h"

// One label of the hint screen: its centre as fractions of the level frame and its text.
struct HintMark {
    engine::Vec2 framePoint;
    const char* text;
};

// The labels of `level` in table order; none for a level outside 1..48.
std::vector<HintMark> hintMarksForLevel(int level);
