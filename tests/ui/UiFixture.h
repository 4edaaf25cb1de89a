#pragma once

#include <string>

#include "support/HeadlessGame.h"

// A headless 640 x 960 window with the game's images and fonts, the progress file and the trace in a
// temporary directory, no sound card, and the desktop host answering from a file the test writes.
class UiTest : public HeadlessGame {
  protected:
    UiTest() : HeadlessGame(GameHost::Desktop) {}

    void SetUp() override {
        HeadlessGame::SetUp();
        standInScreen("menu", "mainMenuLayer");
        standInScreen("chapters", "chapterLayer");
    }
};
