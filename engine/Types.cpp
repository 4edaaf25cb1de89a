/*
 * Defines the shared constants and the conversions too long for the header. The constants have
 * constexpr constructors and constant arguments, so they are ready before static initialisers
 * elsewhere run.
 */
#include "engine/Types.h"

#include <algorithm>

namespace engine {

const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::GRAY(166, 166, 166);
const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4F Color4F::WHITE(1, 1, 1, 1);
const Color4F Color4F::BLACK(0, 0, 0, 1);
const Color4F Color4F::RED(1, 0, 0, 1);
const Color4F Color4F::GREEN(0, 1, 0, 1);
const Color4F Color4F::BLUE(0, 0, 1, 1);

namespace {
uint8_t toByte(float channel) {
    // Clamped first, as a value beyond the byte's range could not be converted; adding 0.5 rounds
    // to nearest, so 0.5 becomes 128.
    return uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

const AffineTransform AffineTransform::IDENTITY;

AffineTransform AffineTransform::invert() const {
    // A determinant of 0 means the map flattens the plane and can not be undone. The caller gets
    // IDENTITY with no sign of failure; the test is exact, so a tiny determinant still yields huge
    // factors.
    float det = a * d - b * c;
    if (det == 0) return IDENTITY;
    float inv = 1.0f / det;
    // Scaling by 2 then moving by 10 in x inverts to a = 0.5, tx = -5: 3 goes to 16 and back to 3.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

// The upright box around all four mapped corners, since a rotation or mirroring can make any of
// them the extreme one. A unit square turned by 45 degrees gives a box about 1.41 wide.
Rect AffineTransform::applyToRect(const Rect& r) const {
    Vec2 corners[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFunc::Mode::Alpha};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::Mode::Alpha};
const BlendFunc BlendFunc::ADDITIVE{BlendFunc::Mode::Additive};
const BlendFunc BlendFunc::DISABLE{BlendFunc::Mode::None};

}  // namespace engine
