#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "engine/Engine.h"

namespace enginetest {

// A headless 640 x 960 frame (the design resolution, one pixel per unit) and a temp directory that is
// the package root, for images the tests write themselves.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        char base[] = "/tmp/sbengineXXXXXX";
        ASSERT_NE(mkdtemp(base), nullptr);
        dir_ = base;
        engine::FileUtils::getInstance()->setPackageRoot(dir_);
        engine::FileUtils::getInstance()->setSearchPaths({""});
        ASSERT_TRUE(director()->initHeadless(640, 960));
    }

    void TearDown() override {
        director()->reset();
        engine::Trace::getInstance()->close();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    // A w x h PNG: left half `left`, right half `right` (one colour when they are equal).
    std::string writeImage(const std::string& name, int w, int h, SDL_Color left, SDL_Color right) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
        SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
        std::string path = dir_ + "/" + name;
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        return name;
    }

    std::string writeImage(const std::string& name, int w, int h, SDL_Color color) {
        return writeImage(name, w, h, color, color);
    }

    void writeText(const std::string& name, const std::string& text) {
        FILE* file = std::fopen((dir_ + "/" + name).c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }

    // A scene that runs now.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        return scene;
    }

    // Draws the running scene and keeps its pixels for pixel().
    void capture() {
        std::string path = dir_ + "/frame.png";
        ASSERT_TRUE(director()->captureFrame(path));
        if (frame_) SDL_FreeSurface(frame_);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr);
        frame_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }

    // The captured colour at a point in design units (origin bottom-left).
    SDL_Color pixel(float x, float y) const {
        engine::Size frame = director()->getFrameSize();
        engine::Size win = director()->getWinSize();
        int px = int(x * frame.width / win.width);
        int py = int(frame.height - y * frame.height / win.height);
        if (!frame_ || px < 0 || py < 0 || px >= frame_->w || py >= frame_->h) return SDL_Color{0, 0, 0, 0};
        const Uint8* row = static_cast<const Uint8*>(frame_->pixels) + py * frame_->pitch;
        const Uint8* p = row + px * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }

    ~EngineFixture() override {
        if (frame_) SDL_FreeSurface(frame_);
    }

    std::string dir_;
    SDL_Surface* frame_ = nullptr;
};

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};

inline bool near(SDL_Color a, SDL_Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace enginetest
