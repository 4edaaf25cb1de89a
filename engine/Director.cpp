/*
 * Runs the program one frame at a time: drawScene takes input, updates actions and schedules,
 * swaps in a waiting scene, draws, presents and drains the autorelease pool. A scene change has
 * two steps, a request kept in nextScene_ and the swap in setNextScene, so a running scene is
 * replaced between update and draw and not inside its own callbacks. With no scene running or
 * waiting, runWithScene swaps at once. Drawing collects commands in renderer_ and paints them only
 * when a window or a saved picture needs the pixels.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/Device.h"
#include "engine/EventDispatcher.h"
#include "engine/FileWriteQueue.h"
#include "engine/GlyphCache.h"
#include "engine/ImagePreloader.h"
#include "engine/LabelRasterizer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextPreloader.h"
#include "engine/TextureCache.h"
#include "engine/Trace.h"
#include "engine/TransitionFade.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released during exit still reach it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

// On failure the view set before stays in place.
bool Director::initHeadless(int width, int height) {
    GLView* view = GLView::createHeadless(width, height);
    if (!view) return false;
    if (hasDesignSize()) {
        view->setDesignResolutionSize(designSize_.width, designSize_.height, ResolutionPolicy::FIXED_WIDTH);
    }
    setOpenGLView(view);
    return true;
}

void Director::reset() {
    nextScene_ = nullptr;
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_ = nullptr;
    }
    // Nodes let go with the scene are released while the dispatcher, scheduler and caches still
    // hold their contents; the second drain below takes what the clearing itself left in the pool.
    drainAutoreleasePool();
    eventDispatcher_->removeAllEventListeners();
    // Removing the listeners does not touch the enabled flag, so it is restored separately.
    eventDispatcher_->setEnabled(true);
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    ImagePreloader::getInstance()->stop();
    TextPreloader::getInstance()->stop();
    TextureCache::getInstance()->removeAllTextures();
    GlyphCache::getInstance()->clear();
    LabelRasterizer::getInstance()->clearKeptRenders();
    Device::setAccelerometerEnabled(false);
    paused_ = false;
    animating_ = true;
    endRequested_ = false;
    totalFrames_ = 0;
    Trace::getInstance()->setFrame(0);
    contentScaleFactor_ = 1;
    animationInterval_ = 1.0 / 60;
    beforeFrameHook_ = nullptr;
    inputPump_ = nullptr;
    frameTimingListener_ = nullptr;
    screenshots_.clear();
    failedScreenshots_ = 0;
    drainAutoreleasePool();
}

void Director::setOpenGLView(GLView* view) {
    view_ = view;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (runningScene_ || nextScene_) {
        replaceScene(scene);
        return;
    }
    nextScene_ = scene;
    setNextScene();
}

// The last request before the swap wins, and a null scene does not cancel one already waiting.
void Director::replaceScene(Scene* scene) {
    if (scene) nextScene_ = scene;
}

// A waiting scene counts before the running one, and a fade stands for the scene it brings in:
// with A running and a fade to B waiting, the answer is B. Null when no scene is running or
// waiting.
Scene* Director::getSceneAfterChange() const {
    Scene* scene = nextScene_ ? nextScene_.get() : runningScene_.get();
    auto* fade = dynamic_cast<TransitionFade*>(scene);
    return fade ? fade->getInScene() : scene;
}

// Needs a scene in nextScene_. It is emptied before any callback runs, so a replaceScene made from
// onExit or onEnter is kept as a new request. From A through a fade to B, the first swap enters
// the fade and leaves A running; the second ends the fade and does not enter B again.
void Director::setNextScene() {
    RefPtr<Scene> incoming = std::move(nextScene_);
    nextScene_ = nullptr;
    auto* runningFade = dynamic_cast<TransitionFade*>(runningScene_.get());
    auto* incomingFade = dynamic_cast<TransitionFade*>(incoming.get());
    // A fade's incoming scene entered when the fade began.
    bool enteredAlready = runningFade && runningFade->getInScene() == incoming.get();
    if (incomingFade) {
        // The outgoing scene keeps running under the fade, which ends it.
        incomingFade->setOutScene(runningFade ? nullptr : runningScene_.get());
    }
    // Only a fade coming in over a plain scene spares the old one. A running fade is ended even
    // when another fade follows, which then gets no outgoing scene.
    if (runningScene_ && (!incomingFade || runningFade)) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    runningScene_ = incoming;
    if (!enteredAlready) {
        runningScene_->onEnter();
        if (!incomingFade) runningScene_->onEnterTransitionDidFinish();
    }
    // A fade is not traced; its incoming scene is, once it runs by itself.
    if (!incomingFade) {
        Trace::getInstance()->write("scene", TraceFields().add("name", runningScene_->getTraceName()));
    }
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

Size Director::getWinSize() const {
    return view_ ? view_->getVisibleSize() : designSize_;
}

Size Director::getVisibleSize() const {
    return getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return Vec2::ZERO;
}

Size Director::getFrameSize() const {
    return view_ ? view_->getFrameSize() : Size();
}

// Several paths may ask for the same frame. A frame number already passed does not come round
// again, so its request stays counted as unsaved until reset.
void Director::requestScreenshot(long frame, const std::string& path) {
    screenshots_.emplace(frame, path);
}

bool Director::captureFrame(const std::string& path) {
    if (!view_) return false;
    render(true);
    return view_->saveFrame(path);
}

void Director::stepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame();
}

void Director::updateWorld(float dt) {
    actionManager_->update(dt);
    scheduler_->update(dt);
}

namespace {
// Ticks divided by ticks per second: 50,000 ticks at 10,000,000 a second give 5 ms. The
// subtraction is unsigned, so from must not be later than to.
double millisecondsBetween(Uint64 from, Uint64 to) {
    return double(to - from) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

// The clock is read only for a frame whose timing someone listens to.
Uint64 readClock(bool timed) {
    return timed ? SDL_GetPerformanceCounter() : 0;
}
}  // namespace

void Director::drawScene(double dt) {
    long frame = totalFrames_;
    const bool timed = frameTimingListener_ != nullptr;
    Uint64 started = readClock(timed);
    Trace::getInstance()->setFrame(frame);
    if (beforeFrameHook_) beforeFrameHook_(frame);
    if (inputPump_) inputPump_();
    FileWriteQueue::getInstance()->poll();
    // The hook and the input pump above run even while animation is stopped, so either can start
    // it again.
    if (animating_) {
        // Images decoded ahead join the cache before this frame's scene building can ask for them.
        SDL_Renderer* window = view_ && !view_->isHeadless() ? view_->getRenderer() : nullptr;
        ImagePreloader::getInstance()->update(window);
        TextPreloader::getInstance()->update();
    }
    if (animating_ && !paused_) updateWorld(float(dt));
    // Comes after the update, so a scene asked for there is already drawn in this frame. A pause
    // does not hold the change back.
    if (animating_ && nextScene_) setNextScene();
    Uint64 updated = readClock(timed);
    if (animating_) drawFrame(frame);
    Uint64 drawn = readClock(timed);
    if (animating_ && view_) view_->present();
    Uint64 presented = readClock(timed);
    renderer_.clear();
    drainAutoreleasePool();
    ++totalFrames_;
    // A listener set during this frame hears from the next one.
    if (!timed || !frameTimingListener_) return;
    FrameTiming timing;
    timing.frame = frame;
    timing.updateMs = millisecondsBetween(started, updated);
    timing.drawMs = millisecondsBetween(updated, drawn);
    timing.presentMs = millisecondsBetween(drawn, presented);
    // Includes clearing the renderer and draining the pool: 4 ms update, 3 ms draw, 8 ms present
    // and 1 ms for the rest give 8 ms of work.
    timing.workMs = millisecondsBetween(started, SDL_GetPerformanceCounter()) - timing.presentMs;
    timing.scene = runningScene_ ? runningScene_->getTraceName() : "";
    frameTimingListener_(timing);
}

void Director::drawFrame(long frame) {
    auto shots = screenshots_.equal_range(frame);
    bool capture = shots.first != shots.second;
    render(capture || (view_ && !view_->isHeadless()));
    for (auto it = shots.first; it != shots.second; ++it) {
        if (!view_ || !view_->saveFrame(it->second)) ++failedScreenshots_;
    }
    // Erased whether or not the saving worked, so each request is tried once; failures live on in
    // failedScreenshots_.
    if (capture) screenshots_.erase(frame);
}

// The scene is visited even when nothing is painted, so a headless run still goes through the
// nodes' drawing code. Without a view the command list is left empty.
void Director::render(bool rasterise) {
    renderer_.clear();
    if (!view_) return;
    renderer_.setViewTransform(view_->getDesignToPixels());
    if (runningScene_) runningScene_->visit(&renderer_, AffineTransform::IDENTITY);
    SDL_Renderer* target = view_->getRenderer();
    if (!rasterise || !target) return;
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    SDL_RenderClear(target);
    renderer_.render(target);
}

}  // namespace engine
