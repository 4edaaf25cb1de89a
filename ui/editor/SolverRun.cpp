/*
 * Spawns the solver as a child process and turns the way it ends into a State. start ends an
 * earlier run first, poll collects the exit status without blocking, and cancel signals the whole
 * process group. child_ holds a process id only from a successful start until the child is
 * collected, and state_ keeps the last outcome for later calls.
 */
#include "ui/editor/SolverRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Platform.h"

extern char** environ;

namespace {

// The entry goes ahead of the inherited variables, so a lookup that takes the first match finds it
// before an inherited one.
std::vector<std::string> environmentWith(const std::string& entry) {
    std::vector<std::string> variables = {entry};
    for (char** at = environ; *at; ++at) variables.push_back(*at);
    return variables;
}

// The pointers reach into the strings of words, which must stay alive and unchanged while they are
// used; the closing null ends the list for posix_spawn.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(&word[0]);
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

SolverRun::~SolverRun() {
    cancel();
}

bool SolverRun::start(const std::string& levelPath, const std::string& outPath, int budgetSeconds) {
    cancel();
    const std::string directory = engine::executableDirectory();
    std::vector<std::string> args = {
        directory + "/swingberry_solver", "--level-file", levelPath, "--out", outPath, "--budget",
        std::to_string(budgetSeconds)};
    // The solver checks what it finds with this very game.
    std::vector<std::string> environment =
        environmentWith("SWINGBERRY_SOLVER_BINARY=" + directory + "/swingberry");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 makes the child lead a new group whose id is its own process id, which is why cancel
    // can signal -child_.
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv = pointersTo(args);
    std::vector<char*> envp = pointersTo(environment);
    const int failed = posix_spawn(&child_, argv[0], &files, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        engine::log("can not start %s", argv[0]);
        child_ = -1;
        state_ = State::Failed;
        return false;
    }
    budgetSeconds_ = budgetSeconds;
    started_ = std::chrono::steady_clock::now();
    state_ = State::Running;
    return true;
}

SolverRun::State SolverRun::poll() {
    if (state_ != State::Running) return state_;
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) != child_) return state_;
    child_ = -1;
    const bool exited = WIFEXITED(status);
    // Exit code 0 is Found and 1 is NotFound; another code or death by a signal is Failed.
    state_ = exited && WEXITSTATUS(status) == 0   ? State::Found
             : exited && WEXITSTATUS(status) == 1 ? State::NotFound
                                                  : State::Failed;
    return state_;
}

void SolverRun::cancel() {
    if (child_ <= 0) return;
    // The whole group: the solver's own search processes as well.
    kill(-child_, SIGTERM);
    // Blocks until the solver has ended, and collects it so that no zombie stays.
    waitpid(child_, nullptr, 0);
    child_ = -1;
    state_ = State::Cancelled;
}

void SolverRun::waitAFrame() {
    constexpr int STEPS = 16;
    for (int i = 0; i < STEPS && poll() == State::Running; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

float SolverRun::progress() const {
    if (state_ != State::Running || budgetSeconds_ <= 0) return state_ == State::Idle ? 0.0f : 1.0f;
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    // 15 s spent of 30 gives 0.5; the cap holds the result at 1 when the solver overruns.
    return float(std::min(1.0, spent / budgetSeconds_));
}
