#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "../app/TempDir.h"
#include "app/GameManager.h"
#include "app/GameState.h"
#include "app/SceneRegistry.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "host/DesktopAnswers.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

// A headless 640 x 960 window with the game's images and fonts, the progress file and the trace in a
// temporary directory, no sound card, and the desktop host answering from a file the test writes.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(SWINGBERRY_RESOURCES);
        files->setSearchPaths({"ipad"});
        files->setWritablePath(dir_.path());
        AudioManager::setOutput(AudioOutput::Loopback);
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->initHeadless(640, 960);
        ASSERT_TRUE(engine::Trace::getInstance()->open(dir_.file("trace.jsonl")));
        host::DesktopAnswers::shared().clear();
        host::useDesktopHost(true);
        GameManager::sharedGameManager()->resetToLaunchState();
        GameState::sharedGameState()->reload();
        standInScreen("menu", "mainMenuLayer");
        standInScreen("chapters", "chapterLayer");
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::drainAutoreleasePool();
        engine::Trace::getInstance()->close();
        host::installHost(nullptr);
        host::DesktopAnswers::shared().clear();
        GameManager::sharedGameManager()->resetToLaunchState();
    }

    // The host's answers, in the desktop host's key = value form ("geneAD.8 = 1").
    void answer(const std::string& answers) {
        dir_.write("answers.txt", answers);
        ASSERT_TRUE(host::loadDesktopAnswers(dir_.file("answers.txt")));
    }

    // The screens the tested ones lead to live elsewhere: an empty layer of the right name stands in.
    static void standInScreen(const std::string& screen, const std::string& layerName) {
        app::registerScene(screen, [layerName] {
            engine::Scene* scene = engine::Scene::create();
            engine::Layer* layer = engine::Layer::create();
            layer->setName(layerName);
            scene->addChild(layer);
            return scene;
        });
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static void frames(int count) { director()->stepFrames(count); }
    static void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    static void show(engine::Scene* scene) {
        director()->runWithScene(scene);
        frames(1);
    }

    // The running scene's child of this name (a fade counts as the scene it leads to only once it is done).
    template <class T = engine::Node>
    static T* runningLayer(const std::string& name) {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren()) {
            if (child->getName() == name) return dynamic_cast<T*>(child);
        }
        return nullptr;
    }

    static void touch(engine::TouchPhase phase, engine::Vec2 at, int id = 0) {
        director()->getEventDispatcher()->dispatchTouch(phase, id, at);
    }
    static void tap(engine::Vec2 at) {
        touch(engine::TouchPhase::BEGAN, at);
        touch(engine::TouchPhase::ENDED, at);
    }
    // Where a node's centre is drawn, in window units.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(0.5f * size.width, 0.5f * size.height));
    }

    // The traced events of this kind, one JSON line each.
    std::vector<std::string> traced(const std::string& event) {
        std::ifstream in(dir_.file("trace.jsonl"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"event\":\"" + event + "\"") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }
    int tracedCount(const std::string& event, const std::string& part) {
        int found = 0;
        for (const std::string& line : traced(event)) found += line.find(part) != std::string::npos;
        return found;
    }

    TempDir dir_;
};
