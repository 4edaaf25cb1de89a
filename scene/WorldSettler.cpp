#include "scene/WorldSettler.h"

#include <condition_variable>
#include <mutex>

namespace {
constexpr float PRESETTLE_STEP = 1.0f / 60.0f;
constexpr int VELOCITY_ITERATIONS = 3;
constexpr int POSITION_ITERATIONS = 2;

// Box2D keeps step statistics in globals that every world shares: one step at a time in the process.
std::mutex stepping;
// Steps the main thread is waiting to take; a worker lets those go first.
std::mutex turns;
std::condition_variable mainStepped;
int mainWaiting = 0;
// Settlers not finished yet. Made and finished on the main thread, as main-thread steps are taken: while it
// is 0 no worker steps, and a main-thread step needs neither lock.
int unfinishedSettlers = 0;

void workerStep(b2World& world) {
    {
        std::unique_lock<std::mutex> lock(turns);
        mainStepped.wait(lock, [] { return mainWaiting == 0; });
    }
    std::lock_guard<std::mutex> lock(stepping);
    world.Step(PRESETTLE_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
}

void takeSettlingSteps(b2World& world) {
    for (int i = 0; i < settling::PRESETTLE_STEPS; ++i) workerStep(world);
}
}  // namespace

void settling::step(b2World& world, float seconds, int velocityIterations, int positionIterations) {
    if (unfinishedSettlers == 0) {
        world.Step(seconds, velocityIterations, positionIterations);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(turns);
        ++mainWaiting;
    }
    {
        std::lock_guard<std::mutex> lock(stepping);
        world.Step(seconds, velocityIterations, positionIterations);
    }
    {
        std::lock_guard<std::mutex> lock(turns);
        --mainWaiting;
    }
    mainStepped.notify_all();
}

void settling::settleAtOnce(b2World& world) {
    for (int i = 0; i < PRESETTLE_STEPS; ++i)
        step(world, PRESETTLE_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
}

WorldSettler::WorldSettler(b2World& world) : world_(world) {
    ++unfinishedSettlers;
    job_ = std::make_unique<engine::BackgroundJob>([this] { takeSettlingSteps(world_); });
}

WorldSettler::~WorldSettler() {
    finish();
}

void WorldSettler::finish() {
    if (finished_) return;
    finished_ = true;
    job_->wait();
    --unfinishedSettlers;
}

bool WorldSettler::ranOnWorker() const {
    return job_->onWorker();
}
