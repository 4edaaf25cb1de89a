#pragma once

#include "engine/Types.h"

// Level scripts and the hint screen place things by fractions (fx, fy) of a 640 x 960 frame that spans
// the window's width and is centred vertically in a window `windowHeight` design units high.
engine::Vec2 levelFramePoint(float fx, float fy, float windowHeight);
// The same in the running window.
engine::Vec2 levelFramePoint(float fx, float fy);

// The travel of moving spikes and boards, in fractions of half the frame's width or height.
float halfFrameWidths(float fraction);
float halfFrameHeights(float fraction);
