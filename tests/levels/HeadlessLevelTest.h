#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/GameManager.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"

// A headless window of the game's width and a chosen height, the game's own images and fonts, a writable
// directory in /tmp and no sound card.
class HeadlessLevelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/sblevelsXXXXXX";
        if (mkdtemp(pattern)) writable_ = pattern;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(SWINGBERRY_RESOURCES);
        files->setSearchPaths({"ipad"});
        files->setWritablePath(writable_);
        AudioManager::setOutput(AudioOutput::Loopback);
        GameManager::sharedGameManager()->resetToLaunchState();
        openWindow(960);
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::drainAutoreleasePool();
        std::error_code ignored;
        std::filesystem::remove_all(writable_, ignored);
    }

    void openWindow(int height) { engine::Director::getInstance()->initHeadless(640, height); }

  private:
    std::string writable_;
};
