#pragma once

#include <functional>
#include <vector>

#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"
#include "scene/SceneNeighbours.h"
#include "scene/mainSceneLayer.h"
#include "support/HeadlessGame.h"

// A level layer whose script is given by the test.
class ScriptedLevel : public mainSceneLayer {
  public:
    explicit ScriptedLevel(std::function<void(ScriptedLevel&)> script) : script_(std::move(script)) {}
    void createLevel() override {
        if (script_) script_(*this);
    }

  private:
    std::function<void(ScriptedLevel&)> script_;
};

// A headless 640-wide window, the game's images, a writable directory in /tmp, no sound card, and a trace
// file that the test can read back.
class SceneTest : public HeadlessGame {
  protected:
    void SetUp() override {
        HeadlessGame::SetUp();
        GameManager::sharedGameManager()->currentLevel = 1;
    }

    void openWindow(int width, int height) {
        width_ = width;
        height_ = height;
        HeadlessGame::openWindow(width, height);
    }

    // Ends the running scene, as a new launch of the level would find things, and starts a new trace.
    void restart() {
        if (!director()->getRunningScene()) return;
        director()->reset();
        engine::drainAutoreleasePool();
        HeadlessGame::openWindow(width_, height_);
        restartTrace();
    }

    // Builds the level with the script and shows it as the running scene, with the HUD when asked.
    ScriptedLevel* play(std::function<void(ScriptedLevel&)> script, bool withHud = false) {
        restart();
        auto* layer = engine::makeAutoreleased<ScriptedLevel>(std::move(script));
        layer->initEx();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer, 5);
        if (withHud) neighbours::attachHud(scene, layer);
        director()->runWithScene(scene);
        return layer;
    }

    static std::vector<Box2DSprite*> spritesOfKind(mainSceneLayer* layer, int kind) {
        std::vector<Box2DSprite*> found;
        forEachBodySprite(*layer->world, [&](b2Body&, Box2DSprite& sprite) {
            if (sprite.kind() == kind) found.push_back(&sprite);
        });
        return found;
    }

    // The segments of the rope whose last segment is `last`, from the rope point down.
    static std::vector<Box2DSprite*> ropeOf(Box2DSprite* last) {
        std::vector<Box2DSprite*> segments;
        for (Box2DSprite* s = last; s; s = s->prevSegment) segments.insert(segments.begin(), s);
        return segments;
    }

  private:
    int width_ = 640;
    int height_ = 960;
};

// The layer's point for a fraction of a 640 x 960 window.
inline engine::Vec2 at(float x, float y) {
    return engine::Vec2(x, y);
}
