/*
 * Sends ad request 5 through GameManager at a fixed interval, using the Director's scheduler with
 * this node as the target, so that pause(), resume() and stop() act on the callback start()
 * registered.
 */
#include "app/GlobalTimer.h"

#include "app/GameManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {
const char* const TICK_KEY = "GlobalTimer::tick";

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}
}  // namespace

GlobalTimer* GlobalTimer::getInstance() {
    static GlobalTimer* instance = [] {
        GlobalTimer* timer = GlobalTimer::create();
        // No scene holds this node, so the retained reference keeps it alive.
        timer->retain();
        return timer;
    }();
    return instance;
}

void GlobalTimer::start(float seconds) {
    // A new interval takes effect only after stop(). pause() leaves running_ set, so start() does
    // not wake a paused timer.
    if (running_) return;
    interval_ = seconds;
    running_ = true;
    scheduler()->schedule([this](float dt) { tick(dt); }, this, interval_, false, TICK_KEY);
}

void GlobalTimer::tick(float dt) {
    engine::logDebug("Global Timer Tick: %.2f", dt);
    GameManager::sharedGameManager()->geneADWrapper(5);
}

void GlobalTimer::pause() {
    scheduler()->pauseTarget(this);
}

void GlobalTimer::resume() {
    scheduler()->resumeTarget(this);
}

void GlobalTimer::stop() {
    scheduler()->unschedule(TICK_KEY, this);
    running_ = false;
}
