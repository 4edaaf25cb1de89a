#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "support/GameRun.h"

namespace {

// A point as fractions of the level frame.
struct Fraction {
    float x, y;
};

struct LevelRow {
    int level;
    // The ropes the script ties.
    int ropes;
    // Bodies per object kind, rope segments aside: "81x3" is three rewards.
    const char* kinds;
    // Where the script puts the hero and the destination.
    Fraction hero;
    Fraction destination;
    // Rewards the hero takes while the world settles, before the first frame.
    int takenWhileSettling = 0;
};

void PrintTo(const LevelRow& row, std::ostream* out) {
    *out << "level " << row.level;
}

// Counted from each level's layout.
// clang-format off
const LevelRow kLevels[] = {
    {1, 1, "20 60 80 81", {0.5f, 0.7f}, {0.5f, 0.1f}},
    {2, 1, "20 31 60 80 81x2", {0.5f, 0.4f}, {0.5f, 0.85f}},
    {3, 1, "20 21 31 60 80 81x3", {0.5f, 0.6f}, {0.5f, 0.85f}},
    {4, 1, "20 31 60 80 81 103", {0.5f, 0.75f}, {0.5f, 0.5f}},
    {5, 1, "21 31x2 33 60 80 81x3 85", {0.5f, 0.4f}, {0.5f, 0.85f}},
    {6, 1, "21 34 35 60 80 81x3", {0.5f, 0.7f}, {0.5f, 0.85f}},
    {7, 1, "31x2 34 60 80 81x3 103x2", {0.5f, 0.7f}, {0.5f, 0.1f}},
    {8, 1, "21x5 31 60 80 81x4", {0.25f, 0.6f}, {0.5f, 0.85f}},
    {9, 1, "30 35x2 60 80 81x5 86", {0.5f, 0.8f}, {0.5f, 0.1f}},
    {10, 1, "20 35 60 80 81x2 102x2", {0.5f, 0.65f}, {0.5f, 0.85f}},
    {11, 1, "30 31 34 35 60 80 81x4", {0.5f, 0.6f}, {0.5f, 0.85f}},
    {12, 1, "20 30 33 35 60 80 81x5 102x2", {0.5f, 0.9f}, {0.5f, 0.5f}},
    {13, 1, "21x2 31x2 60 80 81x6 100x4 104x4", {0.5f, 0.3f}, {0.5f, 0.85f}},
    {14, 1, "30 34 35 60 80 81x6 100x2 104x2", {0.9f, 0.9f}, {0.5f, 0.1f}},
    {15, 1, "30 31 33 34 60 80 81x5 103", {0.5f, 0.3f}, {0.5f, 0.85f}},
    {16, 2, "21x2 30 32 33 60 80 81x4 104x5", {0.5f, 0.65f}, {0.5f, 0.1f}},
    {17, 1, "21 30 31 32 33 60 80 81x4", {0.5f, 0.5f}, {0.5f, 0.1f}},
    {18, 1, "20 30x2 31 36 37 60 80 81x4", {0.5f, 0.5f}, {0.5f, 0.85f}},
    {19, 1, "21x3 60 80 81x3", {0.5f, 0.9f}, {0.5f, 0.1f}},
    {20, 1, "20 21x2 34 35 60 80 81x4", {0.5f, 0.9f}, {0.5f, 0.1f}},
    {21, 1, "33 35x2 36 60 80 81x3 102 103", {0.25f, 0.3f}, {0.2f, 0.85f}},
    {22, 1, "21 30 31 60 80 81x3 86 103x2", {0.5f, 0.5f}, {0.5f, 0.1f}},
    {23, 2, "21 30 31x2 33 60 80 81x4 85 87", {0.2f, 0.5f}, {0.5f, 0.85f}},
    {24, 1, "20x2 30x2 31x2 32 33 60 80 81x4 85 86 87 88", {0.5f, 0.5f}, {0.5f, 0.85f}},
    {25, 2, "30 31 32 33 36 60 80 81x3 103x2 105x4", {0.1f, 0.4f}, {0.5f, 0.85f}},
    {26, 2, "21 30x2 31x2 32x2 33x2 60 80 81x3 103", {0.1f, 0.3f}, {0.5f, 0.85f}},
    {27, 2, "30 31 32 33 34 35 36 37 60 80 81x4 103 105 106", {0.35f, 0.5f}, {0.5f, 0.85f}},
    {28, 4, "30x2 31x2 32x2 33x2 60 80 81x4 103x2", {0.35f, 0.5f}, {0.5f, 0.85f}},
    {29, 2, "20x11 31 60 80 81x2 103", {0.1f, 0.25f}, {0.5f, 0.85f}},
    {30, 2, "20x9 31x2 32 60 80 81x3 103", {0.1f, 0.25f}, {0.5f, 0.85f}},
    {31, 2, "20x6 31x4 32 33 60 80 81x3 103", {0.1f, 0.25f}, {0.5f, 0.85f}},
    {32, 2, "20x5 31x4 32 33x2 60 80 81x5 103", {0.1f, 0.25f}, {0.5f, 0.85f}},
    {33, 1, "21 34 35 60 80 81x3", {0.5f, 0.83f}, {0.5f, 0.1f}},
    {34, 1, "21 34 35 60 80 81x5", {0.5f, 0.83f}, {0.5f, 0.1f}},
    {35, 1, "21 34 35 60 80 81x5", {0.5f, 0.83f}, {0.5f, 0.1f}},
    {36, 1, "21x2 34 35 36 37 60 80 81x4", {0.5f, 0.83f}, {0.5f, 0.1f}},
    {37, 1, "34 35x3 36 37 60 80 81x6", {0.5f, 0.85f}, {0.5f, 0.1f}},
    {38, 1, "30 31 32 33 34 35 36 37 60 80 81x4", {0.5f, 0.85f}, {0.5f, 0.1f}},
    {39, 1, "21x5 34 35 37 60 80 81x3", {0.25f, 0.85f}, {0.5f, 0.1f}},
    {40, 1, "21x3 30x2 31 32 33 60 80 81 86", {0.25f, 0.85f}, {0.25f, 0.25f}},
    {41, 1, "30 35 36 37 60 80 81x3", {0.5f, 0.7f}, {0.5f, 0.1f}},
    {42, 1, "21 34 36 37 60 80 81x4 105x3 106x3", {0.3f, 0.8f}, {0.5f, 0.1f}, 1},  // settles onto a star
    {43, 1, "30 36 37 60 80 81x4 103", {0.5f, 0.7f}, {0.5f, 0.1f}},
    {44, 1, "30 31 34 60 80 81x7 103", {0.5f, 0.6f}, {0.5f, 0.1f}},
    {45, 1, "20 34x2 35 60 80 81x4 102x2", {0.5f, 0.6f}, {0.5f, 0.1f}},
    {46, 1, "21 34 36 37 60 80 81x4 100x2", {0.5f, 0.75f}, {0.5f, 0.1f}},
    {47, 1, "30 35x2 60 80 81x4 103", {0.5f, 0.6f}, {0.5f, 0.85f}},
    {48, 1, "34 36 37 60 80 81x3", {0.5f, 0.7f}, {0.5f, 0.1f}},
};
// clang-format on

constexpr int SEGMENTS_PER_ROPE = 20;
// Ropes grown from the rope points that ask for longer ones.
constexpr int LONG_ROPE_SEGMENTS = 24;
constexpr int ROPE_SEGMENT = 10;
constexpr int FIRST_ROPE_POINT = 20;
constexpr int LAST_ROPE_POINT = 58;
constexpr int DESTINATION = 60;
constexpr int HERO = 80;
constexpr int REWARD = 81;
constexpr float SEGMENT_WIDTH = 16.0f;
constexpr float HERO_WIDTH = 64.0f;
// Solver slack of the rope joint.
constexpr float REACH_SLACK = 2.0f;

// A hero hangs at most one rope's length, its chain and half its width, from the rope point.
float ropeReach(int segments) {
    return 0.6f * segments * SEGMENT_WIDTH + 0.5f * HERO_WIDTH;
}

std::map<int, int> expectedKinds(const char* text) {
    std::map<int, int> counts;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const size_t times = word.find('x');
        counts[std::stoi(word.substr(0, times))] +=
            times == std::string::npos ? 1 : std::stoi(word.substr(times + 1));
    }
    return counts;
}

