/*
 * Builds actions out of other actions: in a row, side by side, a set number of times, or without
 * end. Sequence, Spawn and Repeat turn their own progress into seconds, then into each child's own
 * progress, and keep track of which child still needs a stop. A child that reaches its end gets
 * update(1) and then stop(). RepeatForever works on frame time in step() instead. Starting comes
 * before updating, since it resets the bookkeeping that update() and stop() share.
 */
#include <algorithm>

#include "engine/Actions.h"

namespace engine {

namespace {
// In seconds. A child this close to its end counts as ended, so rounding does not leave it a
// sliver of time for another frame.
constexpr float kTimeEpsilon = 1e-6f;

// A list given as arguments ends at its first nullptr.
FiniteTimeAction* const* endOfList(std::initializer_list<FiniteTimeAction*> list) {
    return std::find(list.begin(), list.end(), nullptr);
}
}  // namespace

Sequence* Sequence::createWithList(std::initializer_list<FiniteTimeAction*> actions) {
    return createWith<Sequence>(
        [&](Sequence* s) { return s->initWithActions(actions.begin(), endOfList(actions)); });
}

// Unlike in the argument list form, a nullptr here does not end the list: initWithActions meets it
// and returns false.
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Sequence>(
        [&](Sequence* s) { return s->initWithActions(actions.data(), actions.data() + actions.size()); });
}

bool Sequence::initWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last) {
    float duration = 0;
    for (FiniteTimeAction* const* action = first; action != last; ++action) {
        if (!*action) return false;
        duration += (*action)->getDuration();
    }
    actions_.assign(first, last);
    return initWithDuration(duration);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStart_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Between children and after the last one nothing is running, and currentStarted_ is false.
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// One call may finish several children. With durations 1 and 3, progress 0.5 is second 2: the
// first child ends, currentStart_ becomes 1, and the second gets local time 1, so progress 1/3.
void Sequence::update(float progress) {
    float time = progress * getDuration();
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        float duration = action->getDuration();
        float local = time - currentStart_;
        // At progress 1 the remaining children all run to their end, whatever the rounding. A
        // child of duration 0 whose time has come fails this test too, so it gets update(1) and no
        // division by zero.
        if (progress < 1 && local + kTimeEpsilon < duration) {
            action->update(local / duration);
            return;
        }
        // Each action ends on its final values before the next one starts.
        currentStarted_ = false;
        // The position moves on before the child is called, so a stop() made from inside its
        // update(1) does not stop it twice.
        currentStart_ += duration;
        ++current_;
        action->update(1);
        action->stop();
    }
}

Spawn* Spawn::createWithList(std::initializer_list<FiniteTimeAction*> actions) {
    return createWith<Spawn>(
        [&](Spawn* s) { return s->initWithActions(actions.begin(), endOfList(actions)); });
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWith<Spawn>(
        [&](Spawn* s) { return s->initWithActions(actions.data(), actions.data() + actions.size()); });
}

bool Spawn::initWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last) {
    float duration = 0;
    for (FiniteTimeAction* const* action = first; action != last; ++action) {
        if (!*action) return false;
        // The longest child sets the length: durations 1 and 4 give 4.
        duration = std::max(duration, (*action)->getDuration());
    }
    actions_.assign(first, last);
    finished_.assign(actions_.size(), false);
    return initWithDuration(duration);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
        finished_[i] = true;
    }
    ActionInterval::stop();
}

// With durations 1 and 4, progress 0.5 is second 2: the first child ends, and the second gets 2 /
// 4.
void Spawn::update(float progress) {
    float time = progress * getDuration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        float duration = action->getDuration();
        if (progress < 1 && time + kTimeEpsilon < duration) {
            action->update(time / duration);
            continue;
        }
        finished_[i] = true;
        action->update(1);
        action->stop();
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createWith<Repeat>([&](Repeat* r) { return r->initWithAction(action, times); });
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action || times == 0) return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * float(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    // Counts all rounds as done, so until the next start a further stop() or update() leaves the
    // inner action alone.
    completed_ = times_;
    ActionInterval::stop();
}

// With an inner duration of 2 and 3 rounds, progress 0.75 is second 4.5: two rounds end, and the
// third gets 0.5 / 2 = 0.25.
void Repeat::update(float progress) {
    float time = progress * getDuration();
    float duration = inner_->getDuration();
    while (completed_ < times_) {
        float local = time - float(completed_) * duration;
        if (progress < 1 && local + kTimeEpsilon < duration) {
            inner_->update(local / duration);
            return;
        }
        ++completed_;
        inner_->update(1);
        inner_->stop();
        // After the last round the inner action stays stopped, which stop() relies on.
        if (completed_ < times_) inner_->startWithTarget(target_);
    }
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return createWith<RepeatForever>([&](RepeatForever* r) { return r->initWithAction(action); });
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    if (!inner_->isDone() || !target_) return;
    // The time past the end carries into the next round.
    double over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    // There is at most one restart per call; an inner action of duration 0 is not stepped again
    // until the next call.
    if (over > 0 && inner_->getDuration() > 0) inner_->step(float(over));
}

void RepeatForever::update(float progress) {
    inner_->update(progress);
}

DelayTime* DelayTime::create(float duration) {
    return createWith<DelayTime>([&](DelayTime* d) { return d->initWithDuration(duration); });
}

}  // namespace engine
