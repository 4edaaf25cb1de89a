/*
 * Checks the level file format first as plain text and then through the game. The text tests parse
 * one good level, write it back, and break it in one place at a time to match the error that comes
 * out. The game tests export a built-in level, run it once from its class and once from the
 * exported file, and compare the two state dumps. The helpers that build bad texts work on the
 * shared good level or on its header alone, so the line numbers in the expected errors follow from
 * those texts.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "levels/LevelFile.h"
#include "support/GameRun.h"

namespace {

// The header takes 19 bytes with its line end, which the size case below counts in its total.
const std::string HEADER = "swingberry-level 1\n";
// A small level every bad case below breaks in one place.
const std::string GOOD = HEADER +
                         "addSteady 0.5 0.8 kind 6\n"
                         "addRole 0.5 0.7\n"
                         "createRope 0.5 0.8 from 1 to 2\n"
                         "addSteady3 0.3 0.5 rail 6 kind 2\n"
                         "ropeSegmentCount 4 24\n"
                         "addNail2 0.5 0.3 travel 64 vertical period 4\n"
                         "addNail3 0.2 0.3 travel 105.600006 left period 2.5\n"
                         "addReward 0.5 0.4\n"
                         "addDestination 0.5 0.1\n"
                         "background 3\n";

// A rope takes an item number as well: addSteady is 1, addRole 2, the rope 3 and addSteady3 4,
// which is the item ropeSegmentCount names.
TEST(LevelFile, ReadsAndWritesBackTheSameText) {
    const LevelParseResult read = parseLevelFile(GOOD);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.level.lines.size(), 10u);
    // Ten lines are kept because the header is not one of them. Index 6 is the addNail3 line: its
    // values leave out the words `travel` and `period`, and `left` is stored as 0. The travel must
    // come back as the exact float 0.33f * 320.0f, which is why the text needs all the digits of
    // 105.600006.
    EXPECT_EQ(read.level.lines[6].values, (std::vector<float>{0.2f, 0.3f, 0.33f * 320.0f, 0.0f, 2.5f}));
    EXPECT_EQ(backgroundOf(read.level), 3);
    EXPECT_EQ(writeLevelFile(read.level), GOOD);
}

TEST(LevelFile, SkipsBlankAndCommentLinesAndToleratesWindowsLineEnds) {
    const LevelParseResult read = parseLevelFile(
        "swingberry-level 1\r\n\r\n# the hero\r\naddRole 0.5 0.5\r\naddSteady 0.5 0.6 kind 6\r\n"
        "createRope 0.5 0.6 from 2 to 1\r\n");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.level.lines.size(), 3u);
    // A level without a background line gets background 1.
    EXPECT_EQ(backgroundOf(read.level), 1);
}

std::string replaced(const std::string& from, const std::string& to) {
    std::string text = GOOD;
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::string repeated(const std::string& line, int times) {
    std::string text = HEADER;
    for (int i = 0; i < times; ++i) text += line;
    return text;
}

struct BadLevel {
    const char* what;
    std::string text;
    const char* message;  // a regular expression the error must match
};

// Every bad input is refused with the line (and the field) it fails at.
TEST(LevelFile, RefusesBadInputNamingLineAndField) {
    const BadLevel cases[] = {
        {"empty", "", "^the level is empty"},
        {"other header", "swingberry-level 2\naddRole 0.5 0.5\n", "^line 1: the first line must be"},
        {"unknown operation", replaced("addReward", "addRewrd"), "^line 9: unknown operation 'addRewrd'"},
        {"too few words", replaced("kind 6\n", "6\n"),
         "^line 2: addSteady takes 4 words \\(x y kind N\\), not 3"},
        {"too many words", replaced("addRole 0.5 0.7", "addRole 0.5 0.7 0.1"),
         "^line 3: addRole takes 2 words"},
        {"keyword", replaced("rail 6", "rial 6"),
         "^line 5, field rail: expected the word 'rail', found 'rial'"},
        {"not a number", replaced("0.5 0.7", "0.5 abc"), "^line 3, field y: 'abc' is not a number"},
        {"nan", replaced("0.5 0.7", "nan 0.7"), "^line 3, field x: 'nan' is not a number"},
        {"hex", replaced("0.5 0.7", "0x1p-1 0.7"), "^line 3, field x: '0x1p-1' is not a number"},
        {"out of the frame", replaced("0.5 0.7", "1.5 0.7"), "^line 3, field x: '1.5' is outside the frame"},
        {"below the frame", replaced("0.5 0.1", "0.5 -0.01"),
         "^line 10, field y: '-0.01' is outside the frame"},
        {"kind", replaced("kind 6", "kind 9"), "^line 2, field kind: '9' is out of range \\(2 to 6\\)"},
        {"rail", replaced("rail 6", "rail 1"), "^line 5, field rail: '1' is out of range \\(5 to 6\\)"},
        {"lying rail", HEADER + "addSteady2 0.5 0.5 rail 2 kind 6\n",
         "^line 2, field rail: wants 1 or 4, not '2'"},
        {"fraction for a kind", replaced("kind 6", "kind 5.5"),
         "^line 2, field kind: '5.5' is not a whole number"},
        {"choice", replaced("vertical", "diagonal"), "^line 7, field direction: wants vertical or sideways"},
        {"period", replaced("period 4", "period 0"), "^line 7, field period: '0' is out of range"},
        {"travel", replaced("travel 64", "travel 1e9"), "^line 7, field travel: '1e9' is out of range"},
        {"rope from a hero", replaced("from 1 to 2", "from 2 to 2"),
         "^line 4, field from: item 2 is not a rope point placed before this line"},
        {"rope to a rope point", replaced("from 1 to 2", "from 1 to 1"),
         "^line 4, field to: item 1 is not a hero placed before this line"},
        {"rope to a later line", replaced("from 1 to 2", "from 1 to 9"),
         "^line 4, field to: item 9 is not a hero"},
        {"rope to item 0", replaced("from 1 to 2", "from 0 to 2"),
         "^line 4, field from: item 0 is not a rope point"},
        {"segments of a reward", replaced("ropeSegmentCount 4 24", "ropeSegmentCount 8 24"),
         "^line 6, field rope point: item 8 is not a rope point"},
        {"segments", replaced("ropeSegmentCount 4 24", "ropeSegmentCount 4 0"),
         "^line 6, field segments: '0' is out of range \\(1 to 60\\)"},
        {"background", replaced("background 3", "background 6"),
         "^line 11, field background: '6' is out of range"},
        {"second background", GOOD + "background 2\n", "^line 12: a second background line"},
        {"second destination", GOOD + "addDestination 0.5 0.9\n", "^line 12: a second destination"},
        {"too many heroes", repeated("addRole 0.5 0.5\n", 17), "^line 18: more than 16 heroes"},
        {"too many objects", repeated("addReward 0.5 0.5\n", 129), "^line 130: more than 128 placed objects"},
        {"long line", HEADER + "addReward 0.5 0.5" + std::string(300, ' ') + "\n",
         "^line 2: longer than 256"},
        {"too big", repeated("# " + std::string(1000, 'x') + "\n", 17),
         "^the level is 17070 bytes, more than 16384"},
        {"binary", HEADER + std::string("add\0Role 0.5 0.5\n", 17), "^line 2: unknown operation"},
    };
    for (const BadLevel& bad : cases) {
        SCOPED_TRACE(bad.what);
        const LevelParseResult read = parseLevelFile(bad.text);
        EXPECT_FALSE(read.ok);
        // An EXPECT lets the remaining cases run after a mismatch, and the trace names the one
        // that failed.
        EXPECT_TRUE(std::regex_search(read.error, std::regex(bad.message))) << read.error;
    }
}

// --- Through the game: every built-in level, exported, builds the world its class builds. ---

std::string withoutLevelNumber(const std::string& state) {
    // Turns a leading `{"level":7,` into `{`, so that two runs can agree on everything after the
    // number. Text that does not begin that way comes back unchanged.
    return std::regex_replace(state, std::regex("^\\{\"level\":[0-9]+,"), "{");
}

// Plays three frames, dumps the state on the way and returns the dump without its level number.
// Successive calls in one directory use the same state.json, so the text is read here before the
// next run replaces it.
std::string stateAfterSettling(const TempDir& dir, const std::vector<std::string>& levelArgs, int height) {
    std::vector<std::string> args = {"--headless",
                                     "--window",
                                     "640x" + std::to_string(height),
                                     "--frames",
                                     "3",
                                     "--state",
                                     "2:" + dir.file("state.json"),
                                     "--data-dir",
                                     dir.file("data")};
    args.insert(args.end(), levelArgs.begin(), levelArgs.end());
    const GameRun run = runGame(dir, args);
    // An ASSERT cannot stand here, because it returns without a value and this function returns a
    // string.
    EXPECT_EQ(run.status, 0) << run.err;
    return withoutLevelNumber(dir.read("state.json"));
}

// The parameter is the number of a built-in level.
class ExportedLevel : public ::testing::TestWithParam<int> {};

// One export serves both window heights, since the file holds fractions of the frame and not
// pixels. The exported text must also parse here, so that a bad export is reported before any
// world is compared.
TEST_P(ExportedLevel, BuildsTheSameWorldAsItsClassAtBothHeights) {
    TempDir dir;
    const std::string level = std::to_string(GetParam());
    const GameRun exported = runGame(dir, {"--export-level", level, dir.file("exported.level")});
    ASSERT_EQ(exported.status, 0) << exported.err;
    ASSERT_TRUE(parseLevelFile(dir.read("exported.level")).ok);
    for (int height : {960, 1136}) {
        SCOPED_TRACE("640x" + std::to_string(height));
        const std::string fromClass = stateAfterSettling(dir, {"--level", level}, height);
        const std::string fromFile =
            stateAfterSettling(dir, {"--level-file", dir.file("exported.level")}, height);
        // Two dumps without bodies would also be equal, so the comparison counts only once a body
        // is known to be there.
        EXPECT_NE(fromClass.find("\"bodies\":[{"), std::string::npos) << fromClass;
        EXPECT_EQ(fromFile, fromClass);
    }
}

// The end of Range is not included: this runs levels 1 to 48.
INSTANTIATE_TEST_SUITE_P(AllLevels, ExportedLevel, ::testing::Range(1, 49));

// A file the game cannot use stops it with the line at fault, before any window opens.
TEST(LevelFileOption, RefusesABadFileWithItsLine) {
    // The exit status is 2, and the parser's message follows the file name.
    TempDir dir;
    dir.write("bad.level", replaced("kind 6", "kind 9"));
    const GameRun run = runGame(dir, {"--headless", "--frames", "1", "--level-file", dir.file("bad.level")});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("bad.level: line 2, field kind: '9' is out of range"), std::string::npos)
        << run.err;
}

}  // namespace
