#pragma once

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "support/HeadlessGame.h"

// Everything a game object needs, kept away from the user's files and sound
// card: a headless Director, a package and writable directory in /tmp, loopback
// audio and a recording host.
class GameTest : public HeadlessGame {
  protected:
    GameTest() : HeadlessGame(GameHost::Recording) {}
    Files files() const override { return {package().path(), {}, dir().path()}; }

    // A package shared by the whole test run: only what the tests load.
    static const TempDir& package();
};
