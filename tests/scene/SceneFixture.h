#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/GameState.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"
#include "scene/SceneNeighbours.h"
#include "scene/mainSceneLayer.h"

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
class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/sbsceneXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(SWINGBERRY_RESOURCES);
        files->setSearchPaths({"ipad"});
        files->setWritablePath(dir_);
        AudioManager::setOutput(AudioOutput::Loopback);
        GameManager::sharedGameManager()->resetToLaunchState();
        GameManager::sharedGameManager()->currentLevel = 1;
        GameState::sharedGameState()->reload();
        openWindow(640, 960);
        engine::Trace::getInstance()->open(dir_ + "/trace.jsonl");
    }

    void TearDown() override {
        engine::Trace::getInstance()->close();
        engine::Director::getInstance()->reset();
        engine::drainAutoreleasePool();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    void openWindow(int width, int height) {
        width_ = width;
        height_ = height;
        engine::Director::getInstance()->initHeadless(width, height);
    }

    // Ends the running scene, as a new launch of the level would find things, and starts a new trace.
    void restart() {
        engine::Director* director = engine::Director::getInstance();
        if (!director->getRunningScene()) return;
        director->reset();
        engine::drainAutoreleasePool();
        director->initHeadless(width_, height_);
        engine::Trace::getInstance()->close();
        engine::Trace::getInstance()->open(dir_ + "/trace.jsonl");
    }

    // Builds the level with the script and shows it as the running scene, with the HUD when asked.
    ScriptedLevel* play(std::function<void(ScriptedLevel&)> script, bool withHud = false) {
        restart();
        auto* layer = engine::makeAutoreleased<ScriptedLevel>(std::move(script));
        layer->initEx();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer, 5);
        if (withHud) neighbours::attachHud(scene, layer);
        engine::Director::getInstance()->runWithScene(scene);
        return layer;
    }

    void frames(int count) { engine::Director::getInstance()->stepFrames(count); }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    void touch(engine::TouchPhase phase, int id, engine::Vec2 windowPoint) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, windowPoint);
    }
    // A finger that goes down at `from`, moves to `to` in `steps` frames and lifts there.
    void swipe(engine::Vec2 from, engine::Vec2 to, int steps = 6, int id = 0) {
        touch(engine::TouchPhase::BEGAN, id, from);
        for (int i = 1; i <= steps; ++i) {
            touch(engine::TouchPhase::MOVED, id, from + (to - from) * (static_cast<float>(i) / steps));
            frames(1);
        }
        touch(engine::TouchPhase::ENDED, id, to);
    }

    static std::vector<Box2DSprite*> spritesOfKind(mainSceneLayer* layer, int kind) {
        std::vector<Box2DSprite*> found;
        for (b2Body* body = layer->world->GetBodyList(); body; body = body->GetNext()) {
            Box2DSprite* sprite = Box2DSprite::fromBody(body);
            if (sprite && sprite->kind() == kind) found.push_back(sprite);
        }
        return found;
    }

    // The segments of the rope whose last segment is `last`, from the rope point down.
    static std::vector<Box2DSprite*> ropeOf(Box2DSprite* last) {
        std::vector<Box2DSprite*> segments;
        for (Box2DSprite* s = last; s; s = s->prevSegment) segments.insert(segments.begin(), s);
        return segments;
    }

    // Lines of the trace with this event.
    std::vector<std::string> traced(const std::string& event) const {
        std::ifstream in(dir_ + "/trace.jsonl");
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            if (line.find("\"event\":\"" + event + "\"") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    const std::string& dir() const { return dir_; }

  private:
    std::string dir_;
    int width_ = 640;
    int height_ = 960;
};

// The layer's point for a fraction of a 640 x 960 window.
inline engine::Vec2 at(float x, float y) {
    return engine::Vec2(x, y);
}
