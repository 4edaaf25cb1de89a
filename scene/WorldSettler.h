#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/BackgroundJob.h"

// Whether a new scene's world settles at once or while the fade into the scene runs.
enum class Settling { AtOnce, DuringFade };

// A new level's world settles before its first frame: PRESETTLE_STEPS steps of 1/60 s, whose beginning
// contacts wait in the scene's listener for the first frame.
namespace settling {
constexpr int PRESETTLE_STEPS = 360;

// One step of a world on the main thread. Box2D keeps step statistics in globals that every world shares,
// so steps take turns with a settler's; one waits for a settler's single step at most.
void step(b2World& world, float seconds, int velocityIterations, int positionIterations);
// The steps at once, on the main thread, with the world's own listener.
void settleAtOnce(b2World& world);
}  // namespace settling

// The same steps on a worker, while a fade gives the scene time before its first frame. Until finish() the
// world belongs to the worker, and so does its contact listener, which only collects plain pairs there.
// Other worlds step meanwhile, taking turns with it (settling::step).
class WorldSettler {
  public:
    explicit WorldSettler(b2World& world);
    ~WorldSettler();
    WorldSettler(const WorldSettler&) = delete;
    WorldSettler& operator=(const WorldSettler&) = delete;

    // Waits for the steps. Main thread only; once is enough, later calls do nothing.
    void finish();
    bool isFinished() const { return finished_; }
    // True when the steps ran on a thread other than the main one.
    bool ranOnWorker() const;

  private:
    b2World& world_;
    std::unique_ptr<engine::BackgroundJob> job_;
    bool finished_ = false;
};
