#pragma once

#include <functional>
#include <string>

class mainSceneLayer;

namespace solver {

struct SessionOptions {
    int level = 1;
    std::string levelFile;
    int windowWidth = 640;
    int windowHeight = 960;
    std::string dataDir;
};

// Plays the level in this process exactly as `swingberry --headless --level N` does, calling `beforeFrame`
// at the start of every frame, where the binary injects the script's input. Returns when the Director ends.
int runLevelSession(const SessionOptions& options, std::function<void(long frame)> beforeFrame);

// The running puzzle scene's level layer, or null once another scene runs.
mainSceneLayer* runningLevelLayer();

}  // namespace solver
