/*
 * Converts level fractions into design units, for positions in the window and for travel
 * distances.
 */
#include "levels/LevelFrame.h"

#include "engine/Director.h"

namespace {

// Half the frame: the layout size every screen shares.
constexpr float kHalfFrameWidth = 320.0f;
constexpr float kHalfFrameHeight = 480.0f;

}  // namespace

engine::Vec2 levelFramePoint(float fx, float fy, float windowHeight) {
    const float x = 2.0f * (kHalfFrameWidth * fx);
    // At windowHeight 1136 the second term adds 88 after doubling, so fy 0.5 gives 480 + 88 = 568,
    // the window's middle.
    const float y = 2.0f * (kHalfFrameHeight * fy + (0.5f * windowHeight - kHalfFrameHeight) * 0.5f);
    return {x, y};
}

engine::Vec2 levelFramePoint(float fx, float fy) {
    return levelFramePoint(fx, fy, engine::Director::getInstance()->getWinSize().height);
}

float halfFrameWidths(float fraction) {
    return fraction * kHalfFrameWidth;
}

float halfFrameHeights(float fraction) {
    return fraction * kHalfFrameHeight;
}
