/*
 * Checks the statistics file that records one JSON line per frame and ends with a summary line.
 * Frames go in through add, and the summary appears once the file object is closed or destroyed,
 * so each test reads the file back only after that. Expected lines are compared as whole strings,
 * which fixes field order and number format as well as values.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/FrameStats.h"
#include "support/TempDir.h"

namespace {

// The summary line of a file that got one frame per work time, numbered from 10.
std::string summaryOf(const std::vector<double>& work) {
    TempDir dir;
    {
        // The inner scope destroys the file object before the read below, which is what gets the
        // summary line onto the disk without a call to close.
        engine::FrameStatsFile file;
        EXPECT_TRUE(file.open(dir.file("stats.jsonl")));
        for (size_t i = 0; i < work.size(); ++i) {
            engine::FrameTiming timing;
            timing.frame = long(10 + i);
            timing.workMs = work[i];
            file.add(timing);
        }
    }
    std::istringstream lines(dir.read("stats.jsonl"));
    std::string line, last;
    size_t count = 0;
    while (std::getline(lines, line)) {
        last = line;
        ++count;
    }
    // One line for each frame plus the summary; with no frames the summary still stands alone.
    EXPECT_EQ(count, work.size() + 1);
    return last;
}

TEST(FrameStats, SummaryIsTheWorksNearestRankPercentilesAndItsLongestFrame) {
    std::vector<double> hundred;
    // Longest first, so the values arrive unsorted and the longest is the first frame, number 10.
    for (int ms = 100; ms >= 1; --ms) hundred.push_back(ms);
    struct Case {
        std::vector<double> work;
        std::string summary;
    };
    // Nearest rank picks an actual sample: 2, 7, 3, 7 sorts to 2, 3, 7, 7, where p50 is the 2nd
    // value, 3, and p99 the 4th, 7. Of the two frames that took 7 the earlier is named, 10 + 1 =
    // 11. Without frames max_frame is -1.
    const Case cases[] = {
        {hundred,
         R"({"summary":true,"frames":100,"work_ms_p50":50,"work_ms_p99":99,"work_ms_max":100,"max_frame":10})"},
        {{2, 7, 3, 7},
         R"({"summary":true,"frames":4,"work_ms_p50":3,"work_ms_p99":7,"work_ms_max":7,"max_frame":11})"},
        {{0.25},
         R"({"summary":true,"frames":1,"work_ms_p50":0.25,"work_ms_p99":0.25,"work_ms_max":0.25,"max_frame":10})"},
        {{}, R"({"summary":true,"frames":0,"work_ms_p50":0,"work_ms_p99":0,"work_ms_max":0,"max_frame":-1})"},
    };
    for (const Case& c : cases) EXPECT_EQ(summaryOf(c.work), c.summary) << c.work.size();
}

TEST(FrameStats, EachFrameIsOneLineInTheDocumentedOrder) {
    TempDir dir;
    engine::FrameStatsFile file;
    ASSERT_TRUE(file.open(dir.file("stats.jsonl")));
    engine::FrameTiming timing;
    timing.frame = 3;
    timing.workMs = 1.5;
    timing.updateMs = 0.5;
    timing.drawMs = 0.75;
    timing.presentMs = 4;
    timing.scene = "mainMenuLayer";
    file.add(timing);
    file.close();
    // A frame added after close leaves no trace: the summary below still counts one.
    file.add(timing);
    EXPECT_EQ(dir.read("stats.jsonl"),
              "{\"frame\":3,\"work_ms\":1.5,\"update_ms\":0.5,\"draw_ms\":0.75,\"present_ms\":4,"
              "\"scene\":\"mainMenuLayer\"}\n"
              "{\"summary\":true,\"frames\":1,\"work_ms_p50\":1.5,\"work_ms_p99\":1.5,\"work_ms_max\":1.5,"
              "\"max_frame\":3}\n");
    // open does not create a missing parent directory; it reports failure.
    EXPECT_FALSE(file.open(dir.file("missing/stats.jsonl")));
}

}  // namespace
