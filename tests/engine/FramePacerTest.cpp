#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/FramePacer.h"

namespace {

constexpr uint64_t NS = 1000000000;
constexpr double INTERVAL = 1.0 / 60;
const uint64_t STEP = 16666667;

// A clock in nanoseconds that only moves when the loop works or sleeps; a sleep overshoots by 80 us and
// a yield takes 1 us, as a loaded machine's would.
class FakeTime {
  public:
    engine::FramePacer::Clock clock() {
        return {[this] { return now; }, NS,
                [this](double seconds) {
                    now += seconds > 0 ? uint64_t(seconds * double(NS)) + 80000 : 1000;
                    if (seconds > 0) ++sleeps;
                }};
    }
    // Runs frames of the given work (ns) through the pacer; each frame's start.
    std::vector<uint64_t> run(engine::FramePacer& pacer, const std::vector<uint64_t>& work) {
        std::vector<uint64_t> starts;
        for (uint64_t ns : work) {
            starts.push_back(now);
            pacer.frameStarted();
            now += ns;
            pacer.waitForNextFrame(INTERVAL);
        }
        return starts;
    }
    uint64_t now = 5 * NS;
    int sleeps = 0;
};

// Work of 1 to 12 ms, varying from frame to frame.
std::vector<uint64_t> varyingWork(size_t frames) {
    std::vector<uint64_t> work;
    for (size_t i = 0; i < frames; ++i) work.push_back((1 + (i * 7) % 12) * 1000000);
    return work;
}

TEST(FramePacer, AMinuteIsExactly3600FramesOnTheSchedule) {
    FakeTime time;
    engine::FramePacer pacer(false, time.clock());
    std::vector<uint64_t> starts = time.run(pacer, varyingWork(3601));
    for (size_t k = 0; k < starts.size(); ++k) {
        uint64_t due = starts[0] + uint64_t(k) * STEP;
        ASSERT_GE(starts[k], due) << k;
        ASSERT_LE(starts[k] - due, 2000u) << "frame " << k << " drifted";
    }
    EXPECT_NEAR(double(starts[3600] - starts[0]) / double(NS), 60.0, 1e-5);
}

TEST(FramePacer, ALateFrameIsMadeUpAndAStallStartsANewSchedule) {
    FakeTime time;
    engine::FramePacer pacer(false, time.clock());
    std::vector<uint64_t> work(12, 2000000);
    work[3] = 20000000;   // 3.3 ms over: the next frame follows at once, then the schedule holds
    work[7] = 100000000;  // a stall of six frames: no burst of short frames after it
    std::vector<uint64_t> starts = time.run(pacer, work);
    EXPECT_EQ(starts[4], starts[3] + 20000000);
    for (size_t k = 5; k <= 7; ++k) EXPECT_LE(starts[k] - (starts[0] + k * STEP), 2000u) << k;
    EXPECT_EQ(starts[8] - starts[7], 100000000u);
    for (size_t k = 9; k < starts.size(); ++k) {
        EXPECT_NEAR(double(starts[k] - starts[k - 1]), double(STEP), 2000.0) << k;
    }
}

TEST(FramePacer, WithVsyncOnlyAFrameThatCameEarlyIsHeldBack) {
    FakeTime time;
    engine::FramePacer pacer(true, time.clock());
    // Present waited for the display: the frame already took its interval.
    time.run(pacer, std::vector<uint64_t>(10, STEP + 30000));
    EXPECT_EQ(time.sleeps, 0);
    // Present returned at once: held to the interval from the frame's start.
    std::vector<uint64_t> starts = time.run(pacer, std::vector<uint64_t>(10, 1000000));
    for (size_t k = 1; k < starts.size(); ++k) {
        EXPECT_NEAR(double(starts[k] - starts[k - 1]), double(STEP), 2000.0) << k;
    }
}

}  // namespace
