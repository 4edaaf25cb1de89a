#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FlowTrace.h"

namespace {

const std::string MENU_MUSIC = "audio/menubgaudio.mp3";
const std::string LEVEL_MUSIC = "audio/bgaudio.mp3";

// The lines of the first-play script for the frames before `frame`: the way to one of its screens.
std::string firstPlayBefore(long frame) {
    std::ifstream in(std::string(SWINGBERRY_TEST_DIR) + "/first-play.txt");
    std::string kept;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (std::stol(line) < frame) kept += line + "\n";
    }
    return kept;
}

// Level 7: one swipe across its rope lets the orange fall out of the window on frame 238.
const char* const LEVEL7_DROP =
    "100 down 0 5 700\n101 move 0 120 700\n103 move 0 240 700\n105 move 0 360 700\n"
    "107 move 0 480 700\n109 move 0 600 700\n112 up 0 635 700\n";

struct SceneChangeCase {
    const char* name;
    std::vector<std::string> start;
    std::string script;
    int frames;
    std::vector<std::string> scenes;
    std::vector<long> levels;
    std::vector<std::string> music;
    size_t failures = 0;
};

void PrintTo(const SceneChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class SceneChange : public ::testing::TestWithParam<SceneChangeCase> {};

// Input that comes once a scene change has been asked for, and a level's own outcome while the player
// leaves it, change nothing: the first way out stands.
TEST_P(SceneChange, TheFirstWayOutStands) {
    const SceneChangeCase& c = GetParam();
    TempDir dir;
    dir.write("script.txt", c.script);
    std::vector<std::string> args = c.start;
    for (const std::string& word :
         {std::string("--headless"), std::string("--frames"), std::to_string(c.frames),
          std::string("--script"), dir.file("script.txt"), std::string("--trace"), dir.file("t.jsonl"),
          std::string("--data-dir"), dir.file("data")}) {
        args.push_back(word);
    }
    const GameRun run = runGame(dir, args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<TraceEvent> events = parseTrace(dir.read("t.jsonl"));
    EXPECT_EQ(texts(eventsNamed(events, "scene"), "name"), c.scenes);
    EXPECT_EQ(numbers(eventsNamed(events, "level_start"), "level"), c.levels);
    EXPECT_EQ(texts(eventsNamed(events, "music"), "file"), c.music);
    EXPECT_EQ(eventsNamed(events, "fail").size(), c.failures);
}

INSTANTIATE_TEST_SUITE_P(
    Flows, SceneChange,
    ::testing::Values(
        SceneChangeCase{"NextTappedTwiceInOneFrame",
                        {},
                        firstPlayBefore(700) + "700 down 0 448 336\n702 up 0 448 336\n702 down 0 448 336\n"
                                               "702 up 0 448 336\n",
                        760,
                        {"splashLayer", "mainMenuLayer", "levelLayer", "mainSceneLayer", "PassLevelLayer",
                         "mainSceneLayer"},
                        {1, 2},
                        {MENU_MUSIC, LEVEL_MUSIC, MENU_MUSIC, LEVEL_MUSIC}},
        SceneChangeCase{"BackKeyInTheFrameOfALevelTap",
                        {},
                        firstPlayBefore(322) + "322 up 0 191 678\n322 key down back\n322 key up back\n",
                        400,
                        {"splashLayer", "mainMenuLayer", "levelLayer", "mainSceneLayer"},
                        {1},
                        {MENU_MUSIC, LEVEL_MUSIC}},
        SceneChangeCase{"BackKeyDuringTheFadeIntoALevel",
                        {},
                        firstPlayBefore(330) + "330 key down back\n331 key up back\n",
                        400,
                        {"splashLayer", "mainMenuLayer", "levelLayer", "mainSceneLayer"},
                        {1},
                        {MENU_MUSIC, LEVEL_MUSIC}},
        // Home on frame 216: the orange falls out during the fade to the main menu.
        SceneChangeCase{"HomeTappedAsTheOrangeFallsOut",
                        {"--level", "7"},
                        std::string(LEVEL7_DROP) + "214 down 0 42 42\n216 up 0 42 42\n",
                        300,
                        {"mainSceneLayer", "mainMenuLayer"},
                        {7},
                        {MENU_MUSIC},
                        1},
        // The retry after the fall offers the skip; the desktop host grants the video 3 s after the tap
        // (frame 587), while the fade to the main menu runs.
        SceneChangeCase{"SkipGrantedAsHomeIsTapped",
                        {"--level", "7"},
                        std::string(LEVEL7_DROP) + "400 down 0 320 52\n402 up 0 320 52\n570 down 0 42 42\n"
                                                   "572 up 0 42 42\n",
                        640,
                        {"mainSceneLayer", "mainSceneLayer", "mainMenuLayer"},
                        {7, 7},
                        {MENU_MUSIC},
                        1}),
    [](const ::testing::TestParamInfo<SceneChangeCase>& info) { return std::string(info.param.name); });

}  // namespace
