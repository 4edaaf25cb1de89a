/*
 * Runs per-frame callbacks and then keyed timers, both held in lists and matched by target
 * pointer. While a frame is running, removal only marks an entry, which keeps the loops' positions
 * and the running callback valid; compact() drops marked entries afterwards. Outside a frame,
 * removal compacts at once. Targets are compared but never dereferenced, so an owner that its
 * callback refers to must unschedule before it is destroyed.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times add up to an interval only within rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Key and target together identify a timer. A repeat of 0 means one firing, 2 means three.
void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    // Calling an empty std::function would throw later, in the middle of a frame.
    if (!callback) return;
    // On this path the callback, repeat, delay and paused arguments are ignored, and the time
    // already elapsed still counts.
    if (Timer* existing = findTimer(key, target)) {
        // Rescheduling a key changes its interval and keeps it running.
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = callback;
    timer->interval = std::max(interval, 0.0f);
    timer->delay = std::max(delay, 0.0f);
    timer->repeat = repeat;
    timer->fired = 0;
    timer->elapsed = 0;
    timer->paused = paused;
    timer->removed = false;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    // With no delay, the first firing comes after one full interval.
    schedule(callback, target, interval, REPEAT_FOREVER, 0, paused, key);
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) {
    for (auto& timer : timers_) {
        // Marked timers are passed over, so a key is free again as soon as it is unscheduled, even
        // before compact() runs.
        if (!timer->removed && timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) const {
    return const_cast<Scheduler*>(this)->findTimer(key, target);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* timer = findTimer(key, target)) {
        // A timer may unschedule itself from its own callback, so the object has to outlive that
        // call.
        timer->removed = true;
        dirty_ = true;
        if (!updating_) compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(key, target);
}

void Scheduler::scheduleUpdate(const Callback& update, void* target, int priority, bool paused) {
    if (!update) return;
    for (auto& entry : updates_) {
        // One live update per target: a second request is ignored, even with another priority.
        if (entry->target == target && !entry->removed) return;
    }
    auto entry = std::make_unique<Update>();
    entry->target = target;
    entry->callback = update;
    entry->priority = priority;
    entry->paused = paused;
    entry->removed = false;
    if (updating_) {
        // Joins the order on the next frame; it does not run in this one.
        updates_.push_back(std::move(entry));
        dirty_ = true;
        return;
    }
    // Lands after entries of equal priority: a new 0 among 0, 0, 5 goes to index 2. This relies on
    // updates_ being sorted.
    auto position = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                     [](int p, const std::unique_ptr<Update>& e) { return p < e->priority; });
    updates_.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& entry : updates_) {
        if (entry->target == target && !entry->removed) {
            entry->removed = true;
            dirty_ = true;
        }
    }
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
    unscheduleUpdate(target);
    for (auto& timer : timers_) {
        if (timer->target == target && !timer->removed) {
            timer->removed = true;
            dirty_ = true;
        }
    }
    // The call above may have compacted already; this one drops the timers marked since then.
    if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
    for (auto& entry : updates_) entry->removed = true;
    for (auto& timer : timers_) timer->removed = true;
    dirty_ = true;
    if (!updating_) compact();
}

void Scheduler::pauseTarget(void* target) {
    for (auto& entry : updates_) {
        if (entry->target == target) entry->paused = true;
    }
    for (auto& timer : timers_) {
        if (timer->target == target) timer->paused = true;
    }
}

void Scheduler::resumeTarget(void* target) {
    for (auto& entry : updates_) {
        if (entry->target == target) entry->paused = false;
    }
    for (auto& timer : timers_) {
        if (timer->target == target) timer->paused = false;
    }
}

// True only if the target has live entries and all of them are paused; a target with nothing
// scheduled gives false.
bool Scheduler::isTargetPaused(void* target) const {
    bool any = false;
    for (const auto& entry : updates_) {
        if (entry->target != target || entry->removed) continue;
        if (!entry->paused) return false;
        any = true;
    }
    for (const auto& timer : timers_) {
        if (timer->target != target || timer->removed) continue;
        if (!timer->paused) return false;
        any = true;
    }
    return any;
}

void Scheduler::update(float dt) {
    updating_ = true;
    runUpdates(dt);
    runTimers(dt);
    updating_ = false;
    compact();
}

void Scheduler::runUpdates(float dt) {
    // The count is fixed up front, so updates appended by a callback wait. The list may reallocate
    // meanwhile, but the entry itself stays put on the heap.
    std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Update* entry = updates_[i].get();
        // Flags are read just before each call because an earlier callback may have removed or
        // paused this entry.
        if (!entry->removed && !entry->paused) entry->callback(dt);
    }
}

void Scheduler::runTimers(float dt) {
    // Timers scheduled while these run wait for the next frame.
    std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer* timer = timers_[i].get();
        if (timer->removed || timer->paused) continue;
        // Paused timers were skipped above, so they keep their elapsed time and continue from it
        // when resumed.
        timer->elapsed += dt;
        fire(*timer);
    }
}

// Fires the timer when its time has come.
void Scheduler::fire(Timer& timer) {
    // A positive delay replaces the first interval: delay 2 with interval 0.5 fires at 2 and 2.5,
    // while delay 0 fires at 0.5 and 1.
    double due =
        timer.fired == 0 ? double(timer.delay) + (timer.delay > 0 ? 0 : timer.interval) : timer.interval;
    if (timer.elapsed + kTimeEpsilon < due) return;
    float elapsed = float(timer.elapsed);
    // At most one firing per frame: the rest of a long frame is dropped.
    timer.elapsed = 0;
    ++timer.fired;
    // Used up before the call, so that the callback may schedule the same key again.
    if (timer.repeat != REPEAT_FOREVER && timer.fired > timer.repeat) {
        // With repeat 2, the third firing makes fired 3 and ends the timer.
        timer.removed = true;
        dirty_ = true;
    }
    timer.callback(elapsed);
}

void Scheduler::compact() {
    if (!dirty_) return;
    // Cleared before anything is destroyed, so a nested call returns at once unless it has marked
    // more entries.
    dirty_ = false;
    // Destroying callbacks may release objects that come back here: take them out first.
    std::vector<std::unique_ptr<Update>> deadUpdates;
    std::vector<std::unique_ptr<Timer>> deadTimers;
    for (auto& entry : updates_) {
        if (entry->removed) deadUpdates.push_back(std::move(entry));
    }
    // Moving an entry out leaves a null pointer behind, which is what this erases.
    updates_.erase(std::remove(updates_.begin(), updates_.end(), nullptr), updates_.end());
    // Puts updates added during the frame in their place; stability keeps scheduling order within
    // a priority.
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const auto& l, const auto& r) { return l->priority < r->priority; });
    for (auto& timer : timers_) {
        if (timer->removed) deadTimers.push_back(std::move(timer));
    }
    timers_.erase(std::remove(timers_.begin(), timers_.end(), nullptr), timers_.end());
}

}  // namespace engine
