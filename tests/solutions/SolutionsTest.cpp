#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "support/GameRun.h"

namespace {

constexpr int LEVELS = 48;
// A taller window centres the same 960-unit level frame higher up.
constexpr int TALL_HEIGHT = 1136;
constexpr float TALL_SHIFT = (TALL_HEIGHT - 960) / 2.0f;
// A minute of play without input passes no level.
constexpr long IDLE_FRAMES = 3600;
// How long a run goes on after the frame a script names for its pass, or after its last input.
constexpr long PASS_MARGIN = 60;
constexpr long UNTIMED_MARGIN = 900;
// What one hand can do: fingers on the screen at once, and how far a finger moves in a frame.
constexpr size_t MOST_FINGERS = 10;
constexpr float FASTEST_FINGER = 60.0f;
// A phone held at any angle reads gravity alone: at most 1 g across the screen.
constexpr double STRONGEST_TILT = 1.0;

std::string solutionPath(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "/level%02d.txt", level);
    return SWINGBERRY_TEST_DIR + std::string(name);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The frame a solution says it passes at ("# passes at frame N"), else its last input and a margin.
long framesFor(const std::string& script, const std::vector<app::InputEvent>& events) {
    const long declared = app::declaredPassFrame(script);
    if (declared >= 0) return declared + PASS_MARGIN;
    return (events.empty() ? 0 : events.back().frame) + UNTIMED_MARGIN;
}

// The script with every touch moved up by dy; readings stay as they are.
std::string shiftedScript(const std::vector<app::InputEvent>& events, float dy) {
    static const char* const phases[] = {"down", "move", "up", "cancel"};
    std::string out;
    char line[96];
    for (const app::InputEvent& e : events) {
        if (e.kind == app::InputEvent::Kind::Accel) {
            std::snprintf(line, sizeof line, "%ld accel %g %g\n", e.frame, double(e.x), double(e.y));
        } else {
            std::snprintf(line, sizeof line, "%ld %s %d %g %g\n", e.frame, phases[int(e.kind)], e.touchId,
                          double(e.x), double(e.y + dy));
        }
        out += line;
    }
    return out;
}

struct Verdict {
    bool passed = false;
    long passFrame = -1;
    long collected = -1;
    long placed = -1;
};

// The pass of `level` in a trace, with the last reward count before it.
Verdict verdictOf(const std::vector<TraceEvent>& events, int level) {
    Verdict v;
    for (const TraceEvent& e : events) {
        if (e.event == "reward") {
            v.collected = e.number("collected");
            v.placed = e.number("placed");
        }
        if (e.event == "pass" && e.number("level") == level) {
            v.passed = true;
            v.passFrame = e.frame;
            return v;
        }
    }
    return v;
}

// Plays built-in `level`, or with `fromFile` the level file the game exports for it.
Verdict play(int level, int height, const std::string& script, long frames, bool fromFile = false) {
    TempDir dir;
    std::vector<std::string> levelArgs = {"--level", std::to_string(level)};
    if (fromFile) {
        const GameRun exported =
            runGame(dir, {"--export-level", std::to_string(level), dir.file("level.level")});
        EXPECT_EQ(exported.status, 0) << exported.err;
        levelArgs = {"--level-file", dir.file("level.level")};
    }
    std::vector<std::string> args = {
        "--headless",           "--window", "640x" + std::to_string(height), "--frames",
        std::to_string(frames), "--trace",  dir.file("trace.jsonl"),         "--data-dir",
        dir.file("data")};
    args.insert(args.begin() + 1, levelArgs.begin(), levelArgs.end());
    if (!script.empty()) {
        dir.write("script.txt", script);
        args.push_back("--script");
        args.push_back(dir.file("script.txt"));
    }
    const GameRun run = runGame(dir, args);
    EXPECT_EQ(run.status, 0) << run.err;
    // A level file is no level of the catalogue: its pass names level 0.
    return verdictOf(parseTrace(dir.read("trace.jsonl")), fromFile ? 0 : level);
}

class LevelSolution : public ::testing::TestWithParam<int> {};

// A player could do it: at most ten fingers at once, none faster than 60 units a frame, each lifted
// before it touches again, and no tilt beyond what holding the phone gives.
TEST_P(LevelSolution, IsPlayableByHand) {
    const std::string text = readFile(solutionPath(GetParam()));
    if (text.empty()) GTEST_SKIP() << "no solution yet at " << solutionPath(GetParam());
    const app::InputScriptResult script = app::parseInputScript(text, solutionPath(GetParam()));
    ASSERT_TRUE(script.ok) << script.error;
    struct Finger {
        long frame;
        float x, y;
    };
    std::map<int, Finger> down;
    for (const app::InputEvent& e : script.events) {
        if (e.kind == app::InputEvent::Kind::Accel) {
            EXPECT_LE(std::hypot(double(e.x), double(e.y)), STRONGEST_TILT + 1e-6)
                << "tilt at frame " << e.frame;
            continue;
        }
        auto finger = down.find(e.touchId);
        if (e.kind == app::InputEvent::Kind::TouchDown) {
            EXPECT_EQ(finger, down.end()) << "touch " << e.touchId << " down twice at frame " << e.frame;
            down[e.touchId] = Finger{e.frame, e.x, e.y};
            EXPECT_LE(down.size(), MOST_FINGERS) << "at frame " << e.frame;
            continue;
        }
        ASSERT_NE(finger, down.end())
            << "touch " << e.touchId << " moves without going down at frame " << e.frame;
        const long frames = std::max(1L, e.frame - finger->second.frame);
        const float moved = std::hypot(e.x - finger->second.x, e.y - finger->second.y);
        EXPECT_LE(moved, FASTEST_FINGER * float(frames)) << "touch " << e.touchId << " at frame " << e.frame;
        finger->second = Finger{e.frame, e.x, e.y};
        if (e.kind != app::InputEvent::Kind::TouchMove) down.erase(finger);
    }
}

// The level's solution, played through the game's touch and tilt input, passes it with every reward
// taken; at a 1136-high window the same input moved up with the level frame passes it too.
TEST_P(LevelSolution, PassesWithEveryRewardTakenAtBothHeights) {
    const int level = GetParam();
    const std::string text = readFile(solutionPath(level));
    if (text.empty()) GTEST_SKIP() << "no solution yet at " << solutionPath(level);
    const app::InputScriptResult script = app::parseInputScript(text, solutionPath(level));
    ASSERT_TRUE(script.ok) << script.error;
    const long frames = framesFor(text, script.events);
    for (int height : {960, TALL_HEIGHT}) {
        SCOPED_TRACE("640x" + std::to_string(height));
        const float shift = height == TALL_HEIGHT ? TALL_SHIFT : 0.0f;
        const Verdict v = play(level, height, shiftedScript(script.events, shift), frames);
        EXPECT_TRUE(v.passed) << "level " << level << " not passed within " << frames << " frames";
        EXPECT_GT(v.placed, 0);
        EXPECT_EQ(v.collected, v.placed);
    }
}

// The level file the game exports for the level plays the same: the solution passes it.
TEST_P(LevelSolution, PassesItsExportedLevelFile) {
    const int level = GetParam();
    const std::string text = readFile(solutionPath(level));
    if (text.empty()) GTEST_SKIP() << "no solution yet at " << solutionPath(level);
    const app::InputScriptResult script = app::parseInputScript(text, solutionPath(level));
    ASSERT_TRUE(script.ok) << script.error;
    const Verdict v = play(level, 960, text, framesFor(text, script.events), true);
    EXPECT_TRUE(v.passed) << "exported level " << level << " not passed";
    EXPECT_EQ(v.collected, v.placed);
}

// Doing nothing for a minute never passes a level.
TEST_P(LevelSolution, IsNotPassedWithoutInput) {
    const Verdict v = play(GetParam(), 960, "", IDLE_FRAMES);
    EXPECT_FALSE(v.passed) << "passed at frame " << v.passFrame;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelSolution, ::testing::Range(1, LEVELS + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Level%02d", info.param);
                             return std::string(name);
                         });

}  // namespace
