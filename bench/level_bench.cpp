// Every level built through the puzzle scene's builder and played as whole headless Director frames (input,
// actions, scheduler, HUD, particles, draw list; no rasterising), each beside the Box2D steps taken in it.
// Builds are timed with the images, sheets and fonts already loaded, beside their 360 settling steps run
// again bare, and from empty texture and sprite frame caches. Frames are timed twice: the level left alone
// from its first frame, and the level played by its solution (tests/solutions), whose ropes are cut and
// whose bodies move. The bare time of a frame is the time spent inside b2World::Step during that frame
// (the link wraps the call), so it is exactly the steps the game took, on its own world, in its own state;
// the cost of the wrapper's clock reads, measured on an empty call, is taken off the frame and the steps.
// Prints, per level, the medians, their ratios and the worst.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/FrameHooks.h"
#include "app/GameApplication.h"
#include "app/GameManager.h"
#include "app/InputScript.h"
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

using Clock = std::chrono::steady_clock;

// Seconds this thread has spent inside b2World::Step, and the calls it made.
thread_local double secondsInSteps = 0;
thread_local long stepCalls = 0;

double secondsSince(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The timing around one call, as the wrapper below does it.
template <typename Call>
void timedCall(Call call) {
    const Clock::time_point start = Clock::now();
    call();
    secondsInSteps += secondsSince(start);
    ++stepCalls;
}

}  // namespace

// b2World::Step(float, int, int) as the linker's --wrap names it: every call the game makes comes here.
extern "C" void __real__ZN7b2World4StepEfii(b2World* world, float dt, int velocity, int position);
extern "C" void __wrap__ZN7b2World4StepEfii(b2World* world, float dt, int velocity, int position) {
    timedCall([&] { __real__ZN7b2World4StepEfii(world, dt, velocity, position); });
}

namespace {

// What the wrapper's own clock reads add per call, measured on an empty call: to the frame around it
// (`frame`) and to the bare time inside it (`bare`). Both are taken off, so that a frame and its steps are
// compared without the instrumentation, which would otherwise count about 40 ns a step in the frame only.
struct WrapperCost {
    double frame = 0;
    double bare = 0;
};

void emptyCall() {}

WrapperCost measureWrapperCost() {
    constexpr int kCalls = 200000;
    constexpr int kRounds = 7;
    void (*volatile call)() = emptyCall;
    std::vector<double> frames, bares;
    for (int round = 0; round < kRounds; ++round) {
        const double inside = secondsInSteps;
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kCalls; ++i) timedCall(call);
        frames.push_back(secondsSince(start) / kCalls);
        bares.push_back((secondsInSteps - inside) / kCalls);
    }
    std::sort(frames.begin(), frames.end());
    std::sort(bares.begin(), bares.end());
    return {frames[kRounds / 2], bares[kRounds / 2]};
}

WrapperCost& wrapperCost() {
    static WrapperCost cost;
    return cost;
}

// Seconds of frames and of the steps inside them, the wrapper's cost taken off both.
struct StepTally {
    double frameSeconds = 0;
    double bareSeconds = 0;

    // Times `run`, which steps the world through the wrapper.
    template <typename Run>
    void time(Run run) {
        const double inside = secondsInSteps;
        const long calls = stepCalls;
        const Clock::time_point start = Clock::now();
        run();
        const double frame = secondsSince(start);
        const double wrapped = double(stepCalls - calls);
        frameSeconds += frame - wrapped * wrapperCost().frame;
        bareSeconds += secondsInSteps - inside - wrapped * wrapperCost().bare;
    }
};

constexpr int kLevels = 48;
constexpr double kBuildTarget = 1.5;
constexpr double kBuildLimitMs = 20.0;
constexpr double kFrameTarget = 1.15;

engine::Scene* buildLevel(int level) {
    GameManager::sharedGameManager()->currentLevel = level;
    return mainSceneLayer::scene2();
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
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
        settling::settleAtOnce(*findPuzzleLayer(scene)->world);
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

// Leaves the running level for an empty scene, so that the next one starts alone.
void leaveLevel() {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    engine::Director::getInstance()->stepFrame();
    engine::drainAutoreleasePool();
}

// Runs the frame in which `scene` takes over (drawn, not yet updated: its first update is the next frame's).
void enter(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene);
    engine::Director::getInstance()->stepFrame();
}

// One whole Director frame of the level left alone (from its first frame on, as a player who does nothing
// sees it: most bodies soon sleep; a level that fails by itself is rebuilt in the failing frame).
void BM_Frame(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    GameManager::sharedGameManager()->resetToLaunchState();
    enter(buildLevel(static_cast<int>(state.range(0))));
    StepTally tally;
    for (auto _ : state) {
        const double before = tally.frameSeconds;
        tally.time([director] { director->stepFrame(); });
        state.SetIterationTime(tally.frameSeconds - before);
        // Untimed, as the device would on its own thread: played sounds end as in the game.
        AudioManager::mixOneFrame();
    }
    reportBare(state, tally.bareSeconds * 1000);
    leaveLevel();
}

