/*
 * Implements the actions that move, scale, rotate, fade, tint and blink a node. Each create()
 * stores the goal, startWithTarget() reads the node's present value, and update() computes the new
 * value from those two and the progress. Because values are computed from the start and not added
 * up frame by frame, rounding does not build up, but changes made to the same property by other
 * code meanwhile are overwritten.
 */
#include <cmath>

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

namespace {
float lerp(float from, float to, float progress) {
    return from + (to - from) * progress;
}

uint8_t lerpByte(uint8_t from, uint8_t to, float progress) {
    // Rounds to the nearest value instead of cutting off: halfway from 0 to 255 is 127.5 and gives
    // 128. Callers handle progress of 1 and above themselves, so the result stays within a byte.
    return uint8_t(std::lround(lerp(float(from), float(to), progress)));
}
}  // namespace

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createWith<MoveTo>([&](MoveTo* a) {
        a->end_ = position;
        return a->initWithDuration(duration);
    });
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float progress) {
    if (!target_) return;
    // The end is set exactly, without the rounding that the interpolation could leave.
    target_->setPosition(progress >= 1 ? end_ : start_ + (end_ - start_) * progress);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createWith<MoveBy>([&](MoveBy* a) {
        a->delta_ = delta;
        return a->initWithDuration(duration);
    });
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Must follow the base call, which fills start_. Since the end is found anew at each start, a
    // move by 10 repeated 3 times from 5 ends at 35.
    end_ = start_ + delta_;
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleTo>([&](ScaleTo* a) {
        a->endX_ = scaleX;
        a->endY_ = scaleY;
        return a->initWithDuration(duration);
    });
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    if (!target_) return;
    if (progress >= 1) {
        // Sets the exact end values, so that a ScaleTo(1) really leaves a scale of 1.
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(lerp(startX_, endX_, progress), lerp(startY_, endY_, progress));
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createWith<ScaleBy>([&](ScaleBy* a) {
        a->byX_ = scaleX;
        a->byY_ = scaleY;
        return a->initWithDuration(duration);
    });
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start values just read by the base call. Each new start multiplies again: a factor
    // of 2 played twice from 1 ends at 4.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return createWith<RotateBy>([&](RotateBy* a) {
        a->delta_ = degrees;
        return a->initWithDuration(duration);
    });
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float progress) {
    // Needs no case for the end, as progress 1 gives start_ + delta_. The angle is not wrapped, so
    // a delta of 720 makes two full turns.
    if (target_) target_->setRotation(start_ + delta_ * progress);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createWith<FadeTo>([&](FadeTo* a) {
        a->end_ = opacity;
        return a->initWithDuration(duration);
    });
}

FadeIn* FadeIn::create(float duration) {
    return createWith<FadeIn>([&](FadeIn* a) {
        // Only the end is fixed; the start is read by FadeTo::startWithTarget().
        a->end_ = 255;
        return a->initWithDuration(duration);
    });
}

FadeOut* FadeOut::create(float duration) {
    return createWith<FadeOut>([&](FadeOut* a) {
        a->end_ = 0;
        return a->initWithDuration(duration);
    });
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) {
    // Progress of 1 or more bypasses lerpByte(), which keeps an overshoot from leaving the byte
    // range.
    if (target_) target_->setOpacity(progress >= 1 ? end_ : lerpByte(start_, end_, progress));
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return createWith<TintTo>([&](TintTo* a) {
        a->end_ = Color3B(red, green, blue);
        return a->initWithDuration(duration);
    });
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float progress) {
    if (!target_) return;
    if (progress >= 1) {
        target_->setColor(end_);
        return;
    }
    target_->setColor(Color3B(lerpByte(start_.r, end_.r, progress), lerpByte(start_.g, end_.g, progress),
                              lerpByte(start_.b, end_.b, progress)));
}

Blink* Blink::create(float duration, unsigned times) {
    return createWith<Blink>([&](Blink* a) {
        // At least one blink, since update() divides by this count.
        a->times_ = times > 0 ? times : 1;
        return a->initWithDuration(duration);
    });
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Has to be read before the first update() changes it.
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // Covers an action stopped midway through a hidden phase. It comes before the base stop(),
    // while target_ is still at hand.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float progress) {
    if (!target_) return;
    if (progress >= 1) {
        target_->setVisible(originalVisible_);
        return;
    }
    float slice = 1.0f / float(times_);
    // Each blink is hidden in its first half and visible in its second. With 2 blinks a slice is
    // 0.5: progress 0.1 hides, 0.3 shows, 0.6 hides and 0.8 shows.
    target_->setVisible(std::fmod(progress, slice) > slice / 2);
}

}  // namespace engine
