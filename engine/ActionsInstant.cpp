/*
 * Implements actions that do their whole work in update() and ignore the progress value, so each
 * call to update() performs the effect again.
 */
#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> callback) {
    return createWith<CallFunc>([&](CallFunc* a) {
        a->callback_ = std::move(callback);
        return true;
    });
}

void CallFunc::update(float) {
    // An empty function is skipped, since calling one would throw.
    if (callback_) callback_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return createWith<CallFuncN>([&](CallFuncN* a) {
        a->callback_ = std::move(callback);
        return true;
    });
}

void CallFuncN::update(float) {
    if (callback_ && target_) callback_(target_);
}

RemoveSelf* RemoveSelf::create() {
    return makeAutoreleased<RemoveSelf>();
}

void RemoveSelf::update(float) {
    // When ActionManager runs the step, it holds a reference to the target, so the node outlives
    // its own removal here.
    if (target_) target_->removeFromParentAndCleanup(true);
}

Show* Show::create() {
    return makeAutoreleased<Show>();
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() {
    return makeAutoreleased<Hide>();
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

}  // namespace engine
