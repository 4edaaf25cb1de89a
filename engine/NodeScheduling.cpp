#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

// The node's actions and schedules, kept by the Director's action manager and scheduler.
namespace engine {

namespace {
Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actions() {
    return Director::getInstance()->getActionManager();
}
}  // namespace

Action* Node::runAction(Action* action) {
    // Null is passed over and handed back, so the call can be chained without a check.
    if (action) actions()->addAction(action, this, !running_ || paused_);
    return action;
}

void Node::stopAction(Action* action) {
    actions()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions()->removeActionByTag(tag, this);
}

void Node::stopAllActions() {
    actions()->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    return actions()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actions()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

// Held while its own callbacks run, so that one may remove the node from the tree.
void Node::scheduleUpdateWithPriority(int priority) {
    auto call = [this](float dt) {
        RefPtr<Node> self(this);
        update(dt);
    };
    scheduler()->scheduleUpdate(call, this, priority, !running_ || paused_);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    // Without a repeat count the callback goes on until it is unscheduled.
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    auto call = [this, callback](float dt) {
        RefPtr<Node> self(this);
        callback(dt);
    };
    scheduler()->schedule(call, this, interval, repeat, delay, !running_ || paused_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // Zero repeats leave the single call after the delay; the interval then plays no part.
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    // The cast serves the lookup by target, which takes a non-const pointer.
    return scheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
}

// Covers this node alone, not its children. The flag also makes later additions start paused.
void Node::pause() {
    paused_ = true;
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
}

// Undoes pause() for everything under this target at once, including what was added while paused.
void Node::resume() {
    paused_ = false;
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
}

}  // namespace engine
