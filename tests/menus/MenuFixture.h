#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../app/TempDir.h"
#include "app/GameManager.h"
#include "app/GameState.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "host/DesktopAnswers.h"
#include "host/DesktopHost.h"
#include "host/HostBridge.h"

// A headless 640 x 960 window over the game's images, the headless desktop host, a progress file and a
// trace in a fresh directory, sound mixed on the loopback device.
class MenuScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(SWINGBERRY_RESOURCES);
        files->setSearchPaths({"ipad"});
        files->setWritablePath(dir_.path());
        AudioManager::setOutput(AudioOutput::Loopback);
        GameManager::sharedGameManager()->resetToLaunchState();
        // A first launch: no progress yet.
        std::remove(dir_.file("profiledata").c_str());
        GameState::sharedGameState()->reload();
        host::DesktopAnswers::shared().clear();
        host::useDesktopHost(true);
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        ASSERT_TRUE(director->initHeadless(640, 960));
        ASSERT_TRUE(engine::Trace::getInstance()->open(dir_.file("trace.jsonl")));
    }

    void TearDown() override {
        engine::Trace::getInstance()->close();
        engine::Director::getInstance()->reset();
        engine::drainAutoreleasePool();
        AudioManager::stopBgm();
        host::installHost(nullptr);
        host::DesktopAnswers::shared().clear();
        GameManager::setClock(nullptr);
    }

    // Runs the screen's scene and its first frame; the screen's layer, or null.
    template <class Screen>
    Screen* open(engine::Scene* scene) {
        engine::Director* director = engine::Director::getInstance();
        director->runWithScene(scene);
        director->stepFrame();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<Screen*>(scene->getChildren().front());
    }

    void answer(const std::string& answers) {
        dir_.write("answers.txt", answers);
        ASSERT_TRUE(host::loadDesktopAnswers(dir_.file("answers.txt")));
    }

    // The progress as a new launch would read it from the file.
    static GameState* reloaded() {
        GameState::sharedGameState()->reload();
        return GameState::sharedGameState();
    }

    static void frames(int count) { engine::Director::getInstance()->stepFrames(count); }

    // A finger down and up on the middle of `node`, where it is drawn.
    static void tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at =
            node->convertToWorldSpace(engine::Vec2(0.5f * size.width, 0.5f * size.height));
        engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchTouch(engine::TouchPhase::BEGAN, 0, at);
        dispatcher->dispatchTouch(engine::TouchPhase::ENDED, 0, at);
    }

    static void releaseBack() {
        engine::Director::getInstance()->getEventDispatcher()->dispatchKey(engine::KeyCode::KEY_BACK, false);
    }

    // Lines of the trace with this event and, when given, this text.
    std::vector<std::string> traced(const std::string& event, const std::string& part = "") const {
        std::ifstream in(dir_.file("trace.jsonl"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"event\":\"" + event + "\"") == std::string::npos) continue;
            if (line.find(part) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    TempDir dir_;
};
