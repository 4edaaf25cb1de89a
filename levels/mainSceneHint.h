#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"

// One label of the hint screen: its centre in the layer's coordinates and its text.
struct HintEntry {
    engine::Vec2 position;
    std::string text;
};

// The hint screen over the puzzle scene: beside the rope points of the current level, the steps of the
// solution at which their ropes are cut. Built hidden with all its labels; the HUD's hint button shows and
// hides it.
class mainSceneHint : public engine::Layer {
  public:
    ENGINE_CREATE_FUNC(mainSceneHint)
    bool init() override;

    // Fills hintEntries for GameManager::currentLevel (none outside 1..48) and makes the labels.
    void showHint();
    // One label per entry with a text; an empty text keeps its place but shows nothing.
    void showHintNodes();

    int hintCount() const { return static_cast<int>(hintEntries.size()); }

    std::vector<HintEntry> hintEntries;
};
