#pragma once

#include <functional>
#include <thread>

namespace engine {

// One piece of work on a thread of its own, where the platform can start one (else, or when the thread
// cannot be started, it runs at once on the caller's thread). The work must touch no engine object
// (MainThread.h). wait() returns once it is done; the destructor waits too.
class BackgroundJob {
  public:
    explicit BackgroundJob(std::function<void()> work);
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Whether this build can start threads at all (a browser build without shared memory cannot).
    static bool threadsAvailable();

    void wait();
    // True when the work ran (or runs) on a thread of its own.
    bool onWorker() const { return onWorker_; }

  private:
    std::thread thread_;
    bool onWorker_ = false;
};

}  // namespace engine
