#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "support/FramePixels.h"
#include "support/HeadlessEngine.h"

namespace enginetest {

// A headless 640 x 960 frame (the design resolution, one pixel per unit) and a temp directory that is
// the package root, for images the tests write themselves.
class EngineFixture : public HeadlessEngine {
  protected:
    Files files() const override { return {dir().path(), {""}, dir().path()}; }

    // A w x h PNG: left half `left`, right half `right` (one colour when they are equal).
    std::string writeImage(const std::string& name, int w, int h, SDL_Color left, SDL_Color right) {
        EXPECT_TRUE(writePng(dir().file(name), w, h, left, right));
        return name;
    }

    std::string writeImage(const std::string& name, int w, int h, SDL_Color color) {
        return writeImage(name, w, h, color, color);
    }

    void writeText(const std::string& name, const std::string& text) { ASSERT_TRUE(dir().write(name, text)); }

    // A scene that runs now.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        return scene;
    }

    // Draws the running scene and keeps its pixels for pixel().
    void capture() {
        frame_ = captureFrame(dir().file("frame.png"));
        ASSERT_NE(frame_, nullptr);
    }

    // The captured colour at a point in design units (origin bottom-left).
    SDL_Color pixel(float x, float y) const { return designPixel(frame_.get(), x, y); }

    Pixels frame_;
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
