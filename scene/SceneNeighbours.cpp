#include "scene/SceneNeighbours.h"

#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "levels/LevelFactory.h"
#include "scene/mainSceneLayer.h"

namespace neighbours {

mainSceneLayer* createLevelLayerFor(int level) {
    return createLevelLayer(level);
}

void attachHud(engine::Scene*, mainSceneLayer*) {}

void attachHint(engine::Scene*, mainSceneLayer*, float) {}

void hideSkip(mainSceneHud*) {}

int hudScore(const mainSceneHud*) {
    return 0;
}

void stopHud(mainSceneHud*) {}

engine::Scene* passLevelScene() {
    return nullptr;
}

engine::ParticleSystemQuad* createFlowerEffect(int) {
    return nullptr;
}

engine::ParticleSystemQuad* createLeafEffect(int) {
    return nullptr;
}

}  // namespace neighbours
