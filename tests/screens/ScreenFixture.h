#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/GameState.h"
#include "app/SceneRegistry.h"
#include "audio/AudioManager.h"
#include "engine/Engine.h"
#include "host/Config.h"
#include "host/HostBridge.h"
#include "ui/splashLayer.h"

// A host that answers host queries from a script per code (then 1) and remembers every call.
class ScriptedHost : public host::HostBridge {
  public:
    std::string packageName() override { return "com.brightleaf.swingberry2"; }
    void openURL(const std::string& url) override { urls.push_back(url); }
    void trackEvent(const std::string&, const std::string&, const std::string&, float) override {}
    void trackScreen(const std::string&, const std::string&) override {}
    void shareME() override { ++shares; }
    int hasGS(int code) override {
        queries.push_back(code);
        std::deque<int>& queued = queryAnswers[code];
        if (queued.empty()) return lastAnswer.count(code) ? lastAnswer[code] : 1;
        lastAnswer[code] = queued.front();
        queued.pop_front();
        return lastAnswer[code];
    }
    int geneAD(int code) override {
        adRequests.push_back(code);
        return 1;
    }
    int countOf(int code) const {
        int count = 0;
        for (int asked : queries) count += asked == code;
        return count;
    }

    // Answers taken in turn; the last one answers for ever after.
    std::map<int, std::deque<int>> queryAnswers;
    std::map<int, int> lastAnswer;
    std::vector<int> queries;
    std::vector<int> adRequests;
    std::vector<std::string> urls;
    int shares = 0;
};

// Only the device language: what GameManager::isCN asks the application for.
class DeviceLanguage : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
};

// A headless window with the game's images, a writable directory in /tmp, loopback sound, a scripted host
// and stand-ins for the main menu and the puzzle scene (each a scene holding a layer of that name).
class ScreenTest : public ::testing::Test {
  protected:
    static constexpr const char* MENU = "mainMenuLayer";
    static constexpr const char* PUZZLE = "mainSceneLayer";

    void SetUp() override {
        char pattern[] = "/tmp/sbscreensXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(SWINGBERRY_RESOURCES);
        files->setSearchPaths({"ipad"});
        files->setWritablePath(dir_);
        AudioManager::setOutput(AudioOutput::Loopback);
        auto scripted = std::make_unique<ScriptedHost>();
        hostCalls = scripted.get();
        host::installHost(std::move(scripted));
        writeConfiguration();
        GameManager::sharedGameManager()->resetToLaunchState();
        GameState::sharedGameState()->reload();
        splashLayer::resetTapsForNewLaunch();
        language.setCurrentLanguage(engine::LanguageType::ENGLISH);
        app::registerScene("menu", [] { return standIn(MENU); });
        app::registerScene("level", [] { return standIn(PUZZLE); });
        openWindow(640, 960);
    }

    void TearDown() override {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setDisplayStats(false);
        engine::drainAutoreleasePool();
        host::installHost(nullptr);
        host::Config::shared().clear();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    void openWindow(int width, int height) { engine::Director::getInstance()->initHeadless(width, height); }
    engine::Size win() const { return engine::Director::getInstance()->getWinSize(); }

    // Runs the scene and lets its first frame pass; the screen is the scene's first child.
    template <class Screen>
    Screen* show(engine::Scene* scene) {
        engine::Director::getInstance()->runWithScene(scene);
        frames(1);
        return scene->getChildren().empty() ? nullptr : dynamic_cast<Screen*>(scene->getChildren()[0]);
    }

    void frames(int count) { engine::Director::getInstance()->stepFrames(count); }

    // The layer's name of the running scene (of the incoming one while a fade runs, marked "fade to").
    static std::string runningScreen() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) return "";
        std::string prefix;
        if (auto* fade = dynamic_cast<engine::TransitionFade*>(scene)) {
            scene = fade->getInScene();
            prefix = "fade to ";
        }
        const std::vector<engine::Node*>& children = scene->getChildren();
        return prefix + (children.empty() ? std::string() : children[0]->getName());
    }

    // Frames stepped until `done` holds, at most `limit`; limit + 1 when it never does.
    int framesUntil(const std::function<bool()>& done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            frames(1);
            if (done()) return frame;
        }
        return limit + 1;
    }
    // Frames from now until the fade that has begun ends on the screen named `name`.
    int fadeFramesTo(const std::string& name) {
        return framesUntil([&] { return runningScreen() == name; }, 120);
    }

    void touch(engine::TouchPhase phase, engine::Vec2 point, int id = 0) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, point);
    }
    void tap(engine::Vec2 point, int id = 0) {
        touch(engine::TouchPhase::BEGAN, point, id);
        frames(1);
        touch(engine::TouchPhase::ENDED, point, id);
        frames(1);
    }
    void backKey(bool pressed) {
        engine::Director::getInstance()->getEventDispatcher()->dispatchKey(engine::KeyCode::KEY_BACK,
                                                                           pressed);
    }

    // Where a node's middle is drawn in the window.
    static engine::Vec2 middleOnScreen(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(0.5f * size.width, 0.5f * size.height));
    }

    // Every node under `root` of type T, in tree order.
    template <class T>
    static std::vector<T*> find(engine::Node* root) {
        std::vector<T*> found;
        for (engine::Node* child : root->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
            for (T* below : find<T>(child)) found.push_back(below);
        }
        return found;
    }
    static engine::Label* labelWithText(engine::Node* root, const std::string& text) {
        for (engine::Label* label : find<engine::Label>(root)) {
            if (label->getString() == text) return label;
        }
        return nullptr;
    }
    static bool showsImage(const engine::Sprite* sprite, const std::string& file) {
        return sprite && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
    }

    DeviceLanguage language;
    ScriptedHost* hostCalls = nullptr;

  private:
    static engine::Scene* standIn(const char* layerName) {
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* layer = engine::Layer::create();
        layer->setName(layerName);
        scene->addChild(layer);
        return scene;
    }

    void writeConfiguration() {
        std::string path = dir_ + "/deploy.conf";
        std::ofstream(path) << "url_privacy = https://example.com/privacy\n"
                               "url_privacy_cn = https://example.com/privacy-cn\n"
                               "url_user_agreement_cn = https://example.com/agreement-cn\n"
                               "url_home = https://example.com/\n"
                               "url_home_cn = https://example.com/cn\n";
        host::Config::shared().load(path);
    }

    std::string dir_;
};
