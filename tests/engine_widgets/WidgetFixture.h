#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "support/FramePixels.h"
#include "support/GameResources.h"
#include "support/HeadlessEngine.h"

// A headless director on a fresh scene, a temp directory for fixture files, and frame captures read back as
// pixels.
class WidgetFixture : public HeadlessEngine {
  protected:
    void SetUp() override {
        HeadlessEngine::SetUp();
        startDirector(640, 960);
    }

    void startDirector(int width, int height) {
        director()->reset();
        openWindow(width, height);
        scene_ = engine::Scene::create();
        director()->runWithScene(scene_);
        director()->stepFrame();
    }

    std::string file(const std::string& name) const { return dir().file(name); }

    void write(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(dir().write(name, text));
    }

    // A solid-colour PNG; returns its full path.
    std::string writePng(const std::string& name, int width, int height, SDL_Color color) const {
        ::writePng(file(name), width, height, color, color);
        return file(name);
    }

    // Draws the running scene and reads it back (RGBA32, frame pixels, origin top-left).
    Pixels capture() {
        Pixels pixels = captureFrame(file("frame.png"));
        EXPECT_NE(pixels, nullptr);
        return pixels;
    }

    static bool isBright(SDL_Color c) { return c.r + c.g + c.b > 3 * 128; }

    // A black, opaque backdrop so that drawn pixels stand out.
    void addBlackBackdrop() {
        scene_->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)), -100);
    }

    static std::string fontPath() {
        std::string game = gameResources() + "/ipad/fonts/minijianhupo.ttf";
        if (std::filesystem::exists(game)) return game;
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }

    using HeadlessEngine::touch;
    static void touch(engine::TouchPhase phase, float x, float y, int id = 0) {
        touch(phase, engine::Vec2(x, y), id);
    }

    engine::Scene* scene_ = nullptr;
};
