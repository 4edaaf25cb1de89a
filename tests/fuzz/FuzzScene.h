#pragma once

#include <cstdlib>

#include "engine/Engine.h"
#include "support/GameResources.h"

// A headless director over the game's images, as the fuzz targets that draw need it.
inline void startHeadlessOverGameImages() {
    engine::FileUtils::getInstance()->setPackageRoot(gameResources());
    engine::FileUtils::getInstance()->setSearchPaths({"ipad"});
    if (!engine::Director::getInstance()->initHeadless(640, 960)) std::abort();
}

// Runs `scene` in place of the last one for `frames` frames.
inline void playScene(engine::Scene* scene, int frames) {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    director->stepFrames(frames);
    engine::drainAutoreleasePool();
}
