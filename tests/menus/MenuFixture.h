#pragma once

#include "support/HeadlessGame.h"

// A headless 640 x 960 window over the game's images, the headless desktop host, a progress file and a
// trace in a fresh directory, sound mixed on the loopback device; a first launch, with no progress yet.
class MenuScreenTest : public HeadlessGame {
  protected:
    MenuScreenTest() : HeadlessGame(GameHost::Desktop) {}

    static void releaseBack() { backKey(false); }
};
