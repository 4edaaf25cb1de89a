/*
 * Calls to the level's surroundings, such as the HUD, hints and particle effects, go through one
 * replaceable Provider. Each free function looks up the current provider at the time of the call
 * and forwards its arguments unchanged, so an installation takes effect from the next call on.
 */
#include "scene/SceneNeighbours.h"

namespace neighbours {
namespace {

// Stands in until a provider is installed: actions do nothing, scores are 0 and whatever would be
// created is null, so callers must cope with null results.
class Nobody : public Provider {
  public:
    mainSceneLayer* createLevelLayerFor(int) override { return nullptr; }
    void attachHud(engine::Scene*, mainSceneLayer*) override {}
    void attachHint(engine::Scene*, mainSceneLayer*, float) override {}
    void hideSkip(mainSceneHud*) override {}
    int hudScore(const mainSceneHud*) const override { return 0; }
    void stopHud(mainSceneHud*) override {}
    engine::Scene* passLevelScene() override { return nullptr; }
    void recordLevelFilePass(const std::string&, int) override {}
    engine::ParticleSystemQuad* createFlowerEffect(int) override { return nullptr; }
    engine::ParticleSystemQuad* createLeafEffect(int) override { return nullptr; }
};

// Built on first use: installation runs during static initialisation.
std::unique_ptr<Provider>& installed() {
    static std::unique_ptr<Provider> provider = std::make_unique<Nobody>();
    return provider;
}

Provider& provider() {
    return *installed();
}

}  // namespace

bool install(std::unique_ptr<Provider> chosen) {
    // A null argument keeps the current provider, so provider() always has an object to
    // dereference. Otherwise the previous one is destroyed here.
    if (chosen) installed() = std::move(chosen);
    // The constant result lets an installation be written as the initialiser of a static variable.
    return true;
}

mainSceneLayer* createLevelLayerFor(int level) {
    return provider().createLevelLayerFor(level);
}

void attachHud(engine::Scene* scene, mainSceneLayer* layer) {
    provider().attachHud(scene, layer);
}

void attachHint(engine::Scene* scene, mainSceneLayer* layer, float scale) {
    provider().attachHint(scene, layer, scale);
}

void hideSkip(mainSceneHud* hud) {
    provider().hideSkip(hud);
}

int hudScore(const mainSceneHud* hud) {
    return provider().hudScore(hud);
}

void stopHud(mainSceneHud* hud) {
    provider().stopHud(hud);
}

engine::Scene* passLevelScene() {
    return provider().passLevelScene();
}

void recordLevelFilePass(const std::string& levelPath, int score) {
    provider().recordLevelFilePass(levelPath, score);
}

engine::ParticleSystemQuad* createFlowerEffect(int particles) {
    return provider().createFlowerEffect(particles);
}

engine::ParticleSystemQuad* createLeafEffect(int particles) {
    return provider().createLeafEffect(particles);
}

}  // namespace neighbours
