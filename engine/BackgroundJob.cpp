#include "engine/BackgroundJob.h"

#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {
// A browser build without shared memory has no threads to start.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool THREADS_AVAILABLE = false;
#else
constexpr bool THREADS_AVAILABLE = true;
#endif
}  // namespace

BackgroundJob::BackgroundJob(std::function<void()> work) {
    if (THREADS_AVAILABLE) {
        try {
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
