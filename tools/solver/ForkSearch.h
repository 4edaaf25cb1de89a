#pragma once

#include <set>
#include <string>

#include "tools/solver/InputSink.h"
#include "tools/solver/Planner.h"

namespace solver {

struct SearchSettings {
    int level = 1;
    std::string outPath;
    double budgetSeconds = 300;
    int jobs = 1;
    int maxDepth = 18;
    int maxStall = 4;  // moves in a row that take no reward and reach no new rope point
    int lookaheadFrames = 150;
    long lastFrame = 3000;  // no solution may take longer
    long firstFrame = 1;
    bool verbose = false;
};

// The search lives in the frame hook of the running level. Every state worth expanding is a process
// paused in its hook: it forks one child per candidate move, which plays the move on (the forked
// process is an exact copy, so this is the same as replaying the whole input from the start), looks a
// little further ahead and reports how it went; the parent then forks the best moves again to search on
// from them, depth first, with a limited number of departures from the best-looking move (limited
// discrepancy search, widened round by round until a solution turns up or the time is spent).
class ForkSearch {
  public:
    explicit ForkSearch(SearchSettings settings);
    void onFrame(long frame);

  private:
    enum class Phase { Start, Waiting, Acting, Settling, Lookahead };
    enum class Role { Root, Scoring, Descending };

    void startRounds(long frame, const SceneProbe& probe);
    bool searchNode(long frame, const SceneProbe& probe);
    bool scoreAll(const std::vector<Candidate>& candidates, long frame, std::vector<Outcome>* outcomes);
    void begin(const Candidate& candidate, Role role);
    void act(long frame, const SceneProbe& probe);
    void settle(long frame, const SceneProbe& probe);
    bool stillHeld(const Box2DSprite* hero);
    void atNode(long frame, const SceneProbe& probe);
    void track(const SceneProbe& probe);
    void succeed(long frame);
    [[noreturn]] void finish(int code);

    SearchSettings settings_;
    InputSink sink_;
    HintPlan plan_;
    std::set<Box2DSprite*> everTied_;
    Outcome outcome_;
    Phase phase_ = Phase::Start;
    Role role_ = Role::Root;
    Candidate current_;
    int waitLeft_ = 0;
    int settled_ = 0;
    int caught_ = 0;
    int calm_ = 0;
    int lastRewards_ = -1;
    int slow_ = 0;
    int lookaheadLeft_ = 0;
    int reportFd_ = -1;
    int depth_ = 0;
    int stall_ = 0;
    int discrepancies_ = 0;
    long nodeFrame_ = 0;
};

}  // namespace solver
