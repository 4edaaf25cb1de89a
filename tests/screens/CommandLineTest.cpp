/*
 * Runs the built game as a separate process, once for each pair of start screen and language, and
 * judges it by its exit status and the files it leaves. The trace must name the expected layer and
 * the screenshot must not be empty. All output goes to one temporary directory, which is removed
 * at the end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened yields an empty string, so a run without a trace fails the search
// for its event.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each screen can be the first one of a headless run, in either language.
TEST(ScreensFromTheCommandLine, EachScreenStartsUnderItsLayersName) {
    // mkdtemp writes the final name over the X characters, so this has to be a writable array, and
    // dir is copied from it only after the call.
    char pattern[] = "/tmp/sbscreenrunXXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    struct Case {
        const char* screen;
        const char* layer;
    };
    for (Case c :
         {Case{"splash", "splashLayer"}, Case{"chapters", "levelLayer"}, Case{"about", "AboutLayer"}}) {
        for (const char* language : {"en", "zh"}) {
            SCOPED_TRACE(std::string(c.screen) + " " + language);
            // Screen and language are part of both file names, so a result left by one run cannot
            // satisfy the checks of the next.
            const std::string trace = dir + "/" + c.screen + "-" + language + ".jsonl";
            const std::string shot = dir + "/" + c.screen + "-" + language + ".png";
            const std::string command = std::string(SWINGBERRY_BINARY) + " --headless --frames 3 --screen " +
                                        c.screen + " --lang " + language + " --data-dir " + dir +
                                        " --trace " + trace + " --screenshot 2:" + shot + " >/dev/null 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0);
            EXPECT_NE(readFile(trace).find(std::string("\"event\":\"scene\",\"name\":\"") + c.layer + "\""),
                      std::string::npos);
            // file_size throws when the file does not exist, so a missing screenshot fails the
            // test as well.
            EXPECT_GT(std::filesystem::file_size(shot), 0u);
        }
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
