#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"

// A headless director on a fresh scene, a temp directory for fixture files, and frame captures read back as
// pixels.
class WidgetFixture : public ::testing::Test {
  protected:
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using Pixels = std::unique_ptr<SDL_Surface, SurfaceFree>;

    void SetUp() override { startDirector(640, 960); }

    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::drainAutoreleasePool();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    void startDirector(int width, int height) {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        ASSERT_TRUE(director->initHeadless(width, height));
        if (dir_.empty()) {
            char pattern[] = "/tmp/sbwidgetsXXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            dir_ = pattern;
        }
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
        director->stepFrame();
    }

    std::string file(const std::string& name) const { return dir_ + "/" + name; }

    void write(const std::string& name, const std::string& text) const {
        FILE* out = std::fopen(file(name).c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }

    // A solid-colour PNG; returns its full path.
    std::string writePng(const std::string& name, int width, int height, SDL_Color color) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
        IMG_SavePNG(surface, file(name).c_str());
        SDL_FreeSurface(surface);
        return file(name);
    }

    static void step(int frames = 1) { engine::Director::getInstance()->stepFrames(frames); }

    // Draws the running scene and reads it back (RGBA32, frame pixels, origin top-left).
    Pixels capture() {
        std::string path = file("frame.png");
        EXPECT_TRUE(engine::Director::getInstance()->captureFrame(path));
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return nullptr;
        Pixels pixels(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
        return pixels;
    }

    static SDL_Color pixelAt(SDL_Surface* frame, int x, int y) {
        const uint8_t* p = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }

    // The pixel under a design-unit point of the window.
    static SDL_Color designPixel(SDL_Surface* frame, float x, float y) {
        engine::AffineTransform toPixels =
            engine::Director::getInstance()->getOpenGLView()->getDesignToPixels();
        engine::Vec2 p = toPixels.apply(engine::Vec2(x, y));
        return pixelAt(frame, static_cast<int>(p.x), static_cast<int>(p.y));
    }

    static bool isBright(SDL_Color c) { return c.r + c.g + c.b > 3 * 128; }

    // A black, opaque backdrop so that drawn pixels stand out.
    void addBlackBackdrop() {
        scene_->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)), -100);
    }

    static std::string fontPath() {
        std::string game = std::string(SWINGBERRY_RESOURCES) + "/ipad/fonts/minijianhupo.ttf";
        if (std::filesystem::exists(game)) return game;
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }

    static void touch(engine::TouchPhase phase, float x, float y, int id = 0) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, engine::Vec2(x, y));
    }

    engine::Scene* scene_ = nullptr;
    std::string dir_;
};
