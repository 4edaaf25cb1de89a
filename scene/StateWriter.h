#pragma once

#include <string>

namespace engine {
class Node;
}

class mainSceneLayer;

// The puzzle scene's state as one JSON object: the outcome, the rewards, the gravity, the HUD's score and
// every body that carries a sprite (kind, position in design units, body angle in radians, type; for the
// hero its ropes and face).
std::string sceneStateJson(mainSceneLayer& layer);

// The puzzle layer under `root` (a running scene or a transition holding one), or null.
mainSceneLayer* findPuzzleLayer(engine::Node* root);

// Writes the state of the running puzzle scene into `path`; false when there is none or the file fails.
bool writeRunningSceneState(const std::string& path);
