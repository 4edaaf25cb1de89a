#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LevelWatch.h"
#include "Monkey.h"
#include "app/SceneRegistry.h"
#include "support/HeadlessGame.h"
#include "ui/AboutLayer.h"
#include "ui/PassLevelLayer.h"
#include "ui/levelLayer.h"
#include "ui/mainMenuLayer.h"
#include "ui/shopLayer.h"
#include "ui/splashLayer.h"

namespace {

constexpr int LEVELS = 48;
constexpr int LEVEL_FRAMES = 6000;
constexpr int SCREEN_FRAMES = 4000;
// Frames the monkey may spend elsewhere (pass screen, menus after a back key) before it is taken back.
constexpr int AWAY_FRAMES = 240;
// A failing run says this much and stops.
constexpr int MOST_PROBLEMS = 5;

// The screens by the names the game changes to them by, as the executable registers them.
const std::pair<const char*, std::function<engine::Scene*()>> kScreens[] = {
    {"splash", [] { return splashLayer::scene(); }},    {"menu", [] { return mainMenuLayer::scene(); }},
    {"chapters", [] { return levelLayer::scene(); }},   {"shop", [] { return shopLayer::scene(); }},
    {"about", [] { return AboutLayer::scene(); }},      {"complete", [] { return PassLevelLayer::scene(); }},
    {"level", [] { return mainSceneLayer::scene2(); }},
};

class MonkeyPlay : public HeadlessGame {
  protected:
    MonkeyPlay() : HeadlessGame(GameHost::Recording) {}

    void SetUp() override {
        HeadlessGame::SetUp();
        splashLayer::resetTapsForNewLaunch();
        for (const auto& [name, factory] : kScreens) app::registerScene(name, factory);
    }

    // Plays `frames` frames from `start`, taken back there whenever `isHome` has not held for a while.
    void play(unsigned seed, int frames, const std::function<engine::Scene*()>& start,
              const std::function<bool()>& isHome) {
        const std::string where = "seed " + std::to_string(seed) + ", frame ";
        Monkey monkey(seed, win());
        LevelWatch watch;
        director()->runWithScene(start());
        int away = 0;
        int problems = 0;
        for (int frame = 0; frame < frames && problems < MOST_PROBLEMS; ++frame) {
            if (frame == frames - 1) monkey.liftAll();
            monkey.act();
            HeadlessEngine::frames(1);
            for (const std::string& problem : watch.check(monkey.fingersDown())) {
                ADD_FAILURE() << where << frame << ": " << problem;
                ++problems;
            }
            away = isHome() ? 0 : away + 1;
            if (away > AWAY_FRAMES && !director()->isSceneChangePending()) {
                director()->replaceScene(start());
                away = 0;
            }
        }
        for (const std::string& problem : outcomeProblems(dir().read("trace.jsonl")))
            ADD_FAILURE() << problem;
    }
};

class MonkeyLevel : public MonkeyPlay, public ::testing::WithParamInterface<int> {};

// Odd levels in a taller window, where the level frame sits higher.
TEST_P(MonkeyLevel, KeepsTheInvariants) {
    const int level = GetParam();
    if (level % 2 == 1) openWindow(640, 1136);
    auto start = [level] {
        GameManager::sharedGameManager()->currentLevel = level;
        return mainSceneLayer::scene2();
    };
    play(1000u + unsigned(level), LEVEL_FRAMES, start, [] { return LevelWatch::runningLevel() != nullptr; });
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, MonkeyLevel, ::testing::Range(1, LEVELS + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

const std::vector<const char*> SCREENS = {"splash", "menu", "chapters", "shop", "about", "complete"};

class MonkeyScreen : public MonkeyPlay, public ::testing::WithParamInterface<const char*> {};

// From each screen, wherever the touches lead; the level invariants hold in any level reached.
TEST_P(MonkeyScreen, KeepsTheInvariants) {
    const std::string screen = GetParam();
    GameManager::sharedGameManager()->currentLevel = 3;
    GameManager::sharedGameManager()->passScore = 2400;
    const app::SceneFactory factory = app::findScene(screen);
    ASSERT_TRUE(factory);
    std::string home;
    play(
        2000u + unsigned(std::find(SCREENS.begin(), SCREENS.end(), GetParam()) - SCREENS.begin()),
        SCREEN_FRAMES,
        [&] {
            engine::Scene* scene = factory();
            home = scene && !scene->getChildren().empty() ? scene->getChildren().front()->getName() : "";
            return scene;
        },
        [&] { return runningScreen() == home; });
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, MonkeyScreen, ::testing::ValuesIn(SCREENS),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
