/*
 * Calls the argument parser directly, without starting the game, and checks the result it hands
 * back: an action (run, print or fail), a text for the last two, the exit status and the filled
 * options. Parsing also touches the file system, since it creates the data directory and checks
 * input files and output directories, so the tests lay out real files in a TempDir first. Bad
 * input is covered by one table in which each row is a complete argument list with its exact
 * message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "support/TempDir.h"

namespace {

using Action = app::CommandLineResult::Action;

TEST(CommandLine, ParsesEveryOption) {
    TempDir dir;
    // The script and host files must exist before parsing, because an input that can not be read
    // makes the parser fail instead of returning options.
    dir.write("script.txt", "0 down 0 1 2\n");
    dir.write("host.txt", "geneAD.3 = 0\n");
    app::CommandLineResult result = app::parseCommandLine({
        "--headless",
        "--frames",
        "600",
        "--window",
        "320x480",
        "--level",
        "48",
        "--screen",
        "complete",
        "--score",
        "950",
        "--data-dir",
        dir.file("data/sub"),
        "--lang",
        "zh",
        "--script",
        dir.file("script.txt"),
        "--trace",
        dir.file("trace.jsonl"),
        "--screenshot",
        "0:" + dir.file("a.png"),
        "--screenshot",
        "12:" + dir.file("b.png"),
        "--state",
        "30:" + dir.file("s.json"),
        "--host",
        dir.file("host.txt"),
        "--resources",
        dir.path(),
        "--log-level",
        "debug",
    });
    // Stops here on a failure and shows the parser's own message, since the options mean little
    // unless the action is Run.
    ASSERT_EQ(result.action, Action::Run) << result.text;
    const app::CommandLineOptions& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.windowWidth, 320);
    EXPECT_EQ(o.windowHeight, 480);
    EXPECT_EQ(o.level, 48);
    EXPECT_EQ(o.screen, "complete");
    EXPECT_EQ(o.score, 950);
    EXPECT_EQ(o.dataDir, dir.file("data/sub"));
    // Neither data nor data/sub was made by the test, so the parser itself creates the directory
    // along with its missing parent.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/sub")));
    EXPECT_EQ(o.language, "zh");
    EXPECT_EQ(o.scriptPath, dir.file("script.txt"));
    EXPECT_EQ(o.tracePath, dir.file("trace.jsonl"));
    // A repeated option adds an entry and keeps the order given. The size is asserted because the
    // next lines index into the list.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[1].frame, 12);
    EXPECT_EQ(o.screenshots[1].path, dir.file("b.png"));
    ASSERT_EQ(o.states.size(), 1u);
    EXPECT_EQ(o.states[0].frame, 30);
    EXPECT_EQ(o.hostPath, dir.file("host.txt"));
    EXPECT_EQ(o.resourcesDir, dir.path());
    EXPECT_EQ(o.logLevel, engine::LogLevel::Debug);
}

TEST(CommandLine, DefaultsWithoutArguments) {
    app::CommandLineResult result = app::parseCommandLine({});
    EXPECT_EQ(result.action, Action::Run);
    EXPECT_EQ(result.exitStatus(), 0);
    EXPECT_FALSE(result.options.headless);
    // Both defaults lie outside what the options accept, 0 and up for --frames and 1 to 48 for
    // --level, so "not given" can not be confused with a value the user typed.
    EXPECT_EQ(result.options.frames, -1);
    EXPECT_EQ(result.options.level, 0);
    EXPECT_EQ(result.options.screen, "");
    EXPECT_EQ(result.options.logLevel, engine::LogLevel::Info);
}

TEST(CommandLine, HelpAndVersionPrint) {
    // The unknown --bogus after --version is not reported: the request to print wins over what
    // follows it.
    app::CommandLineResult version = app::parseCommandLine({"--headless", "--version", "--bogus"});
    EXPECT_EQ(version.action, Action::Print);
    EXPECT_EQ(version.text, "Ver 5.75.1 (20261008)\n");
    app::CommandLineResult help = app::parseCommandLine({"--help"});
    EXPECT_EQ(help.action, Action::Print);
    EXPECT_NE(help.text.find("--screenshot N:FILE"), std::string::npos);
}

TEST(CommandLine, BadInputFailsWithOneMessage) {
    TempDir dir;
    dir.write("plainfile", "x");
    // Opening a fifo for reading waits until somebody writes to it. A parser that opened the file
    // before checking its type would hang on this case rather than fail.
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0644), 0);
    dir.write("huge", "");
    // One byte past the script limit: 64 << 20 is 67108864. Setting the length with truncate
    // avoids writing all that data.
    ASSERT_EQ(truncate(dir.file("huge").c_str(), (64 << 20) + 1), 0);
    // One byte past the smaller limit for host files, 1 << 20 or 1048576.
    dir.write("big", std::string((1 << 20) + 1, '#'));
    // The messages are the bare text; the program name in front and the line break behind, seen
    // when the real binary runs, are not part of the parser's result.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Two rows pin down the frame check. Frames count from 0, so --frames 50 shows 0 to 49 and a
    // state at 50 is already too late. In the other row --screenshot 900 comes before --frames 60,
    // so the comparison can not be made until all arguments have been read.
    const Case cases[] = {
        {{"--fly"}, "unknown option --fly (see --help)"},
        {{"--frames"}, "--frames needs a value (see --help)"},
        {{"--frames", "ten"}, "--frames wants a whole number from 0 to 1000000000, not 'ten'"},
        {{"--frames", "-1"}, "--frames wants a whole number from 0 to 1000000000, not '-1'"},
        {{"--frames", "12x"}, "--frames wants a whole number from 0 to 1000000000, not '12x'"},
        {{"--level", "0"}, "--level wants a whole number from 1 to 48, not '0'"},
        {{"--level", "49"}, "--level wants a whole number from 1 to 48, not '49'"},
        {{"--window", "640"}, "--window wants WIDTHxHEIGHT in pixels, like 640x960, not '640'"},
        {{"--window", "0x960"}, "--window wants WIDTHxHEIGHT in pixels, like 640x960, not '0x960'"},
        {{"--window", "640x"}, "--window wants WIDTHxHEIGHT in pixels, like 640x960, not '640x'"},
        {{"--screen", "game"}, "--screen wants splash, menu, chapters, shop, about, complete, levels or editor, not 'game'"},
        {{"--lang", "fr"}, "--lang wants en or zh, not 'fr'"},
        {{"--log-level", "verbose"}, "--log-level wants error, warning, info or debug, not 'verbose'"},
        {{"--log-level", "Info"}, "--log-level wants error, warning, info or debug, not 'Info'"},
        {{"--script", dir.file("missing.txt")},
         "--script: can not read " + dir.file("missing.txt") + " (No such file or directory)"},
        {{"--host", dir.path()}, "--host: can not read " + dir.path() + " (not a regular file)"},
        // Inputs without end are refused before anything waits on them.
        {{"--script", "/dev/zero"}, "--script: can not read /dev/zero (not a regular file)"},
        {{"--host", dir.file("fifo")}, "--host: can not read " + dir.file("fifo") + " (not a regular file)"},
        {{"--script", dir.file("huge")},
         "--script: can not read " + dir.file("huge") + " (larger than 67108864 bytes)"},
        {{"--host", dir.file("big")},
         "--host: can not read " + dir.file("big") + " (larger than 1048576 bytes)"},
        // A file asked of a frame the run never shows.
        {{"--frames", "50", "--state", "50:" + dir.file("s.json")},
         "--state frame 50 is past --frames 50 (frames count from 0)"},
        {{"--screenshot", "900:" + dir.file("a.png"), "--frames", "60"},
         "--screenshot frame 900 is past --frames 60 (frames count from 0)"},
        {{"--data-dir", dir.file("plainfile/data")},
         "--data-dir: can not create directory " + dir.file("plainfile/data")},
        {{"--trace", dir.file("nowhere/t.jsonl")},
         "--trace: can not write into directory " + dir.file("nowhere")},
        {{"--screenshot", "5"}, "--screenshot wants FRAME:FILE, not '5'"},
        {{"--screenshot", "x:" + dir.file("a.png")},
         "--screenshot wants FRAME:FILE, not 'x:" + dir.file("a.png") + "'"},
        {{"--state", "3:"}, "--state needs a file name"},
        {{"--resources", ""}, "--resources needs a directory"},
        {{"--headless", "--level", "5", "extra"}, "unknown option extra (see --help)"},
    };
    for (const Case& c : cases) {
        app::CommandLineResult result = app::parseCommandLine(c.args);
        // The first argument labels the failing row, which in nearly all rows is the option at
        // fault.
        EXPECT_EQ(result.action, Action::Fail) << c.args[0];
        EXPECT_EQ(result.exitStatus(), 2);
        EXPECT_EQ(result.text, c.message);
    }
}

}  // namespace
