#pragma once

#include <string>

namespace engine {
class Node;
class ParticleSystemQuad;
class Scene;
}  // namespace engine

class mainSceneLayer;
class mainSceneHud;

// What the puzzle scene asks of the screens and effects built around it. A missing HUD is tolerated.
namespace neighbours {
mainSceneLayer* createLevelLayerFor(int level);
void attachHud(engine::Scene* scene, mainSceneLayer* layer);
// The hint layer takes the level layer's scale.
void attachHint(engine::Scene* scene, mainSceneLayer* layer, float scale);
void hideSkip(mainSceneHud* hud);
int hudScore(const mainSceneHud* hud);
void stopHud(mainSceneHud* hud);
engine::Scene* passLevelScene();
// The pass of a level file goes to its own best scores.
void recordLevelFilePass(const std::string& levelPath, int score);
engine::ParticleSystemQuad* createFlowerEffect(int particles);
engine::ParticleSystemQuad* createLeafEffect(int particles);
}  // namespace neighbours
