/*
 * Runs the game with a sample deployment configuration and searches its error output and trace for
 * each value in that file. One helper extracts the values, another writes tap scripts that press
 * all over the window, and the test combines them into several runs whose events also show that
 * links really were opened.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FlowTrace.h"

namespace {

const std::string SAMPLE_CONFIG = std::string(SWINGBERRY_TEST_DIR) + "/../../host/deploy.conf.sample";

// The values of a key = value configuration file.
std::vector<std::string> configuredValues(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> values;
    std::string line;
    // Blank lines, # comments and lines without an equals sign are skipped. The first equals sign
    // splits the line, so "a = b=c" yields "b=c", with the leading spaces dropped.
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::string::size_type equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string value = line.substr(line.find_first_not_of(' ', equals + 1));
        if (!value.empty()) values.push_back(value);
    }
    return values;
}

// Taps over the whole window, one every ten frames, so that every button of every screen reached is hit.
std::string tapEverywhere(const TempDir& dir, const std::string& name) {
    std::ostringstream script;
    // Ten rows of seven taps run from frame 40 to 730, and the last release at 732 still falls
    // within the 800 frames of the runs that use it.
    int frame = 40;
    for (int y = 910; y > 0; y -= 100) {
        for (int x = 50; x < 640; x += 90) {
            script << frame << " down 0 " << x << " " << y << "\n"
                   << frame + 2 << " up 0 " << x << " " << y << "\n";
            frame += 10;
        }
    }
    // The temporary stream closes at the end of this statement, so the script is complete before
    // its path is handed on.
    std::ofstream(dir.file(name)) << script.str();
    return dir.file(name);
}

// Whole scripted runs with the deployment configuration loaded: links are opened, ads asked for and
// analytics sent, yet no configured value reaches the log or the trace.
TEST(NoSecrets, ConfiguredValuesStayOutOfLogAndTrace) {
    const std::vector<std::string> secrets = configuredValues(SAMPLE_CONFIG);
    // Too short a list would let the search below pass without checking much.
    ASSERT_GE(secrets.size(), 31u);
    setenv("SWINGBERRY_CONFIG", SAMPLE_CONFIG.c_str(), 1);
    TempDir dir;
    struct Run {
        std::vector<std::string> args;
    };
    const std::vector<Run> runs = {
        {{"--script", std::string(SWINGBERRY_TEST_DIR) + "/first-play.txt", "--frames", "900"}},
        {{"--screen", "about", "--lang", "zh", "--script", tapEverywhere(dir, "zh.txt"), "--frames", "800"}},
        {{"--screen", "about", "--lang", "en", "--script", tapEverywhere(dir, "en.txt"), "--frames", "800"}},
        {{"--screen", "splash", "--lang", "zh", "--script", tapEverywhere(dir, "splash.txt"), "--frames",
          "800"}},
    };
    int linksOpened = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        // Each run gets its own data directory, so saved progress does not carry over. The trace
        // path is shared, so it is read before the next run.
        std::vector<std::string> args = {"--headless", "--trace", dir.file("t.jsonl"), "--data-dir",
                                         dir.file("data" + std::to_string(i))};
        args.insert(args.end(), runs[i].args.begin(), runs[i].args.end());
        GameRun run = runGame(dir, args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string trace = dir.read("t.jsonl");
        const std::vector<TraceEvent> events = parseTrace(trace);
        for (const TraceEvent* call : eventsNamed(events, "host")) {
            if (call->text("call") == "openURL") linksOpened += 1;
        }
        for (const std::string& secret : secrets) {
            EXPECT_EQ(run.err.find(secret), std::string::npos) << secret;
            EXPECT_EQ(trace.find(secret), std::string::npos) << secret;
        }
    }
    unsetenv("SWINGBERRY_CONFIG");
    // Counted over all the runs together, this shows that the taps reached code that opens links.
    EXPECT_GE(linksOpened, 3);
}

}  // namespace
