// Every level built through the puzzle scene's builder and played as whole headless Director frames (input,
// actions, scheduler, HUD, particles, draw list; no rasterising), each beside the bare Box2D steps of the
// same world: the 360 settling steps of a build, the two sub-steps of a frame. Builds are timed with the
// images, sheets and fonts already loaded, and again from empty texture and sprite frame caches. Prints, per
// level, the medians, their ratios and the worst.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "app/ResourceRoot.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Platform.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "host/DesktopHost.h"
#include "scene/StateWriter.h"
#include "scene/mainSceneLayer.h"

namespace {

constexpr int kLevels = 48;
constexpr float kSettleStep = 1.0f / 60.0f;
constexpr float kSubStep = 1.0f / 120.0f;
constexpr int kVelocityIterations = 3;
constexpr int kPositionIterations = 2;
constexpr int kSubStepsPerFrame = 2;
constexpr double kBuildTarget = 1.5;
constexpr double kBuildLimitMs = 20.0;
constexpr double kFrameTarget = 1.15;

engine::Scene* buildLevel(int level) {
    GameManager::sharedGameManager()->currentLevel = level;
    return mainSceneLayer::scene2();
}

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void stepBare(b2World& world, int steps, float step) {
    for (int i = 0; i < steps; ++i) world.Step(step, kVelocityIterations, kPositionIterations);
}

// The game's cost is the benchmark's time; the bare Box2D steps of the same world, taken right after on it,
// are the counter "bare" (milliseconds per iteration).
void reportBare(benchmark::State& state, double bareMilliseconds) {
    state.counters["bare"] = benchmark::Counter(bareMilliseconds, benchmark::Counter::kAvgIterations);
}

// Building a level, then its 360 settling steps again on the world just built.
void BM_Build(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double bare = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        engine::Scene* scene = buildLevel(level);
        const Clock::time_point built = Clock::now();
        stepBare(*findPuzzleLayer(scene)->world, mainSceneLayer::PRESETTLE_STEPS, kSettleStep);
        bare += millisecondsBetween(built, Clock::now());
        state.SetIterationTime(millisecondsBetween(start, built) / 1000.0);
        engine::drainAutoreleasePool();
    }
    reportBare(state, bare);
}

// The same build with nothing in the texture and sprite frame caches: every image decoded again.
void BM_ColdBuild(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        const Clock::time_point start = Clock::now();
        buildLevel(level);
        state.SetIterationTime(millisecondsBetween(start, Clock::now()) / 1000.0);
        engine::drainAutoreleasePool();
    }
}

// One whole Director frame of the running level, then two bare sub-steps on the same world, turn about.
void BM_Frame(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = buildLevel(static_cast<int>(state.range(0)));
    scene->retain();
    director->replaceScene(scene);
    director->stepFrame();
    mainSceneLayer* layer = findPuzzleLayer(scene);
    double bare = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        director->stepFrame();
        const Clock::time_point played = Clock::now();
        stepBare(*layer->world, kSubStepsPerFrame, kSubStep);
        bare += millisecondsBetween(played, Clock::now());
        state.SetIterationTime(millisecondsBetween(start, played) / 1000.0);
    }
    reportBare(state, bare);
    scene->release();
    engine::drainAutoreleasePool();
}

// Keeps the medians of each benchmark's time and bare counter, by name and level.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    struct Medians {
        double game = 0;
        double bare = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            Medians& m = medians[run.run_name.function_name + "/" + run.run_name.args];
            m.game = run.GetAdjustedRealTime();
            auto bare = run.counters.find("bare");
            if (bare != run.counters.end()) m.bare = bare->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    Medians of(const char* name, int level) const {
        auto found = medians.find(std::string(name) + "/" + std::to_string(level));
        return found == medians.end() ? Medians() : found->second;
    }
    std::map<std::string, Medians> medians;
};

void registerLevel(const char* name, void (*run)(benchmark::State&), int level) {
    benchmark::RegisterBenchmark(name, run)
        ->Arg(level)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(0.05)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

void prepareGame(const std::string& writable) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackageRoot(app::findResourceRoot("", nullptr, engine::executableDirectory()).root);
    files->setSearchPaths({"ipad"});
    files->setWritablePath(writable);
    AudioManager::setOutput(AudioOutput::Loopback);
    GameApplication::introduceToEngine();
    engine::Director::getInstance()->initHeadless(640, 960);
    host::useDesktopHost(true);
    GameManager::sharedGameManager()->resetToLaunchState();
    // Every image, sheet and font a level uses, loaded once.
    for (int level = 1; level <= kLevels; ++level) {
        buildLevel(level);
        engine::drainAutoreleasePool();
    }
}

void printRatios(const MedianReporter& reporter) {
    double worstBuild = 0, worstBuildMs = 0, worstFrame = 0, worstColdMs = 0, worstCold = 0;
    std::printf(
        "\nlevel  build ms  bare settle ms  build/bare  cold build ms  cold/warm  frame us  bare frame us"
        "  frame/bare\n");
    for (int level = 1; level <= kLevels; ++level) {
        const MedianReporter::Medians build = reporter.of("BM_Build", level);
        const MedianReporter::Medians cold = reporter.of("BM_ColdBuild", level);
        const MedianReporter::Medians frame = reporter.of("BM_Frame", level);
        if (build.bare <= 0 || frame.bare <= 0 || build.game <= 0) continue;
        std::printf("%5d  %8.3f  %14.3f  %10.3f  %13.3f  %9.3f  %8.2f  %13.2f  %10.3f\n", level, build.game,
                    build.bare, build.game / build.bare, cold.game, cold.game / build.game, frame.game * 1000,
                    frame.bare * 1000, frame.game / frame.bare);
        worstBuild = std::max(worstBuild, build.game / build.bare);
        worstBuildMs = std::max(worstBuildMs, build.game);
        worstColdMs = std::max(worstColdMs, cold.game);
        worstCold = std::max(worstCold, cold.game / build.game);
        worstFrame = std::max(worstFrame, frame.game / frame.bare);
    }
    std::printf("worst build / bare settle: %.3f (target %.2f); slowest build %.3f ms (limit %.0f ms)\n",
                worstBuild, kBuildTarget, worstBuildMs, kBuildLimitMs);
    std::printf("slowest cold build %.3f ms; worst cold / warm build: %.3f\n", worstColdMs, worstCold);
    std::printf("worst frame / bare frame: %.3f (target %.2f)\n", worstFrame, kFrameTarget);
}

}  // namespace

int main(int argc, char** argv) {
    char pattern[] = "/tmp/sblevelbenchXXXXXX";
    const std::string writable = mkdtemp(pattern) ? pattern : "/tmp";
    benchmark::Initialize(&argc, argv);
    prepareGame(writable);
    for (int level = 1; level <= kLevels; ++level) {
        registerLevel("BM_Build", BM_Build, level);
        registerLevel("BM_ColdBuild", BM_ColdBuild, level);
        registerLevel("BM_Frame", BM_Frame, level);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    engine::Director::getInstance()->reset();
    engine::drainAutoreleasePool();
    std::error_code ignored;
    if (writable != "/tmp") std::filesystem::remove_all(writable, ignored);
    return 0;
}