// Frames a play-through may go on past the frame its solution names, as the solution tests allow.
constexpr long kPassMargin = 60;

struct Solution {
    std::vector<app::InputEvent> events;
    long frames = 0;  // the frame it says it passes at, or its last input's
};

std::map<int, Solution>& solutions() {
    static std::map<int, Solution> byLevel;
    return byLevel;
}

// The solutions the tests play, from the source tree beside the resources.
void loadSolutions(const std::string& resourceRoot) {
    const std::filesystem::path folder =
        std::filesystem::path(resourceRoot).parent_path() / "tests/solutions";
    for (int level = 1; level <= kLevels; ++level) {
        char name[32];
        std::snprintf(name, sizeof name, "level%02d.txt", level);
        const std::string path = (folder / name).string();
        std::string text;
        if (!engine::FileUtils::getInstance()->getContents(path, &text)) continue;
        app::InputScriptResult script = app::parseInputScript(text, path);
        if (!script.ok || script.events.empty()) continue;
        Solution& solution = solutions()[level];
        const long declared = app::declaredPassFrame(text);
        solution.frames = declared >= 0 ? declared : script.events.back().frame;
        solution.events = std::move(script.events);
    }
}

// The level played by its solution, from its first frame to the one that passes it: every frame timed,
// beside the steps taken in it. Each iteration is one play-through on a level built afresh.
void BM_Play(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    auto found = solutions().find(level);
    if (found == solutions().end()) {
        state.SkipWithError("no solution");
        return;
    }
    const Solution& solution = found->second;
    engine::Director* director = engine::Director::getInstance();
    StepTally tally;
    double frames = 0, passes = 0;
    for (auto _ : state) {
        GameManager::sharedGameManager()->resetToLaunchState();
        engine::RefPtr<engine::Scene> scene(buildLevel(level));
        mainSceneLayer* layer = findPuzzleLayer(scene.get());
        app::playInputFromNextFrame(solution.events);
        enter(scene.get());
        const double before = tally.frameSeconds;
        for (long frame = 0;
             frame <= solution.frames + kPassMargin && layer->outcome == mainSceneLayer::Outcome::Playing;
             ++frame) {
            tally.time([director] { director->stepFrame(); });
            AudioManager::mixOneFrame();
            ++frames;
        }
        if (layer->outcome == mainSceneLayer::Outcome::Passed) ++passes;
        state.SetIterationTime(tally.frameSeconds - before);
        leaveLevel();
    }
    reportBare(state, tally.bareSeconds * 1000);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["passed"] = benchmark::Counter(passes, benchmark::Counter::kAvgIterations);
}

// Keeps the medians of each benchmark's time and counters, by name and level.
class MedianReporter : public benchmark::ConsoleReporter {
  public:
    struct Medians {
        double game = 0;
        double bare = 0;
        double frames = 0;
        double passed = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            Medians& m = medians[run.run_name.function_name + "/" + run.run_name.args];
            m.game = run.GetAdjustedRealTime();
            m.bare = counter(run, "bare");
            m.frames = counter(run, "frames");
            m.passed = counter(run, "passed");
        }
        ConsoleReporter::ReportRuns(runs);
    }
    Medians of(const char* name, int level) const {
        auto found = medians.find(std::string(name) + "/" + std::to_string(level));
        return found == medians.end() ? Medians() : found->second;
    }

  private:
    static double counter(const Run& run, const char* name) {
        auto found = run.counters.find(name);
        return found == run.counters.end() ? 0 : found->second.value;
    }
    std::map<std::string, Medians> medians;
};

// A benchmark's own minimum time and repetitions would win over the command line's, so they are set only
// where the command line leaves them out.
struct RunLength {
    bool ownMinTime = true;
    bool ownRepetitions = true;
};

RunLength runLengthLeftToUs(int argc, char** argv) {
    RunLength length;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--benchmark_min_time", 0) == 0) length.ownMinTime = false;
        if (argument.rfind("--benchmark_repetitions", 0) == 0) length.ownRepetitions = false;
    }
    return length;
}

void registerLevel(const char* name, void (*run)(benchmark::State&), int level, RunLength length) {
    benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark(name, run)
                                                    ->Arg(level)
                                                    ->Unit(benchmark::kMillisecond)
                                                    ->UseManualTime()
                                                    ->ReportAggregatesOnly(true);
    if (length.ownMinTime) benchmark->MinTime(0.05);
    if (length.ownRepetitions) benchmark->Repetitions(5);
}

