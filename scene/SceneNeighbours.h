#pragma once

#include <memory>
#include <string>

namespace engine {
class ParticleSystemQuad;
class Scene;
}  // namespace engine

class mainSceneLayer;
class mainSceneHud;

// What the puzzle scene asks of the level classes, screens and effects built on top of it. They install
// themselves from a static initialiser (ui/PuzzleNeighboursRegistration.cpp); until then there is no level
// layer, HUD, hint, level-complete screen or effect, and every caller copes with that. A missing HUD is
// tolerated.
namespace neighbours {

class Provider {
  public:
    virtual ~Provider() = default;
    virtual mainSceneLayer* createLevelLayerFor(int level) = 0;
    virtual void attachHud(engine::Scene* scene, mainSceneLayer* layer) = 0;
    virtual void attachHint(engine::Scene* scene, mainSceneLayer* layer, float scale) = 0;
    virtual void hideSkip(mainSceneHud* hud) = 0;
    virtual int hudScore(const mainSceneHud* hud) const = 0;
    virtual void stopHud(mainSceneHud* hud) = 0;
    virtual engine::Scene* passLevelScene() = 0;
    virtual void recordLevelFilePass(const std::string& levelPath, int score) = 0;
    virtual engine::ParticleSystemQuad* createFlowerEffect(int particles) = 0;
    virtual engine::ParticleSystemQuad* createLeafEffect(int particles) = 0;
};
bool install(std::unique_ptr<Provider> provider);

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
