#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/solver/Gestures.h"
#include "tools/solver/SceneProbe.h"

namespace solver {

// One move to try from a state: wait, then do the gesture.
struct Candidate {
    int waitFrames = 0;
    std::shared_ptr<Gesture> gesture;
};

// The level's hint as steps: which rope points and sliders each numbered step of the solution works on.
// Following it earns credit; it never forbids a move.
class HintPlan {
  public:
    void build(int level, const SceneProbe& probe);
    // Credit for working on `object` now; moves the plan on.
    int credit(Box2DSprite* object);
    // Whether working on `object` is the plan's next step.
    bool isNext(Box2DSprite* object) const;
    bool empty() const { return steps_.empty(); }

  private:
    std::map<Box2DSprite*, std::set<int>> steps_;
    int next_ = 1;
    std::set<Box2DSprite*> doneThisStep_;
};

// What a player can see of how a try went, gathered frame by frame.
struct Outcome {
    bool passed = false;
    bool failed = false;
    bool gestureFailed = false;
    int rewardsAtNode = 0;
    int rewardsAhead = 0;  // taken during the look-ahead without any further input
    bool failsAhead = false;
    float closest = 1e9f;  // design units between the hero and its next target
    int newPoints = 0;     // rope points that held the hero for the first time
    int hintCredit = 0;
    long frames = 0;
};

double scoreOf(const Outcome& outcome);

// The moves worth trying from the current state.
std::vector<Candidate> candidatesFor(const SceneProbe& probe, const HintPlan& plan);

// A coarse fingerprint of the state, so that the search does not expand the same situation twice.
uint64_t signatureOf(const SceneProbe& probe);

}  // namespace solver
