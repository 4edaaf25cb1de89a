#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tools/solver/InputSink.h"
#include "tools/solver/Moves.h"
#include "tools/solver/Planner.h"

namespace solver {

struct SearchSettings {
    int level = 1;
    // A level file to solve instead of a built-in level (level is then 0).
    std::string levelFile;
    std::string outPath;
    double budgetSeconds = 300;
    int jobs = 1;
    int maxDepth = 24;
    int maxStall = 4;  // moves in a row that take no reward, follow no hint and reach no new rope point
    int lookaheadFrames = 150;
    long lastFrame = 5000;  // no solution may take longer
    long firstFrame = 1;
    bool verbose = false;
    bool followHint = true;
    // When set, no search: these moves are played and the state after each is shown.
    std::vector<Move> plan;
};

// Best-first search for input that passes the level. It lives in the frame hook of the running level:
// the first process keeps the level as it starts and hands out the work; for every state to expand it
// forks a process that replays that state's moves from the start (the fork is an exact copy, so the
// replay is the binary's run) and then forks one process per move to try, which plays it, looks a
// little further ahead without input and reports how it went. The reports become new states to expand,
// most promising first. A pass counts once the game binary passes the same script at both window heights.
class Search {
  public:
    explicit Search(SearchSettings settings);
    void onFrame(long frame);

  private:
    enum class Role { Root, Expand, Score, Plan };
    enum class Phase { Start, Waiting, Acting, Settling, Lookahead };

    // The processes (SearchProcesses.cpp).
    void shareState();
    void coordinate(long frame, const SceneProbe& probe);
    bool readyToStart(long frame, const SceneProbe& probe);
    [[noreturn]] void report();
    // True in a child that is to play on; false once the deadline or a solution is reached.
    bool searchUntil(double deadline, long frame, const SceneProbe& probe);
    bool beginExpansion(const std::vector<Move>& path, int reportFd, const SceneProbe& probe);
    bool expandHere(const SceneProbe& probe);
    void succeed(long frame);
    [[noreturn]] void finish();

    // One process's play (SearchEpisode.cpp).
    void step(long frame, const SceneProbe& probe);
    void startMove(const SceneProbe& probe);
    void act(long frame, const SceneProbe& probe);
    bool settled(const SceneProbe& probe);
    void reachedState(long frame, const SceneProbe& probe);
    void track(const SceneProbe& probe);
    void showState(long frame, const SceneProbe& probe) const;

    SearchSettings settings_;
    Role role_ = Role::Root;
    Phase phase_ = Phase::Start;
    std::vector<Move> path_;
    size_t nextMove_ = 0;
    std::unique_ptr<Gesture> gesture_;
    int waitLeft_ = 0;
    int settled_ = 0;
    int caught_ = 0;
    int calm_ = 0;
    int slow_ = 0;
    int lookaheadLeft_ = 0;
    int lastRewards_ = -1;
    InputSink sink_;
    HintPlan plan_;
    // Once the hint's half of the time is over, the search also tries quick and tilted cuts, from a
    // start where the ropes have been still for a while.
    bool wideMoves_ = false;
    double searchStarted_ = -1;
    long startFrom_ = 0;
    int startCalm_ = 0;
    long expanded_ = 0;
    int hintCredit_ = 0;
    std::set<Box2DSprite*> everTied_;
    Outcome outcome_;
    int reportFd_ = -1;
    long planEnd_ = -1;
};

}  // namespace solver
