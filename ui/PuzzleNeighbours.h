/*
 * Declares the provider through which the puzzle scene gets its layers, screens and effects, so
 * that callers depend on the neighbours interface alone.
 */
#pragma once

#include "scene/SceneNeighbours.h"

// The level classes, HUD, hint, level-complete screen and effects around the puzzle scene.
class PuzzleNeighbours : public neighbours::Provider {
  public:
    // `level` counts only while GameManager has no level file set.
    mainSceneLayer* createLevelLayerFor(int level) override;
    void attachHud(engine::Scene* scene, mainSceneLayer* layer) override;
    void attachHint(engine::Scene* scene, mainSceneLayer* layer, float scale) override;
    void hideSkip(mainSceneHud* hud) override;
    int hudScore(const mainSceneHud* hud) const override;
    // Does nothing for a null HUD, like hideSkip.
    void stopHud(mainSceneHud* hud) override;
    engine::Scene* passLevelScene() override;
    void recordLevelFilePass(const std::string& levelPath, int score) override;
    engine::ParticleSystemQuad* createFlowerEffect(int particles) override;
    engine::ParticleSystemQuad* createLeafEffect(int particles) override;
};
