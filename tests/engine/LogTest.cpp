/*
 * Checks which log lines pass each threshold, what stderr receives when no sink is set, and how
 * level names parse. The level and the sink belong to the whole process, so the cases change them
 * through scoped objects that put them back. logOneOfEach supplies the same four lines to the
 * filtering and the stderr case, and SinkRecorder gathers them as Line values that compare by
 * level and text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/ScopedLogLevel.h"

namespace {

using engine::LogLevel;

struct Line {
    LogLevel level;
    std::string text;
    bool operator==(const Line& other) const { return level == other.level && text == other.text; }
};

// Collects what reaches the sink while it lives; stderr again afterwards.
class SinkRecorder {
  public:
    SinkRecorder() {
        // The sink captures this, so the recorder must stay at its address until the destructor
        // unsets the sink.
        engine::setLogSink([this](LogLevel level, const std::string& text) {
            lines.push_back({level, text});
        });
    }
    ~SinkRecorder() { engine::setLogSink(nullptr); }
    std::vector<Line> lines;
};

void logOneOfEach() {
    engine::logError("error %d", 1);
    engine::logWarning("warning %s", "two");
    engine::log("info %.1f", 3.0);
    engine::logDebug("debug %c", '4');
}

TEST(Log, TheThresholdKeepsItsLevelAndTheMoreSevereOnes) {
    struct Case {
        LogLevel threshold;
        size_t kept;
    };
    const std::vector<Line> all = {{LogLevel::Error, "error 1"},
                                   {LogLevel::Warning, "warning two"},
                                   {LogLevel::Info, "info 3.0"},
                                   {LogLevel::Debug, "debug 4"}};
    for (const Case& c : {Case{LogLevel::Error, 1}, Case{LogLevel::Warning, 2}, Case{LogLevel::Info, 3},
                          Case{LogLevel::Debug, 4}}) {
        ScopedLogLevel threshold(c.threshold);
        SinkRecorder sink;
        logOneOfEach();
        // The list runs from most to least severe, so the kept lines are a prefix of it: at
        // Warning, kept is 2 and the info and debug lines are missing.
        EXPECT_EQ(sink.lines, std::vector<Line>(all.begin(), all.begin() + long(c.kept))) << c.kept;
    }
    EXPECT_EQ(engine::getLogLevel(), LogLevel::Info);
}

TEST(Log, WithoutASinkLinesGoToStderrAsTheyAre) {
    ScopedLogLevel threshold(LogLevel::Warning);
    { SinkRecorder sink; }
    // Long enough that a message cut to a modest fixed buffer would show in the comparison.
    const std::string longText(5000, 'x');
    testing::internal::CaptureStderr();
    logOneOfEach();
    engine::logError("%s", longText.c_str());
    engine::logWarning("%s", "");
    // The last newline is the empty warning's own: an empty message still makes a line.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error 1\nwarning two\n" + longText + "\n\n");
}

TEST(Log, LevelNames) {
    struct Case {
        const char* name;
        bool known;
        LogLevel level;
    };
    for (const Case& c : {Case{"error", true, LogLevel::Error}, Case{"warning", true, LogLevel::Warning},
                          Case{"info", true, LogLevel::Info}, Case{"debug", true, LogLevel::Debug},
                          Case{"warn", false, LogLevel::Debug}, Case{"", false, LogLevel::Debug},
                          Case{"DEBUG", false, LogLevel::Debug}}) {
        // Refused names must leave the output as it was, so their rows expect this starting value.
        LogLevel level = LogLevel::Debug;
        EXPECT_EQ(engine::parseLogLevel(c.name, &level), c.known) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
    }
}

}  // namespace
