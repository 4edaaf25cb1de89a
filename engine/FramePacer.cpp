#include "engine/FramePacer.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

namespace {
// Sleeping ends this early and the rest is spun: a sleep may overshoot by about this much.
constexpr double kSpinSeconds = 0.00025;
}  // namespace

FramePacer::Clock FramePacer::systemClock() {
    return {[] { return uint64_t(SDL_GetPerformanceCounter()); }, uint64_t(SDL_GetPerformanceFrequency()),
            [](double seconds) {
                if (seconds > 0) {
                    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
                } else {
                    std::this_thread::yield();
                }
            }};
}

FramePacer::FramePacer(bool displaySynced, Clock clock)
    : displaySynced_(displaySynced), clock_(std::move(clock)) {}

void FramePacer::frameStarted() {
    lastStart_ = clock_.now();
    if (!started_) due_ = lastStart_;
    started_ = true;
}

void FramePacer::waitForNextFrame(double interval) {
    if (!started_) return;
    uint64_t step = uint64_t(std::llround(interval * double(clock_.frequency)));
    uint64_t now = clock_.now();
    if (displaySynced_) {
        // A real vsync ends a frame close to the interval; a much earlier end means present did not wait.
        if (now - lastStart_ < step * 9 / 10) waitUntil(lastStart_ + step);
        return;
    }
    due_ += step;
    // More than a frame behind (a stall, a long scene change): a new schedule instead of a burst of frames.
    if (now > due_ + step) due_ = now;
    waitUntil(due_);
}

void FramePacer::waitUntil(uint64_t due) const {
    for (uint64_t now = clock_.now(); now < due; now = clock_.now()) {
        double left = double(due - now) / double(clock_.frequency);
        if (left > kSpinSeconds) {
            clock_.sleep(left - kSpinSeconds);
        } else {
            clock_.sleep(0);
        }
    }
}

}  // namespace engine
