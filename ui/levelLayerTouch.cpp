#include <cmath>

#include "engine/Director.h"
#include "ui/levelLayer.h"

namespace {

// Where along the dots a sliding finger points: the dot whose left edge it has passed, in big-dot widths
// from the left of the sliding area.
constexpr float DOT_EDGES[levelLayer::CHAPTER_COUNT] = {0.5f, 2.0f, 3.5f, 5.0f, 6.5f, 8.0f};

}  // namespace

bool levelLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (touchId != -1) return true;
    touchId = touch->getID();
    if (!dotsRect.containsPoint(touch->getLocation())) {
        lastTouch = touch->getLocation();
        return true;
    }
    scrubbing = true;
    startChapter = targetChapter = currentChapter();
    return true;
}

int levelLayer::chapterUnderFinger(float x) const {
    float left = dotsRect.getMinX();
    if (x < left) return 0;
    if (x > dotsRect.getMaxX()) return CHAPTER_COUNT - 1;
    float dot = bigDots[0] ? bigDots[0]->getContentSize().width : 0;
    for (int c = CHAPTER_COUNT - 1; c >= 0; --c) {
        if (x - left >= DOT_EDGES[c] * dot) return c;
    }
    return targetChapter;
}

void levelLayer::swipeBy(const engine::Vec2& point) {
    if (lastTouch.x == -1) lastTouch = point;
    stripPos.x += point.x - lastTouch.x;
    stripPos.y = getPositionY();
    setPosition(stripPos);
    lastTouch = point;
}

void levelLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch->getID() != touchId) return;
    if (!scrubbing) {
        swipeBy(touch->getLocation());
        return;
    }
    targetChapter = chapterUnderFinger(touch->getLocation().x);
    showOnlySmallDot(targetChapter);
}

// The chapter whose resting place is nearest to the strip; a tie keeps the lower chapter.
int levelLayer::nearestChapter() const {
    float best = 100 * engine::Director::getInstance()->getWinSize().width;
    int nearest = 0;
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        float distance = std::abs(pageOffsets[c] - getPositionX());
        if (distance < best) {
            best = distance;
            nearest = c;
        }
    }
    return nearest;
}

void levelLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch->getID() != touchId) return;
    if (scrubbing) {
        scrubbing = false;
        showOnlySmallDot(startChapter);
        if (bigDots[targetChapter]) actionChapter(bigDots[targetChapter]);
    } else {
        moveToChapter(nearestChapter(), SNAP_SECONDS);
    }
    touchId = -1;
}