const BodyState* onlyBodyOf(const SceneState& state, int kind) {
    const BodyState* found = nullptr;
    for (const BodyState& body : state.bodies) {
        if (body.kind != kind) continue;
        if (found) return nullptr;
        found = &body;
    }
    return found;
}

int ropePointsWithin(const SceneState& state, const BodyState& hero, float reach) {
    int count = 0;
    for (const BodyState& body : state.bodies) {
        const bool ropePoint = body.kind >= FIRST_ROPE_POINT && body.kind <= LAST_ROPE_POINT;
        if (ropePoint && std::hypot(body.x - hero.x, body.y - hero.y) <= reach + REACH_SLACK) ++count;
    }
    return count;
}

// The level frame is 640 x 960, centred in the window: y = 960 fy + (H - 960) / 2.
float frameY(float fy, int windowHeight) {
    return 960.0f * fy + (windowHeight - 960) / 2.0f;
}

class LevelStateTest : public ::testing::TestWithParam<LevelRow> {
  protected:
    // The state the binary writes after the first frame of the level in a 640-wide window.
    SceneState firstFrame(int windowHeight) {
        const std::string name = "state" + std::to_string(windowHeight) + ".json";
        const GameRun run =
            runGame(dir_, {"--headless", "--level", std::to_string(GetParam().level), "--frames", "1",
                           "--window", "640x" + std::to_string(windowHeight), "--state",
                           "0:" + dir_.file(name), "--data-dir", dir_.file("data")});
        EXPECT_EQ(run.status, 0) << run.err;
        return parseSceneState(dir_.read(name));
    }

