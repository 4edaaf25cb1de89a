// Particle files (Apple XML property lists): any text loads or is refused, and a system made from it runs
// and draws for a while.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "fuzz/FuzzScene.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startHeadlessOverGameImages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PlistValue root;
    if (!engine::parsePropertyList(std::string(reinterpret_cast<const char*>(data), size), &root)) return 0;
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::createWithTotalParticles(1);
    if (!system || !system->initWithDictionary(root, "")) {
        engine::drainAutoreleasePool();
        return 0;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(system);
    playScene(scene, 20);
    return 0;
}
