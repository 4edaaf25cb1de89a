#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FlowTrace.h"

namespace {

constexpr int FRAMES = 900;
constexpr long FADE_FRAMES = 30;
// The splash asks the host whether to go on every 3 s: the first question comes on frame 179.
constexpr long FIRST_GO_AHEAD_FRAME = 179;

// One run of the whole flow, read by every test below.
class FirstPlay : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>();
        run_ = runGame(*dir_, {"--headless", "--frames", std::to_string(FRAMES), "--script",
                               std::string(SWINGBERRY_TEST_DIR) + "/first-play.txt", "--trace",
                               dir_->file("t.jsonl"), "--data-dir", dir_->file("data")});
        events_ = parseTrace(dir_->read("t.jsonl"));
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static std::unique_ptr<TempDir> dir_;
    static GameRun run_;
    static std::vector<TraceEvent> events_;
};

std::unique_ptr<TempDir> FirstPlay::dir_;
GameRun FirstPlay::run_;
std::vector<TraceEvent> FirstPlay::events_;

TEST_F(FirstPlay, PassesEveryScreenInOrder) {
    ASSERT_EQ(run_.status, 0) << run_.err;
    const std::vector<const TraceEvent*> scenes = eventsNamed(events_, "scene");
    const std::vector<std::string> expected = {"splashLayer",    "mainMenuLayer",  "levelLayer",
                                               "mainSceneLayer", "PassLevelLayer", "mainSceneLayer",
                                               "mainMenuLayer"};
    ASSERT_EQ(texts(scenes, "name"), expected);

    const TraceEvent* goAhead = nullptr;
    for (const TraceEvent* question : eventsNamed(events_, "host")) {
        if (question->number("code") == 51) {
            goAhead = question;
            break;
        }
    }
    ASSERT_NE(goAhead, nullptr);
    EXPECT_EQ(goAhead->frame, FIRST_GO_AHEAD_FRAME);
    EXPECT_EQ(goAhead->number("answer"), 1);
    EXPECT_EQ(scenes[1]->frame, FIRST_GO_AHEAD_FRAME + FADE_FRAMES);

    EXPECT_EQ(numbers(eventsNamed(events_, "level_start"), "level"), (std::vector<long>{1, 2}));
    const std::vector<const TraceEvent*> passes = eventsNamed(events_, "pass");
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0]->number("level"), 1);
    EXPECT_TRUE(passes[0]->frame > scenes[3]->frame && passes[0]->frame < scenes[4]->frame);
    EXPECT_TRUE(eventsNamed(events_, "fail").empty());
}

// The menu piece plays on every menu screen, the level piece in every level; each switch comes as the
// next screen is built, during the fade into it, and a screen that keeps the piece playing starts nothing.
TEST_F(FirstPlay, MusicSwitchesBetweenMenusAndLevels) {
    ASSERT_EQ(run_.status, 0) << run_.err;
    const std::vector<const TraceEvent*> scenes = eventsNamed(events_, "scene");
    ASSERT_EQ(scenes.size(), 7u);
    const std::vector<const TraceEvent*> music = eventsNamed(events_, "music");
    const std::string menu = "audio/menubgaudio.mp3";
    const std::string level = "audio/bgaudio.mp3";
    ASSERT_EQ(texts(music, "file"), (std::vector<std::string>{menu, level, menu, level, menu}));

    // The scene each switch belongs to: main menu, level 1, level complete, level 2, main menu.
    const std::vector<size_t> sceneOfSwitch = {1, 3, 4, 5, 6};
    for (size_t i = 0; i < music.size(); ++i) {
        const TraceEvent* before = scenes[sceneOfSwitch[i] - 1];
        const TraceEvent* after = scenes[sceneOfSwitch[i]];
        EXPECT_GT(music[i]->frame, before->frame) << music[i]->line;
        EXPECT_EQ(music[i]->frame, after->frame - FADE_FRAMES) << music[i]->line;
    }
}

// Every button that leads on clicks (the HUD's home does not), and the level sounds its events.
TEST_F(FirstPlay, SoundsFollowThePlay) {
    ASSERT_EQ(run_.status, 0) << run_.err;
    const std::vector<std::string> expected = {"audio/click.mp3", "audio/click.mp3", "audio/cut.mp3",
                                               "audio/star.mp3",  "audio/open.mp3",  "audio/pass.mp3",
                                               "audio/click.mp3"};
    EXPECT_EQ(texts(eventsNamed(events_, "sound"), "file"), expected);
}

}  // namespace
