/*
 * Turns frame times into progress: an interval adds them up and passes on the elapsed share, an
 * instant applies 1 on its first step. Starting either again resets it, so it can be rerun.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times add up to a duration only within rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool ActionInterval::initWithDuration(float duration) {
    setDuration(std::max(duration, 0.0f));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    if (done_) return;
    elapsed_ += dt;
    double duration = getDuration();
    // Also catches a zero duration on its first step, so the division below never sees zero.
    if (elapsed_ + kTimeEpsilon >= duration) {
        done_ = true;
        update(1.0f);
        return;
    }
    update(float(elapsed_ / duration));
}

bool ActionInterval::isDone() const {
    return done_;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    if (done_) return;
    done_ = true;
    update(1.0f);
}

}  // namespace engine
