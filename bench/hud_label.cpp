// The HUD's score line changing text, as it does four times a second: rasterised whole each time, beside
// drawn from glyphs rasterised once. Each update also builds the label's draw commands. Then the line as
// a frame of play sees it: drawn every frame, its text changed every 15th.
#include <benchmark/benchmark.h>

#include <string>

#include "app/ResourceRoot.h"
#include "engine/Engine.h"
#include "engine/Platform.h"

using namespace engine;

namespace {

constexpr float kFontSize = 24;

std::string fontPath() {
    return app::findResourceRoot("", nullptr, executableDirectory()).root + "/ipad/fonts/minijianhupo.ttf";
}

void scoreUpdates(benchmark::State& state, bool glyphs) {
    Director* director = Director::getInstance();
    director->initHeadless(640, 960);
    RefPtr<Label> label(Label::createWithTTF("BEST:0 LEVEL:7 SCORE:1000", fontPath(), kFontSize));
    if (glyphs) label->useGlyphCache("0123456789");
    Renderer renderer;
    int score = 999;
    for (auto _ : state) {
        label->setString("BEST:0 LEVEL:7 SCORE:" + std::to_string(score));
        renderer.clear();
        label->draw(&renderer, AffineTransform::IDENTITY);
        score = score > 0 ? score - 1 : 999;
    }
    label = nullptr;
    director->reset();
}

// Frames at 60 a second with the score refreshed four times a second.
void BM_ScoreLineFrames(benchmark::State& state) {
    constexpr int kFramesPerRefresh = 15;
    Director* director = Director::getInstance();
    director->initHeadless(640, 960);
    RefPtr<Label> label(Label::createWithTTF("BEST:0 LEVEL:7 SCORE:1000", fontPath(), kFontSize));
    label->useGlyphCache("0123456789");
    Renderer renderer;
    int score = 999;
    int frame = 0;
    for (auto _ : state) {
        if (++frame == kFramesPerRefresh) {
            frame = 0;
            label->setString("BEST:0 LEVEL:7 SCORE:" + std::to_string(score));
            score = score > 0 ? score - 1 : 999;
        }
        renderer.clear();
        label->draw(&renderer, AffineTransform::IDENTITY);
    }
    label = nullptr;
    director->reset();
}

void BM_ScoreLineRasterisedWhole(benchmark::State& state) {
    scoreUpdates(state, false);
}

void BM_ScoreLineFromGlyphs(benchmark::State& state) {
    scoreUpdates(state, true);
}

}  // namespace

BENCHMARK(BM_ScoreLineRasterisedWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScoreLineFromGlyphs)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScoreLineFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
