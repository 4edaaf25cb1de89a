#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Paces a windowed loop to its frame interval on the performance counter. Without vsync, frames are due
// on a fixed schedule (start + k intervals), so rounding never adds up and a minute is 3600 frames at 60;
// with vsync, present() already waited for the display, so only a frame that came early (a driver that
// does not really wait) is held back to the interval.
class FramePacer {
  public:
    // The counter and the sleep the pacer uses (tests give their own).
    struct Clock {
        std::function<uint64_t()> now;
        uint64_t frequency;
        std::function<void(double seconds)> sleep;
    };
    // SDL's performance counter and a thread sleep.
    static Clock systemClock();

    explicit FramePacer(bool displaySynced = false, Clock clock = systemClock());

    // Marks the start of a frame; the first one starts the schedule.
    void frameStarted();
    // Blocks until the next frame is due.
    void waitForNextFrame(double interval);

  private:
    void waitUntil(uint64_t due) const;

    bool displaySynced_;
    Clock clock_;
    uint64_t lastStart_ = 0;
    uint64_t due_ = 0;
    bool started_ = false;
};

}  // namespace engine