    void expectLayout(const SceneState& state, int windowHeight) {
        SCOPED_TRACE(testing::Message() << "window height " << windowHeight);
        const LevelRow& row = GetParam();
        ASSERT_TRUE(state.read);
        std::map<int, int> kinds;
        for (const BodyState& body : state.bodies) ++kinds[body.kind];
        const int segments = kinds[ROPE_SEGMENT];
        kinds.erase(ROPE_SEGMENT);
        EXPECT_EQ(state.rewardsCollected, row.takenWhileSettling);
        kinds[REWARD] += state.rewardsCollected;
        EXPECT_EQ(kinds, expectedKinds(row.kinds));
        EXPECT_EQ(state.rewardsPlaced, kinds[REWARD]);

        const BodyState* destination = onlyBodyOf(state, DESTINATION);
        ASSERT_NE(destination, nullptr);
        EXPECT_NEAR(destination->x, 640.0f * row.destination.x, 0.01f);
        EXPECT_NEAR(destination->y, frameY(row.destination.y, windowHeight), 0.01f);

        const BodyState* hero = onlyBodyOf(state, HERO);
        ASSERT_NE(hero, nullptr);
        // Settling may rest the hero on another rope point, which grows a rope to it.
        EXPECT_GE(hero->ropeCount, row.ropes);
        // Every rope the hero holds has its 20 segments or a long rope's 24, and reaches a rope point.
        const int extraSegments = segments - hero->ropeCount * SEGMENTS_PER_ROPE;
        const int longRopes = extraSegments / (LONG_ROPE_SEGMENTS - SEGMENTS_PER_ROPE);
        EXPECT_EQ(extraSegments % (LONG_ROPE_SEGMENTS - SEGMENTS_PER_ROPE), 0) << segments << " segments";
        EXPECT_GE(longRopes, 0) << segments << " segments";
        EXPECT_LE(longRopes, hero->ropeCount) << segments << " segments";
        EXPECT_GE(ropePointsWithin(state, *hero, ropeReach(SEGMENTS_PER_ROPE)), hero->ropeCount - longRopes);
        EXPECT_GE(ropePointsWithin(state, *hero, ropeReach(LONG_ROPE_SEGMENTS)), hero->ropeCount);
        // After the 360 settling steps the hero hangs on its ropes, not where it was put.
        const float off =
            std::hypot(hero->x - 640.0f * row.hero.x, hero->y - frameY(row.hero.y, windowHeight));
        EXPECT_LE(off, ropeReach(SEGMENTS_PER_ROPE) + REACH_SLACK);
    }

  private:
    TempDir dir_;
};

TEST_P(LevelStateTest, TheFirstFrameHoldsTheLayoutAtBothWindowHeights) {
    const SceneState low = firstFrame(960);
    const SceneState tall = firstFrame(1136);
    expectLayout(low, 960);
    expectLayout(tall, 1136);

    // A taller window only lifts the frame: every resting object stands 88 units higher.
    ASSERT_EQ(low.bodies.size(), tall.bodies.size());
    for (size_t i = 0; i < low.bodies.size(); ++i) {
        const BodyState& before = low.bodies[i];
        const BodyState& after = tall.bodies[i];
        ASSERT_EQ(before.kind, after.kind) << "body " << i;
        if (before.type != "static") continue;
        EXPECT_NEAR(after.x, before.x, 0.01f) << "kind " << before.kind;
        EXPECT_NEAR(after.y, before.y + 88.0f, 0.01f) << "kind " << before.kind;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelStateTest, ::testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<LevelRow>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
