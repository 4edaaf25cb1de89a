#include "engine/MainThread.h"

#include <thread>

namespace engine {

namespace {
const std::thread::id& mainThreadId() {
    static const std::thread::id id = std::this_thread::get_id();
    return id;
}

// Static initialisation runs on the main thread, before any worker can start.
const bool mainThreadTaken = (mainThreadId(), true);
}  // namespace

bool isMainThread() {
    return std::this_thread::get_id() == mainThreadId();
}

}  // namespace engine
