// Sprite sheets (Apple XML property lists): any text loads or is refused, and every frame it gives can be
// shown by a sprite.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "fuzz/FuzzScene.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startHeadlessOverGameImages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->removeSpriteFrames();
    engine::PlistValue root;
    if (!cache->addSpriteFramesWithFile(writeFuzzInput("sheet.plist", data, size), "orangeanim.png") ||
        !engine::parsePropertyList(text, &root)) {
        return 0;
    }
    engine::Scene* scene = engine::Scene::create();
    for (const auto& [name, frame] : root["frames"].members()) {
        if (!frame.isDict()) continue;
        engine::SpriteFrame* found = cache->getSpriteFrameByName(name);
        if (!found) std::abort();
        scene->addChild(engine::Sprite::createWithSpriteFrame(found));
    }
    playScene(scene, 2);
    return 0;
}
