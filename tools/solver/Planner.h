#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/solver/Moves.h"
#include "tools/solver/SceneProbe.h"

namespace solver {

// The level's hint as steps: which rope points and sliders each numbered step of the solution works on.
// Following it earns credit; it never forbids a move.
class HintPlan {
  public:
    void build(int level, const SceneProbe& probe);
    // Credit for working on `object` now; moves the plan on.
    int credit(Box2DSprite* object);
    // The rope points and sliders of the next step not yet worked on.
    std::vector<Box2DSprite*> nextObjects() const;

  private:
    std::map<Box2DSprite*, std::set<int>> steps_;
    int next_ = 1;
    std::set<Box2DSprite*> doneThisStep_;
};

// How a move went, as a player could see it, gathered frame by frame: during the move (until the state
// after it is ready) and during a look-ahead without any further input.
struct Outcome {
    bool passed = false;
    bool failed = false;       // the hero died or left during the move, or the gesture failed
    bool failsAhead = false;   // ... during the look-ahead
    int rewardsAhead = 0;      // taken during the look-ahead
    float closest = 1e9f;      // design units between the hero and the nearest reward left (or the goal)
    float closestHint = 1e9f;  // ... and the nearest rope point of the hint's next step that does not hold it
    // The state after the move: everything taken, hint steps followed and rope points reached so far.
    int rewards = 0;
    int hintCredit = 0;
    int pointsReached = 0;
    long frame = 0;
    uint64_t signature = 0;
};

// How promising the state after a move at this depth is; the search expands the most promising first.
double priorityOf(const Outcome& outcome, int depth);

// The moves worth trying from the current state.
std::vector<Move> movesFrom(const SceneProbe& probe, bool wide);

// A coarse fingerprint of the state, so that the search does not expand the same situation twice.
uint64_t signatureOf(const SceneProbe& probe);

}  // namespace solver
