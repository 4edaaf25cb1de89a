/*
 * Runs a function on a new thread, or within the constructor when no thread can be had, so the
 * work is done in either case once wait() returns.
 */
#include "engine/BackgroundJob.h"

#include <system_error>

#include "engine/Log.h"

namespace engine {

bool BackgroundJob::threadsAvailable() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

BackgroundJob::BackgroundJob(std::function<void()> work) {
    if (threadsAvailable()) {
        try {
            // The thread gets a copy, so work is still intact for the call below if starting
            // fails.
            thread_ = std::thread(work);
            onWorker_ = true;
            return;
        } catch (const std::system_error& error) {
            logError("can not start a worker thread (%s); working at once", error.what());
        }
    }
    work();
}

BackgroundJob::~BackgroundJob() {
    wait();
}

void BackgroundJob::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine
