#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

// The level solver (swingberry_solver, beside the game) run as a separate process on a level file, in a
// process group of its own so that cancelling stops its search processes too.
class SolverRun {
  public:
    enum class State { Idle, Running, Found, NotFound, Cancelled, Failed };

    SolverRun() = default;
    SolverRun(const SolverRun&) = delete;
    SolverRun& operator=(const SolverRun&) = delete;
    ~SolverRun();

    bool start(const std::string& levelPath, const std::string& outPath, int budgetSeconds);
    // Looks whether the solver has ended; Found once it wrote a solution that the game passes.
    State poll();
    void cancel();
    // Waits up to a frame's time (1/60 s) for the solver to end.
    void waitAFrame();
    State state() const { return state_; }
    // The part of the time budget spent, 0 to 1.
    float progress() const;

  private:
    pid_t child_ = -1;
    State state_ = State::Idle;
    int budgetSeconds_ = 0;
    std::chrono::steady_clock::time_point started_;
};
