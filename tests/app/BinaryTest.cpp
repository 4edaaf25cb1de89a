/*
 * Each test starts the game as a process of its own through runGame and looks at what the outside
 * world sees: exit status, standard output, standard error and peak memory. Status 0 is a good
 * run, 2 means the arguments were refused, and 1 means the game ran but could not write a file it
 * was asked for. A fresh TempDir per test holds input files and the data directory, so progress
 * saved by one test does not reach the next. Runs that need a scene ask sceneMissing before
 * anything else is judged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

// Scenes register as their screens are written; a run that needs one still
// missing is skipped.
bool sceneMissing(const GameRun& run) {
    // The test goes by the text on standard error, so rewording that message in the game turns
    // these skips into failures.
    return run.err.find("is not available yet") != std::string::npos;
}

TEST(Binary, BadInputEndsWithStatusTwoAndOneMessage) {
    TempDir dir;
    dir.write("plainfile", "x");
    dir.write("bad.script", "# taps\n0 down 0 10 10\n3 down 0 ten 10\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--fly"}, "swingberry: unknown option --fly (see --help)\n"},
        {{"--headless", "--frames"}, "swingberry: --frames needs a value (see --help)\n"},
        {{"--level", "49"}, "swingberry: --level wants a whole number from 1 to 48, not '49'\n"},
        {{"--window", "wide"},
         "swingberry: --window wants WIDTHxHEIGHT in pixels, like 640x960, not "
         "'wide'\n"},
        {{"--script", dir.file("none")},
         "swingberry: --script: can not read " + dir.file("none") + " (No such file or directory)\n"},
        {{"--headless", "--script", dir.file("bad.script")},
         "swingberry: " + dir.file("bad.script") + ":3: expected <frame> down <id> <x> <y>: <x> is 'ten'\n"},
        {{"--data-dir", dir.file("plainfile/d")},
         "swingberry: --data-dir: can not create directory " + dir.file("plainfile/d") + "\n"},
        {{"--headless", "--resources", dir.file("none")},
         "swingberry: no game resources found (--resources " + dir.file("none") +
             ": no such directory); install the game or give --resources DIR\n"},
    };
    for (const Case& c : cases) {
        GameRun run = runGame(dir, c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        // The whole of standard error is compared, so a single extra log line before or after the
        // message fails the case.
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.out, "");
    }
}

TEST(Binary, MalformedHostAnswersEndTheRun) {
    TempDir dir;
    dir.write("bad.host", "# answers\ngeneAD.3\n");
    GameRun run = runGame(dir, {"--headless", "--frames", "10", "--host", dir.file("bad.host")});
    EXPECT_EQ(run.status, 2);
    std::string last = "swingberry: --host: can not use the answers in " + dir.file("bad.host") + "\n";
    // Other lines may come before the final message, so only the tail is compared. The size check
    // has to stop the test first: with a shorter text the unsigned subtraction below would wrap
    // and substr would throw.
    ASSERT_GE(run.err.size(), last.size()) << run.err;
    EXPECT_EQ(run.err.substr(run.err.size() - last.size()), last);
}

// They print without a window or a sound device: with neither to be had they still succeed, silently.
TEST(Binary, VersionAndHelp) {
    TempDir dir;
    // These change the environment of the test process itself and are unset at the end, or later
    // tests in the same process would still see them.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    GameRun version = runGame(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "Ver 5.75.1 (20261008)\n");
    GameRun help = runGame(dir, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
    // Joining both texts lets one comparison show that neither run wrote to standard error.
    EXPECT_EQ(version.err + help.err, "");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("ALSOFT_DRIVERS");
}

TEST(Binary, HeadlessRunsOfTenSecondsStaySmall) {
    TempDir dir;
    int ran = 0;
    // One start uses the default opening scene, the other goes straight into level 1.
    for (std::vector<std::string> start :
         {std::vector<std::string>{}, std::vector<std::string>{"--level", "1"}}) {
        std::vector<std::string> args = {"--headless",     "--frames",    "600",  "--data-dir",
                                         dir.file("data"), "--log-level", "debug"};
        args.insert(args.end(), start.begin(), start.end());
        GameRun run = runGame(dir, args);
        // A missing scene drops this start only; the test as a whole is skipped when neither start
        // could run.
        if (sceneMissing(run)) continue;
        ++ran;
        EXPECT_EQ(run.status, 0) << run.err;
        // The limit is 122880 kilobytes, that is 120 megabytes.
        EXPECT_LT(run.peakKilobytes, 120 * 1024);
        // With 600 frames for ten seconds, the 5.00 tick falls about halfway, so finding it shows
        // that game time really advanced. Ticks are debug lines, hence the log level in the
        // arguments.
        EXPECT_NE(run.err.find("Global Timer Tick: 5.00"), std::string::npos) << run.err;
    }
    if (ran == 0) GTEST_SKIP() << "no scene to start on yet";
}

// Routine lines (timer ticks, the progress file's first read and writes) are debug lines; warnings and
// errors stay visible at the default threshold.
TEST(Binary, LogLevelKeepsRoutineLinesOutByDefault) {
    TempDir dir;
    struct Case {
        // Either empty, for the default threshold, or the option followed by its value, which is
        // why the label below reads element 1.
        std::vector<std::string> level;
        bool routine;
        bool warnings;
    };
    const Case cases[] = {
        {{}, false, true}, {{"--log-level", "debug"}, true, true}, {{"--log-level", "error"}, false, false}};
    for (const Case& c : cases) {
        // The line about profiledata not opening appears only when there is no saved progress, so
        // each case must start without the file the case before it wrote.
        std::filesystem::remove_all(dir.file("data"));
        // At 60 frames a second the 5.00 tick needs 300 frames; 320 leaves a little room.
        std::vector<std::string> args = {"--headless", "--frames", "320", "--data-dir", dir.file("data")};
        args.insert(args.end(), c.level.begin(), c.level.end());
        GameRun run = runGame(dir, args);
        if (sceneMissing(run)) GTEST_SKIP() << run.err;
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string level = c.level.empty() ? "default" : c.level[1];
        // Comparing "was it found" with the flag checks both directions: the line must be there
        // when expected and absent when not.
        EXPECT_EQ(run.err.find("Global Timer Tick: 5.00\n") != std::string::npos, c.routine)
            << level << run.err;
        EXPECT_EQ(run.err.find("write data done\n") != std::string::npos, c.routine) << level << run.err;
        EXPECT_EQ(
            run.err.find("can not open file " + dir.file("data") + "/profiledata\n") != std::string::npos,
            c.routine)
            << level << run.err;
        EXPECT_EQ(run.err.find("no deployment configuration") != std::string::npos, c.warnings)
            << level << run.err;
    }
}

// A data directory where no file can be made (even by root) is said once at start-up and every failed
// save is logged: the run goes on.
TEST(Binary, UnwritableDataDirectoryIsSaidOnceAndPlayGoesOn) {
    TempDir dir;
    GameRun run = runGame(dir, {"--headless", "--frames", "30", "--data-dir", "/proc"});
    if (sceneMissing(run)) GTEST_SKIP() << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string said = "swingberry: can not write to the data directory /proc (";
    size_t at = run.err.find(said);
    EXPECT_NE(at, std::string::npos) << run.err;
    // The search restarts one character past the first hit, so a second copy of the message would
    // be found.
    EXPECT_EQ(run.err.find(said, at + 1), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("can not create file /proc/profiledata\n"), std::string::npos) << run.err;
}

}  // namespace

namespace {

// A screenshot or state file that can not be written (here: a directory stands where the file should be)
// makes the run fail, though the game played on.
TEST(Binary, UnwrittenScreenshotOrStateFailsTheRun) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("taken.png"));
    std::filesystem::create_directories(dir.file("taken.json"));
    const std::vector<std::string> cases[] = {
        {"--screenshot", "5:" + dir.file("taken.png")},
        {"--level", "1", "--state", "5:" + dir.file("taken.json")},
    };
    for (const std::vector<std::string>& c : cases) {
        // Frame 5 lies inside the 10 frames run, so the request is reached and only the write can
        // fail.
        std::vector<std::string> args = {"--headless", "--frames", "10", "--data-dir", dir.file("data")};
        args.insert(args.end(), c.begin(), c.end());
        GameRun run = runGame(dir, args);
        if (sceneMissing(run)) GTEST_SKIP() << run.err;
        EXPECT_EQ(run.status, 1) << c[0] << run.err;
        EXPECT_NE(run.err.find("swingberry: 1 requested screenshot or state file(s) not written\n"),
                  std::string::npos)
            << run.err;
    }
    // The counterpart with a writable path: frame 9 is the last of 10 counted from 0, and status 0
    // shows that the failures above come from the blocked files.
    GameRun fine = runGame(dir, {"--headless", "--frames", "10", "--data-dir", dir.file("data"),
                                 "--screenshot", "9:" + dir.file("fine.png")});
    EXPECT_EQ(fine.status, 0) << fine.err;
}

}  // namespace
