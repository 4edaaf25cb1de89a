#include "scene/SceneNeighbours.h"

#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "levels/LevelFactory.h"
#include "levels/mainSceneHint.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int HINT_Z = 8;
}

namespace neighbours {

mainSceneLayer* createLevelLayerFor(int level) {
    return createLevelLayer(level);
}

void attachHud(engine::Scene*, mainSceneLayer*) {}

void attachHint(engine::Scene* scene, mainSceneLayer* layer, float scale) {
    mainSceneHint* hint = mainSceneHint::create();
    if (!hint) return;
    hint->setScale(scale);
    scene->addChild(hint, HINT_Z);
    layer->hint = hint;
}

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
