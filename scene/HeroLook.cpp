/*
 * Face animations are assembled from runs of numbered frames looked up by name in the shared frame
 * cache. loadFaceFrames has to run first, because a name the cache does not know adds no frame.
 * The cover is separate, a plain child sprite of the hero.
 */
#include "scene/HeroLook.h"

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "scene/Box2DSprite.h"

namespace {
constexpr int FACE_BATCH_Z = 0;
constexpr int FACE_BATCH_CAPACITY = 29;
constexpr float FACE_FRAME_SECONDS = 0.05f;
constexpr int COVER_Z = 10;

void appendFaceFrames(std::vector<engine::SpriteFrame*>& frames, const FaceRun& run) {
    const int step = run.first <= run.last ? 1 : -1;
    for (int n = run.first;; n += step) {
        std::string name = std::string(run.prefix) + "_" + std::to_string(n) + "-hd.png";
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            frames.push_back(frame);
        }
        // Testing after the frame is added makes `last` inclusive and lets a run with equal ends
        // give one frame.
        if (n == run.last) break;
    }
}
}  // namespace

void loadFaceFrames(engine::Node* layer) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("orangeanim.plist");
    if (engine::SpriteBatchNode* batch =
            engine::SpriteBatchNode::create("orangeanim.png", FACE_BATCH_CAPACITY)) {
        layer->addChild(batch, FACE_BATCH_Z);
    }
}

engine::RefPtr<engine::Animation> makeFaceAnimation(std::initializer_list<FaceRun> runs) {
    std::vector<engine::SpriteFrame*> frames;
    for (const FaceRun& run : runs) appendFaceFrames(frames, run);
    return engine::Animation::createWithSpriteFrames(frames, FACE_FRAME_SECONDS, 1);
}

engine::RefPtr<engine::Animation> makeBlinkAnimation() {
    // Frame 9 ends the first run and starts the second, so it shows twice: 18 frames at 0.05 s
    // last 0.9 s.
    return makeFaceAnimation({{"orange1", 1, 9}, {"orange1", 9, 1}});
}

void addHeroCover(Box2DSprite* hero) {
    engine::Sprite* cover = engine::Sprite::create("orange_cover.png");
    if (!cover) return;
    const engine::Size& size = hero->getContentSize();
    cover->setPosition(0.5f * size.width, 0.5f * size.height);
    hero->addChild(cover, COVER_Z);
}