void prepareGame(const std::string& writable) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string root = app::findResourceRoot("", nullptr, engine::executableDirectory()).root;
    files->setPackageRoot(root);
    files->setSearchPaths({"ipad"});
    files->setWritablePath(writable);
    AudioManager::setOutput(AudioOutput::Loopback);
    GameApplication::introduceToEngine();
    engine::Director::getInstance()->initHeadless(640, 960);
    host::useDesktopHost(true);
    GameManager::sharedGameManager()->resetToLaunchState();
    // Solutions reach the game as the --script option feeds them: before each frame's input dispatch.
    static app::FrameHooks hooks({}, {}, -1);
    hooks.install();
    loadSolutions(root);
    // Every image, sheet and font a level uses, loaded once.
    for (int level = 1; level <= kLevels; ++level) {
        buildLevel(level);
        engine::drainAutoreleasePool();
    }
}

// A ratio, or 0 when either side was not measured.
double ratio(double game, double bare) {
    return game > 0 && bare > 0 ? game / bare : 0;
}

void printRatios(const MedianReporter& reporter) {
    double worstBuild = 0, worstBuildMs = 0, worstFrame = 0, worstColdMs = 0, worstCold = 0, worstPlay = 0;
    int unpassed = 0;
    std::printf(
        "\nlevel  build ms  bare ms  build/bare  cold ms  cold/warm | alone: frame us  bare us  frame/bare | "
        "played: frames  frame us  bare us  frame/bare  passed\n");
    for (int level = 1; level <= kLevels; ++level) {
        const MedianReporter::Medians build = reporter.of("BM_Build", level);
        const MedianReporter::Medians cold = reporter.of("BM_ColdBuild", level);
        const MedianReporter::Medians frame = reporter.of("BM_Frame", level);
        const MedianReporter::Medians play = reporter.of("BM_Play", level);
        if (build.game <= 0 && frame.game <= 0 && play.game <= 0) continue;
        const double frames = std::max(play.frames, 1.0);
        std::printf(
            "%5d  %8.3f  %7.3f  %10.3f  %7.2f  %9.2f | %15.2f  %7.2f  %10.3f | %14.0f  %8.2f  %7.2f  %10.3f  "
            "%6.2f\n",
            level, build.game, build.bare, ratio(build.game, build.bare), cold.game,
            ratio(cold.game, build.game), frame.game * 1000, frame.bare * 1000, ratio(frame.game, frame.bare),
            play.frames, play.game * 1000 / frames, play.bare * 1000 / frames, ratio(play.game, play.bare),
            play.passed);
        worstBuild = std::max(worstBuild, ratio(build.game, build.bare));
        worstBuildMs = std::max(worstBuildMs, build.game);
        worstColdMs = std::max(worstColdMs, cold.game);
        worstCold = std::max(worstCold, ratio(cold.game, build.game));
        worstFrame = std::max(worstFrame, ratio(frame.game, frame.bare));
        worstPlay = std::max(worstPlay, ratio(play.game, play.bare));
        if (play.frames > 0 && play.passed < 1) ++unpassed;
    }
    std::printf("worst build / bare settle: %.3f (target %.2f); slowest build %.3f ms (limit %.0f ms)\n",
                worstBuild, kBuildTarget, worstBuildMs, kBuildLimitMs);
    std::printf("slowest cold build %.3f ms; worst cold / warm build: %.3f\n", worstColdMs, worstCold);
    std::printf("worst frame / bare frame: left alone %.3f, played %.3f (target %.2f)\n", worstFrame,
                worstPlay, kFrameTarget);
    if (unpassed > 0) std::printf("%d solutions did not pass every play-through\n", unpassed);
}

}  // namespace

int main(int argc, char** argv) {
    char pattern[] = "/tmp/sblevelbenchXXXXXX";
    const std::string writable = mkdtemp(pattern) ? pattern : "/tmp";
    const RunLength length = runLengthLeftToUs(argc, argv);
    benchmark::Initialize(&argc, argv);
    wrapperCost() = measureWrapperCost();
    std::printf("wrapper's cost per step: %.1f ns in the frame, %.1f ns of it inside the bare time\n",
                wrapperCost().frame * 1e9, wrapperCost().bare * 1e9);
    prepareGame(writable);
    for (int level = 1; level <= kLevels; ++level) {
        registerLevel("BM_Build", BM_Build, level, length);
        registerLevel("BM_ColdBuild", BM_ColdBuild, level, length);
        registerLevel("BM_Frame", BM_Frame, level, length);
        registerLevel("BM_Play", BM_Play, level, length);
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
