#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Runs `body` in a child process whose stderr goes to `logPath`; the child's exit status (body's result), or
// -1 when it did not exit.
template <typename Body>
int runInChild(const std::string& logPath, Body body) {
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(logPath.c_str(), "w", stderr)) _exit(100);
        int status = body();
        std::fflush(stderr);
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A child repeats `step` (which is given its count) until it is killed, soon after its `steps`-th step.
template <typename Step>
bool killWhileRepeating(int steps, Step step) {
    int ready[2];
    if (pipe(ready) != 0) return false;
    pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("/dev/null", "w", stderr)) _exit(1);
        for (int count = 0;; ++count) {
            step(count);
            if (count == steps) (void)!write(ready[1], "r", 1);
        }
    }
    char signal;
    bool started = child > 0 && read(ready[0], &signal, 1) == 1;
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(ready[0]);
    close(ready[1]);
    return started;
}

// The names in `dir` that look like temporary files.
inline std::vector<std::string> temporariesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(dir, missing)) {
        std::string name = entry.path().filename().string();
        if (name.find(".tmp") != std::string::npos) names.push_back(name);
    }
    return names;
}
