#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"

namespace {

const std::string EDITOR_SCRIPT = SWINGBERRY_TEST_DIR "/level-editor.script";
constexpr long WATCH_TAPPED = 1004;
constexpr int EDITOR_FRAMES = 1400;

std::vector<TraceEvent> named(const std::vector<TraceEvent>& events, const std::string& name) {
    std::vector<TraceEvent> found;
    for (const TraceEvent& e : events)
        if (e.event == name) found.push_back(e);
    return found;
}

// A level made in the editor by touch, proven by its solver within 10 s, shared as a code, imported into
// another player's data directory and passed there with the solution the editor saved.
TEST(LevelEditorFlow, MakeVerifyShareImportAndPass) {
    TempDir dir;
    const GameRun editing = runGame(
        dir, {"--headless", "--screen", "editor", "--frames", std::to_string(EDITOR_FRAMES), "--script",
              EDITOR_SCRIPT, "--trace", dir.file("editor.jsonl"), "--data-dir", dir.file("maker")});
    ASSERT_EQ(editing.status, 0) << editing.err;
    const std::vector<TraceEvent> events = parseTrace(dir.read("editor.jsonl"));
    ASSERT_EQ(named(events, "level_proven").size(), 1u) << editing.err;
    const std::vector<TraceEvent> shares = named(events, "level_share");
    ASSERT_EQ(shares.size(), 1u) << editing.err;
    const std::string code = shares[0].text("code");
    const std::string level = dir.read("maker/levels/level1.level");
    // Each drop snapped to 0.01 of the frame; the rope comes after both of its ends.
    EXPECT_EQ(level,
              "swingberry-level 1\n"
              "addRole 0.5 0.64\n"
              "addSteady 0.5 0.77 kind 6\n"
              "addReward 0.46 0.41\n"
              "addReward 0.54 0.26\n"
              "addDestination 0.5 0.07\n"
              "createRope 0.5 0.77 from 2 to 1\n"
              "background 1\n");
    EXPECT_EQ(dir.read("maker/levels/level1.solution").rfind("# proves ", 0), 0u);

    // Watch replays the proof in the level: it is passed.
    bool watchedPass = false;
    for (const TraceEvent& pass : named(events, "pass"))
        watchedPass = watchedPass || pass.frame > WATCH_TAPPED;
    EXPECT_TRUE(watchedPass);

    const GameRun imported = runGame(dir, {"--import-level", code, "--data-dir", dir.file("player")});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(dir.read("player/levels/level1.level"), level);

    const GameRun played =
        runGame(dir, {"--headless", "--frames", "600", "--level-file", dir.file("player/levels/level1.level"),
                      "--script", dir.file("maker/levels/level1.solution"), "--trace", dir.file("play.jsonl"),
                      "--data-dir", dir.file("player")});
    ASSERT_EQ(played.status, 0) << played.err;
    const std::vector<TraceEvent> play = parseTrace(dir.read("play.jsonl"));
    ASSERT_EQ(named(play, "pass").size(), 1u);
    const std::vector<TraceEvent> rewards = named(play, "reward");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards.back().number("collected"), 2);
}

// Editing by touch: properties of the selected object, delete, undo and redo, the background, a verify
// cancelled before the solver answers, and the back key.
TEST(LevelEditorFlow, EditsUndoesAndCancelsAVerify) {
    TempDir dir;
    dir.write("edit.script",
              "2 down 1 90 240\n3 move 1 320 790\n4 up 1 320 790\n"  // an anchor
              "6 down 1 44 240\n7 move 1 320 700\n8 up 1 320 700\n"  // a hero
              "10 down 1 320 790\n11 up 1 320 790\n"                 // choose the anchor
              "12 down 2 48 683\n13 up 2 48 683\n"                   // Kind: an arrow to the left
              "14 down 2 592 799\n15 up 2 592 799\n"                 // Seg+: 22 segments
              "16 down 1 320 700\n17 up 1 320 700\n"                 // choose the hero
              "18 down 2 48 799\n19 up 2 48 799\n"                   // Delete
              "20 down 2 48 915\n21 up 2 48 915\n"                   // Undo: the hero is back
              "22 down 2 48 857\n23 up 2 48 857\n"                   // Redo: gone again
              "24 down 2 48 915\n25 up 2 48 915\n"                   // Undo
              "26 down 2 592 683\n27 up 2 592 683\n"                 // background 2
              "28 down 2 160 36\n29 up 2 160 36\n"                   // Save
              "30 down 2 266 36\n31 up 2 266 36\n"                   // Verify
              "33 down 2 266 36\n34 up 2 266 36\n"                   // Cancel
              "36 key down back\n37 key up back\n");
    const GameRun run = runGame(
        dir, {"--headless", "--screen", "editor", "--frames", "80", "--script", dir.file("edit.script"),
              "--trace", dir.file("edit.jsonl"), "--data-dir", dir.file("data")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(dir.read("data/levels/level1.level"),
              "swingberry-level 1\n"
              "addSteady 0.5 0.77 kind 2\n"
              "ropeSegmentCount 1 22\n"
              "addRole 0.5 0.64\n"
              "background 2\n");
    EXPECT_NE(run.err.find("editor: verifying cancelled"), std::string::npos) << run.err;
    EXPECT_EQ(dir.read("data/levels/level1.solution"), "");
    // The back key leaves for the list of levels.
    const std::vector<TraceEvent> scenes = named(parseTrace(dir.read("edit.jsonl")), "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back().text("name"), "yourLevelsLayer");
}

}  // namespace
