#pragma once

#include <string>
#include <vector>

#include "engine/Types.h"

class mainSceneLayer;

// What a built level layer holds, summed up the way the level catalogue lists
// it: directions as "2 up, right" (up, down, left, right), rails as
// "horizontal, 2 vertical" (horizontal, vertical, rising right, rising left),
// "-" for none.
struct LevelInventory {
    int background = 0;
    int ropesAtStart = 0;
    int anchors = 0;
    std::string fixedArrows;
    std::string sliderRails;
    std::string sliderArrows;
    int fixedSpikeRows = 0;
    int movingSpikes = 0;
    int movingBoards = 0;
    int rewards = 0;
    std::vector<engine::Vec2> heroes;
    std::vector<engine::Vec2> destinations;
    std::string helpOverlay;
    // Rope points whose ropes do not have the default number of segments:
    // "vertical 24", in placement order.
    std::vector<std::string> longRopes;
};

// Read before the first frame: sprites still stand where the script put them
// and no contact has been handled, so every rope is one the script made.
LevelInventory takeInventory(const mainSceneLayer& level);
