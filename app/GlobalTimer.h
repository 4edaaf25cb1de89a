#pragma once

#include "engine/Node.h"

// Asks the host for an advertisement every few seconds while the application is in the foreground.
// Never added to a scene: it ticks on the Director's scheduler.
class GlobalTimer : public engine::Node {
  public:
    ENGINE_CREATE_FUNC(GlobalTimer);
    static GlobalTimer* getInstance();

    // Starts the periodic tick unless it already runs.
    void start(float seconds);
    void tick(float dt);
    void pause() override;
    void resume() override;

    bool isTicking() const { return running_; }
    float getInterval() const { return interval_; }
    // Ends the tick so that start() can begin again (a new launch in tests).
    void stop();

  private:
    bool running_ = false;
    float interval_ = 1.0f;
};
