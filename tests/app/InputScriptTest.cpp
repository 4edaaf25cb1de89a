/*
 * Checks how a text script of touches, back key presses and accelerometer readings becomes a list
 * of events ordered by frame. The tests give strings to the parser and compare the events or the
 * exact error text; one goes through files on disk, and the last reads the closing comment of a
 * solution. `ok` tells whether the events or the error message of a result count.
 */
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "support/TempDir.h"

namespace {

using Kind = app::InputEvent::Kind;

TEST(InputScript, ReadsEveryKindOfLine) {
    const char* text =
        "# a swipe, then back\n"
        "\n"
        "0 down 0 100 200.5\n"
        "  1   move 0 120 -3   # trailing comment\n"
        "2 up 0 140 0\n"
        "2 cancel 7 1e2 5\n"
        "10 key down back\n"
        "11 key up back\n"
        "12 accel -0.4 0.25\n";
    app::InputScriptResult result = app::parseInputScript(text, "swipe.txt");
    ASSERT_TRUE(result.ok) << result.error;
    struct Expected {
        long frame;
        Kind kind;
        int id;
        float x, y;
    };
    // `1e2` reads as 100. The key lines carry no id or position and give zeros; an accel line puts
    // its two values in x and y.
    const Expected expected[] = {
        {0, Kind::TouchDown, 0, 100, 200.5f}, {1, Kind::TouchMove, 0, 120, -3}, {2, Kind::TouchUp, 0, 140, 0},
        {2, Kind::TouchCancel, 7, 100, 5},    {10, Kind::BackDown, 0, 0, 0},    {11, Kind::BackUp, 0, 0, 0},
        {12, Kind::Accel, 0, -0.4f, 0.25f},
    };
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(result.events.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const app::InputEvent& e = result.events[i];
        EXPECT_EQ(e.frame, expected[i].frame) << i;
        EXPECT_EQ(e.kind, expected[i].kind) << i;
        EXPECT_EQ(e.touchId, expected[i].id) << i;
        EXPECT_FLOAT_EQ(e.x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(e.y, expected[i].y) << i;
    }
}

TEST(InputScript, LinesOutOfOrderAreSortedByFrameKeepingTies) {
    // Frame 3 moves to the front; the two events on frame 5 keep their written order, up before
    // down, which an unstable sort could swap.
    app::InputScriptResult result = app::parseInputScript("5 up 1 0 0\n3 down 1 0 0\n5 down 2 0 0\n", "s");
    ASSERT_TRUE(result.ok);
    ASSERT_EQ(result.events.size(), 3u);
    EXPECT_EQ(result.events[0].kind, Kind::TouchDown);
    EXPECT_EQ(result.events[1].kind, Kind::TouchUp);
    EXPECT_EQ(result.events[2].touchId, 2);
}

TEST(InputScript, MalformedLineNamesFileAndLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Frames `-1` and `1.5` are refused, and so are the positions `nan` and `inf`, which C's own
    // float parsing would accept.
    const Case cases[] = {
        {"down 0 1 2", "expected <frame> down|move|up|cancel|key|accel ...: '0' is no event"},
        {"-1 down 0 1 2", "expected <frame> down <id> <x> <y>: <frame> is '-1'"},
        {"1.5 down 0 1 2", "expected <frame> down <id> <x> <y>: <frame> is '1.5'"},
        {"7", "expected <frame> down|move|up|cancel|key|accel ...: the event is missing"},
        {"7 jump 0 1 2", "expected <frame> down|move|up|cancel|key|accel ...: 'jump' is no event"},
        {"7 down 0 1", "expected <frame> down <id> <x> <y>: <y> is missing"},
        {"7 move 0 1 2 3", "expected <frame> move <id> <x> <y>: '3' is one word too many"},
        {"7 up x 1 2", "expected <frame> up <id> <x> <y>: <id> is 'x'"},
        {"7 cancel 0 nan 2", "expected <frame> cancel <id> <x> <y>: <x> is 'nan'"},
        {"7 down 0 1 inf", "expected <frame> down <id> <x> <y>: <y> is 'inf'"},
        {"7 key down home", "expected <frame> key down|up back: back is 'home'"},
        {"7 key press back", "expected <frame> key down|up back: down|up is 'press'"},
        {"7 accel 0.1", "expected <frame> accel <ax> <ay>: <ay> is missing"},
        {"7 accel 0.1 y", "expected <frame> accel <ax> <ay>: <ay> is 'y'"},
    };
    for (const Case& c : cases) {
        std::string text = std::string("# header\n0 down 0 1 1\n\n") + c.line + "\n9 up 0 1 1\n";
        app::InputScriptResult result = app::parseInputScript(text, "level3.txt");
        EXPECT_FALSE(result.ok) << c.line;
        EXPECT_EQ(result.error, std::string("level3.txt:4: ") + c.message) << c.line;
    }
}

TEST(InputScript, LoadsFromFile) {
    TempDir dir;
    dir.write("s.txt", "4 accel 0 -1\n");
    app::InputScriptResult loaded = app::loadInputScript(dir.file("s.txt"));
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.events.at(0).frame, 4);
    app::InputScriptResult missing = app::loadInputScript(dir.file("none.txt"));
    EXPECT_FALSE(missing.ok);
    // A file that can not be opened gives its path and the system's reason, with no line number.
    EXPECT_EQ(missing.error,
              dir.file("none.txt") + ": can not read the input script (No such file or directory)");
}

// A found solution names the frame it passes at in its last comment; anything else names none.
TEST(InputScript, DeclaredPassFrame) {
    // -1 stands for no declared frame. The number must end its line, so `12 or so` gives -1, while
    // a missing final newline, as after 7, does no harm.
    const struct {
        const char* text;
        long frame;
    } cases[] = {
        {"0 down 0 1 1\n# passes at frame 105\n", 105},
        {"# passes at frame 7", 7},
        {"0 down 0 1 1\n", -1},
        {"# passes at frame soon\n", -1},
        {"# passes at frame 12 or so\n", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(app::declaredPassFrame(c.text), c.frame) << c.text;
}

}  // namespace
