#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace {

constexpr long SCRIPT_FIRST_FRAME = 30;
constexpr long SCRIPT_LAST_FRAME = 36;
// After the pass, before the hand-over: the HUD's score is frozen.
constexpr long FROZEN_SCORE_FRAME = 200;
constexpr int PROGRESS_FILE_BYTES = 340;
constexpr int UNLOCKED = 65535;

uint32_t littleEndianAt(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

// The first event named `name` at or after `from`, or null.
const TraceEvent* firstAfter(const std::vector<TraceEvent>& events, const std::string& name, long from) {
    for (const TraceEvent& event : events) {
        if (event.event == name && event.frame >= from) return &event;
    }
    return nullptr;
}

// Level 1 played through the binary: one swipe across the only rope drops the orange through the reward
// into the destination, and the level-complete screen follows with the score stored.
TEST(LevelOneScript, OneSwipePassesTheLevelAndStoresItsScore) {
    TempDir dir;
    const GameRun run = runGame(
        dir, {"--headless", "--level", "1", "--frames", "330", "--script",
              std::string(SWINGBERRY_TEST_DIR) + "/level1_swipe.script", "--trace", dir.file("trace.jsonl"),
              "--state", std::to_string(FROZEN_SCORE_FRAME) + ":" + dir.file("state.json"), "--data-dir",
              dir.file("data")});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<TraceEvent> events = parseTrace(dir.read("trace.jsonl"));

    const TraceEvent* cut = firstAfter(events, "cut", 0);
    ASSERT_NE(cut, nullptr);
    EXPECT_GE(cut->frame, SCRIPT_FIRST_FRAME);
    EXPECT_LE(cut->frame, SCRIPT_LAST_FRAME);

    const TraceEvent* reward = firstAfter(events, "reward", cut->frame);
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->number("collected"), 1);
    EXPECT_EQ(reward->number("placed"), 1);
    const TraceEvent* open = firstAfter(events, "goal_open", reward->frame);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->frame, reward->frame);

    const TraceEvent* pass = firstAfter(events, "pass", open->frame);
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->number("level"), 1);
    // The score counts down from 1000 while the level runs: a pass about two seconds in keeps nearly all.
    const long score = pass->number("score");
    EXPECT_GT(score, 950);
    EXPECT_LT(score, 1000);

    ASSERT_LT(pass->frame, FROZEN_SCORE_FRAME);
    const SceneState frozen = parseSceneState(dir.read("state.json"));
    EXPECT_EQ(frozen.score, score);

    const TraceEvent* complete = firstAfter(events, "scene", pass->frame);
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->text("name"), "PassLevelLayer");
    EXPECT_EQ(firstAfter(events, "fail", 0), nullptr);

    const std::string progress = dir.read("data/profiledata");
    ASSERT_EQ(progress.size(), static_cast<size_t>(PROGRESS_FILE_BYTES));
    EXPECT_EQ(littleEndianAt(progress, 0), static_cast<uint32_t>(score));
    EXPECT_EQ(littleEndianAt(progress, 4), static_cast<uint32_t>(UNLOCKED));
}

}  // namespace

namespace {

// A tilt far beyond what a phone measures used to break the world, which then passed the level and saved
// its score; the state file then held "nan".
TEST(LevelOneScript, ExtremeTiltNeitherBreaksNorPassesTheLevel) {
    for (const char* reading : {"3e38 0", "-3e38 3e38", "0 -1e30"}) {
        SCOPED_TRACE(reading);
        TempDir dir;
        ASSERT_TRUE(
            dir.write("tilt.script", std::string("5 accel ") + reading + "\n6 accel " + reading + "\n"));
        const GameRun run =
            runGame(dir, {"--headless", "--level", "1", "--frames", "120", "--script",
                          dir.file("tilt.script"), "--trace", dir.file("trace.jsonl"), "--state",
                          "100:" + dir.file("state.json"), "--data-dir", dir.file("data")});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<TraceEvent> events = parseTrace(dir.read("trace.jsonl"));
        EXPECT_EQ(firstAfter(events, "pass", 0), nullptr);
        const std::string state = dir.read("state.json");
        EXPECT_TRUE(parseSceneState(state).read) << state;
        EXPECT_EQ(state.find("nan"), std::string::npos) << state;
        EXPECT_EQ(state.find("inf"), std::string::npos) << state;
        const std::string progress = dir.read("data/profiledata");
        if (!progress.empty()) {
            EXPECT_EQ(littleEndianAt(progress, 0), static_cast<uint32_t>(UNLOCKED));
        }
    }
}

}  // namespace
