/*
 * Answers the puzzle scene's requests for a level layer, HUD, hint, pass screen and effects by
 * calling the concrete classes. A non-empty levelFile in the shared GameManager makes the level
 * come from that file and leaves out the hint. The attach calls store the new HUD or hint in the
 * layer, and the later HUD calls accept a null pointer, since building a HUD can fail.
 */
#include "ui/PuzzleNeighbours.h"

#include "app/GameManager.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "levels/LevelFactory.h"
#include "levels/LevelFileBest.h"
#include "levels/LevelFileLoad.h"
#include "levels/mainSceneHint.h"
#include "scene/mainSceneLayer.h"
#include "ui/PassLevelLayer.h"
#include "ui/mainSceneHud.h"
#include "ui/particleFlower.h"
#include "ui/particleLeaf.h"

namespace {
constexpr int HUD_Z = 6;
constexpr int HINT_Z = 8;
}  // namespace

mainSceneLayer* PuzzleNeighbours::createLevelLayerFor(int level) {
    const std::string& file = GameManager::sharedGameManager()->levelFile;
    if (!file.empty()) return createLevelLayerFromFile(file);
    return createLevelLayer(level);
}

// The HUD becomes a child of the scene, beside the layer, and the two point to each other. When no
// HUD can be built, layer->hud stays as it was.
void PuzzleNeighbours::attachHud(engine::Scene* scene, mainSceneLayer* layer) {
    mainSceneHud* hud = mainSceneHud::create();
    if (!hud) return;
    hud->scene = layer;
    scene->addChild(hud, HUD_Z);
    layer->hud = hud;
}

// Level files have no hints.
void PuzzleNeighbours::attachHint(engine::Scene* scene, mainSceneLayer* layer, float scale) {
    if (!GameManager::sharedGameManager()->levelFile.empty()) return;
    mainSceneHint* hint = mainSceneHint::create();
    if (!hint) return;
    hint->setScale(scale);
    scene->addChild(hint, HINT_Z);
    layer->hint = hint;
}

void PuzzleNeighbours::hideSkip(mainSceneHud* hud) {
    if (hud) hud->hideSkip(false);
}

// Without a HUD the score counts as 0.
int PuzzleNeighbours::hudScore(const mainSceneHud* hud) const {
    return hud ? hud->score : 0;
}

void PuzzleNeighbours::stopHud(mainSceneHud* hud) {
    if (hud) hud->stopped = true;
}

engine::Scene* PuzzleNeighbours::passLevelScene() {
    return PassLevelLayer::scene();
}

// The leading :: picks the free function of the same name; without it this method would call
// itself without end.
void PuzzleNeighbours::recordLevelFilePass(const std::string& levelPath, int score) {
    ::recordLevelFilePass(levelPath, score);
}

engine::ParticleSystemQuad* PuzzleNeighbours::createFlowerEffect(int particles) {
    return particleFlower::create(particles);
}

engine::ParticleSystemQuad* PuzzleNeighbours::createLeafEffect(int particles) {
    return particleLeaf::create(particles);
}
