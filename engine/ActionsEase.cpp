/*
 * Bends the progress of an inner action with a power curve, while start and stop pass straight
 * through and the duration is the inner one's, read once at init.
 */
#include <cmath>

#include "engine/Actions.h"

namespace engine {

bool ActionEase::initWithAction(ActionInterval* action, float rate) {
    if (!action) return false;
    rate_ = rate;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void EaseIn::update(float progress) {
    inner_->update(progress >= 1 ? 1 : std::pow(progress, rate_));
}

// With rate 2, progress 0.25 becomes 0.5.
void EaseOut::update(float progress) {
    inner_->update(progress >= 1 ? 1 : std::pow(progress, 1 / rate_));
}

// Two mirrored halves: with rate 2, 0.25 becomes 0.125 and 0.75 becomes 0.875.
void EaseInOut::update(float progress) {
    if (progress >= 1) {
        inner_->update(1);
        return;
    }
    float doubled = progress * 2;
    inner_->update(doubled < 1 ? 0.5f * std::pow(doubled, rate_) : 1 - 0.5f * std::pow(2 - doubled, rate_));
}

}  // namespace engine
