#pragma once

#include <string>
#include <vector>

#include "scene/mainSceneLayer.h"

// The puzzle scene's invariants, checked on the running level layer after every frame: rewards, finite
// bodies, ropes tied as the heroes count them, no touch slot held once every finger is up, one outcome,
// and a pass only with a hero at the goal.
class LevelWatch {
  public:
    // The running level layer, or null (another screen, or a fade between two).
    static mainSceneLayer* runningLevel();

    // What is wrong after this frame; `fingersDown` is how many touches the player still holds.
    std::vector<std::string> check(size_t fingersDown);

  private:
    const mainSceneLayer* layer_ = nullptr;
    mainSceneLayer::Outcome outcome_ = mainSceneLayer::Outcome::Playing;
};

// What is wrong with a trace's outcomes: more than one pass or fail after a level_start.
std::vector<std::string> outcomeProblems(const std::string& traceText);
