/*
 * Runs the game twice with the same arguments, once with --frame-stats and once without, and first
 * requires both traces to be identical, so that measuring does not disturb play. It then parses
 * the statistics file line by line, one JSON object per frame and a summary at the end, and checks
 * the summary against the frames it describes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

// Captures exactly one group, the inner ones being non-capturing, so the group numbers used below
// stay in step with the fields. It takes forms such as 12, 0.25 and 1.5e-05.
const std::string NUMBER = R"((-?[0-9]+(?:\.[0-9]+)?(?:e[-+][0-9]+)?))";

// One parsed frame line, with times in milliseconds. The member order matters because the values
// are filled in by position.
struct FrameLine {
    long frame;
    double work, update, draw, present;
    std::string scene;
};

// A headless run from launch through the splash into the main menu, with and without frame statistics.
TEST(FrameStatsRun, HeadlessRunWritesOneLinePerFrameAndASummaryAndLeavesTheTraceAlone) {
    TempDir dir;
    const std::vector<std::string> common = {"--headless", "--frames", "240", "--data-dir", dir.file("data")};
    std::vector<std::string> with = common;
    with.insert(with.end(), {"--trace", dir.file("with.jsonl"), "--frame-stats", dir.file("stats.jsonl")});
    std::vector<std::string> without = common;
    without.insert(without.end(), {"--trace", dir.file("without.jsonl")});
    GameRun run = runGame(dir, with);
    ASSERT_EQ(run.status, 0) << run.err;
    // Progress saved by the first run could change the second, so both start from an empty data
    // directory.
    std::filesystem::remove_all(dir.file("data"));
    ASSERT_EQ(runGame(dir, without).status, 0);
    EXPECT_EQ(dir.read("with.jsonl"), dir.read("without.jsonl"));

    const std::regex frameForm("\\{\"frame\":([0-9]+),\"work_ms\":" + NUMBER + ",\"update_ms\":" + NUMBER +
                               ",\"draw_ms\":" + NUMBER + ",\"present_ms\":" + NUMBER +
                               ",\"scene\":\"([A-Za-z0-9_]*)\"\\}");
    const std::regex summaryForm("\\{\"summary\":true,\"frames\":([0-9]+),\"work_ms_p50\":" + NUMBER +
                                 ",\"work_ms_p99\":" + NUMBER + ",\"work_ms_max\":" + NUMBER +
                                 ",\"max_frame\":([0-9]+)\\}");
    std::istringstream lines(dir.read("stats.jsonl"));
    std::vector<FrameLine> frames;
    std::set<std::string> scenes;
    std::string line;
    std::smatch m;
    // Ends at the first line that is not a frame line and leaves it in line, where the summary
    // check picks it up.
    while (std::getline(lines, line) && std::regex_match(line, m, frameForm)) {
        frames.push_back(
            {std::stol(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5]), m[6]});
        scenes.insert(m[6]);
    }
    // The frame limit and the closing frame in which the last states are written.
    ASSERT_EQ(frames.size(), 241u) << line;
    ASSERT_TRUE(std::regex_match(line, m, summaryForm)) << line;
    EXPECT_FALSE(std::getline(lines, line)) << line;

    double longest = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameLine& f = frames[i];
        // No frame is skipped or repeated, which also lets the summary's max_frame serve as an
        // index into this list.
        EXPECT_EQ(f.frame, long(i));
        EXPECT_GE(f.update, 0);
        EXPECT_GE(f.draw, 0);
        EXPECT_GE(f.present, 0);
        // Work holds update and draw (and the release at the frame's end), never present.
        EXPECT_GE(f.work * 1.0001, f.update + f.draw) << "frame " << f.frame;
        longest = std::max(longest, f.work);
    }
    // Equality asks for both scenes and no other, so 240 frames must be enough to leave the
    // splash.
    EXPECT_EQ(scenes, (std::set<std::string>{"splashLayer", "mainMenuLayer"}));
    EXPECT_EQ(std::stol(m[1]), 241);
    const double p50 = std::stod(m[2]), p99 = std::stod(m[3]), max = std::stod(m[4]);
    EXPECT_LE(p50, p99);
    EXPECT_LE(p99, max);
    EXPECT_DOUBLE_EQ(max, longest);
    EXPECT_DOUBLE_EQ(frames[std::stoul(m[5])].work, max);
}

}  // namespace
