#include <gtest/gtest.h>

#include "app/FrameHooks.h"
#include "app/InputScript.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "support/TempDir.h"
#include "tools/solver/LevelSession.h"

namespace {

// Voices the cut sound has made (its primary is never started) at the end of `level`'s solution played
// in the solver's session, or -1 when the solution could not be read.
int cutVoicesAfterSolution(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "/../solutions/level%02d.txt", level);
    const std::string path = std::string(SWINGBERRY_TEST_DIR) + name;
    app::InputScriptResult script = app::parseInputScript(TempDir::readPath(path), path);
    if (!script.ok || script.events.empty()) return -1;
    const long end = script.events.back().frame + 60;
    app::FrameHooks input(script.events, {}, -1);
    TempDir data;
    solver::SessionOptions options;
    options.level = level;
    options.dataDir = data.path();
    int voices = -1;
    solver::runLevelSession(options, [&](long frame) {
        input.beforeFrame(frame);
        if (frame < end) return;
        const SoundData* cut = AudioManager::find("audio/cut.mp3");
        voices = cut ? static_cast<int>(cut->copies.size()) : 0;
        engine::Director::getInstance()->stopAnimation();
        engine::Director::getInstance()->end();
    });
    return voices;
}

// The session plays on a loopback device that mixes only when asked: it mixes every frame, so a cut's sound
// ends as in the game and its voice serves the next cut. Unmixed, each of level 37's 13 cuts kept a voice of
// its own.
TEST(LevelSessionTest, PlayedSoundsEndAndTheirVoicesServeAgain) {
    const int voices = cutVoicesAfterSolution(37);
    EXPECT_GE(voices, 1);
    EXPECT_LE(voices, 2);
}

}  // namespace
