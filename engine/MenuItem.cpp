#include "engine/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(const MenuCallback& callback) {
    return createWith<MenuItem>([&](MenuItem* item) { return item->initWithCallback(callback); });
}

MenuItem::MenuItem() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A disabled or tinted item shows its image or label in its tint.
    setCascadeColorEnabled(true);
}

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    callback_ = callback;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // A copy: the callback may replace itself.
    MenuCallback callback = callback_;
    callback(this);
}

// At position (100, 50) with size 40 by 20 and the middle anchor, the box starts at (80, 40).
Rect MenuItem::rect() const {
    const Size& size = getContentSize();
    Vec2 anchor = getAnchorPointInPoints();
    return Rect(getPosition().x - anchor.x, getPosition().y - anchor.y, size.width, size.height);
}

// The point is brought into the item's own space, so the test is against a plain box from (0, 0).
bool MenuItem::containsWorldPoint(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

}  // namespace engine
