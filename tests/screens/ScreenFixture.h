#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "app/SceneRegistry.h"
#include "host/Config.h"
#include "support/HeadlessGame.h"
#include "ui/splashLayer.h"

// A headless window with the game's images, a writable directory in /tmp, loopback sound, a recording host
// and stand-ins for the main menu and the puzzle scene (each a scene holding a layer of that name).
class ScreenTest : public HeadlessGame {
  protected:
    static constexpr const char* MENU = "mainMenuLayer";
    static constexpr const char* PUZZLE = "mainSceneLayer";

    ScreenTest() : HeadlessGame(GameHost::Recording) {}

    void SetUp() override {
        HeadlessGame::SetUp();
        writeConfiguration();
        splashLayer::resetTapsForNewLaunch();
        language.setCurrentLanguage(engine::LanguageType::ENGLISH);
        standInScreen("menu", MENU);
        standInScreen("level", PUZZLE);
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

    // A finger down, a frame, the finger up and another frame.
    void tap(engine::Vec2 point, int id = 0) {
        touch(engine::TouchPhase::BEGAN, point, id);
        frames(1);
        touch(engine::TouchPhase::ENDED, point, id);
        frames(1);
    }

    DeviceLanguage language;

  private:
    void writeConfiguration() {
        std::string path = dir().file("deploy.conf");
        std::ofstream(path) << "url_privacy = https://example.com/privacy\n"
                               "url_privacy_cn = https://example.com/privacy-cn\n"
                               "url_user_agreement_cn = https://example.com/agreement-cn\n"
                               "url_home = https://example.com/\n"
                               "url_home_cn = https://example.com/cn\n";
        host::Config::shared().load(path);
    }
};
