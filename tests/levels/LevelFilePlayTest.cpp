#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"

namespace {

const std::string LEVEL_ONE_SOLUTION = SWINGBERRY_TEST_DIR "/../solutions/level01.txt";
// Level 1's solution passes at frame 105; the level-complete screen follows after the pass animation.
constexpr int FRAMES_TO_COMPLETE = 400;

std::vector<TraceEvent> eventsNamed(const std::vector<TraceEvent>& events, const std::string& name) {
    std::vector<TraceEvent> found;
    for (const TraceEvent& e : events)
        if (e.event == name) found.push_back(e);
    return found;
}

GameRun playLevelFile(const TempDir& dir, const std::string& trace) {
    return runGame(dir, {"--headless", "--frames", std::to_string(FRAMES_TO_COMPLETE), "--level-file",
                         dir.file("one.level"), "--script", LEVEL_ONE_SOLUTION, "--data-dir",
                         dir.file("data"), "--trace", dir.file(trace)});
}

// A level file plays like a level with its HUD but no hints, ends on the level-complete screen with the
// stars of its score, and keeps its best score apart: the progress file stays byte for byte as it was.
TEST(LevelFilePlay, PassesToTheCompleteScreenAndKeepsItsBestApartFromTheProgressFile) {
    TempDir dir;
    ASSERT_EQ(runGame(dir, {"--export-level", "1", dir.file("one.level")}).status, 0);
    // Built-in level 1 passed first, so that there is a progress file to keep.
    ASSERT_EQ(runGame(dir, {"--headless", "--frames", std::to_string(FRAMES_TO_COMPLETE), "--level", "1",
                            "--script", LEVEL_ONE_SOLUTION, "--data-dir", dir.file("data")})
                  .status,
              0);
    const std::string progress = dir.read("data/profiledata");
    ASSERT_EQ(progress.size(), 340u);

    const GameRun first = playLevelFile(dir, "first.jsonl");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<TraceEvent> events = parseTrace(dir.read("first.jsonl"));
    const std::vector<TraceEvent> passes = eventsNamed(events, "pass");
    ASSERT_EQ(passes.size(), 1u);
    const long score = passes[0].number("score");
    EXPECT_GT(score, 900);
    std::vector<std::string> scenes;
    for (const TraceEvent& e : eventsNamed(events, "scene")) scenes.push_back(e.text("name"));
    EXPECT_EQ(scenes, (std::vector<std::string>{"mainSceneLayer", "PassLevelLayer"}));
    EXPECT_TRUE(eventsNamed(events, "save").empty());
    EXPECT_EQ(dir.read("data/profiledata"), progress);
    const std::string best = dir.read("data/levelbest");
    EXPECT_NE(best.find(" " + std::to_string(score) + "\n"), std::string::npos) << best;

    // The same pass again is no new best: nothing is written.
    ASSERT_EQ(playLevelFile(dir, "second.jsonl").status, 0);
    EXPECT_EQ(dir.read("data/levelbest"), best);
    EXPECT_EQ(dir.read("data/profiledata"), progress);
}

}  // namespace
