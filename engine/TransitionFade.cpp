/*
 * Runs a scene change as a scene of its own, with a coloured layer as a curtain over whichever of
 * the two scenes is shown. onEnter() disables input, enters the incoming scene and starts the
 * curtain's action sequence, which swaps the scenes at the midpoint and calls finish() at the end.
 * onExit() enables input again and ends the outgoing scene, whether or not the fade ran to its
 * end.
 */
#include "engine/TransitionFade.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createWith<TransitionFade>(
        [&](TransitionFade* t) { return t->initWithDuration(duration, scene, color); });
}

bool TransitionFade::initWithDuration(float duration, Scene* scene, const Color3B& color) {
    if (!scene || !Scene::init()) return false;
    inScene_ = scene;
    duration_ = duration;
    // Alpha 0 lets the outgoing scene show unchanged at the start.
    curtain_ = LayerColor::create(Color4B(color, 0));
    addChild(curtain_.get());
    return true;
}

TransitionFade::~TransitionFade() = default;

std::string TransitionFade::getTraceName() const {
    return inScene_->getTraceName();
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    // No input while scenes change.
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    inScene_->onEnter();
    // With a duration of 1 second the curtain is opaque at 0.5, where the swap is hidden, and
    // clear again at 1.
    float half = duration_ / 2;
    curtain_->runAction(
        Sequence::create(FadeIn::create(half), CallFunc::create([this] { incomingShown_ = true; }),
                         FadeOut::create(half), CallFunc::create([this] { finish(); }), nullptr));
}

void TransitionFade::finish() {
    // Must be set before replaceScene(), because onExit() reads it to tell a completed fade from
    // an interrupted one.
    finished_ = true;
    Director::getInstance()->replaceScene(inScene_.get());
}

void TransitionFade::endScene(Scene* scene) {
    // A scene that is absent or no longer running is left alone, so its exit calls are not made
    // twice.
    if (!scene || !scene->isRunning()) return;
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
}

void TransitionFade::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    endScene(outScene_.get());
    outScene_ = nullptr;
    if (finished_) {
        inScene_->onEnterTransitionDidFinish();
    } else {
        // The fade was itself replaced before its end, so the incoming scene, entered in
        // onEnter(), has to be shut down too.
        endScene(inScene_.get());
    }
}

void TransitionFade::cleanup() {
    Scene::cleanup();
    outScene_ = nullptr;
}

void TransitionFade::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    Scene* shown = incomingShown_ ? inScene_.get() : outScene_.get();
    if (shown) shown->visit(renderer, parentToWorld);
    // Drawn after the scene so that it covers it.
    curtain_->visit(renderer, getNodeToParentTransform().concat(parentToWorld));
}

}  // namespace engine
