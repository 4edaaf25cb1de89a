/*
 * Holds the steps shared by the placing methods: making a tagged sprite, giving it a slide that
 * turns back and forth, and telling an observer about it. addSliding builds on addKindSprite and
 * repeats whichever reverse method it was given, while reverseSlide flips the motor.
 */
#include "engine/Actions.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int SLIDING_Z = 35;
}

Box2DSprite* mainSceneLayer::addKindSprite(const char* picture, int kind, engine::Vec2 pos, int z) {
    Box2DSprite* sprite = Box2DSprite::create(picture);
    // A picture that cannot be loaded returns null before anything joins the layer, so callers
    // must check.
    if (!sprite) return nullptr;
    sprite->setTag(kind);
    sprite->setPosition(pos);
    addChild(sprite, z);
    return sprite;
}

// A board or spike whose slide reverses every `period` seconds.
Box2DSprite* mainSceneLayer::addSliding(const char* picture, int kind, engine::Vec2 pos, float period,
                                        void (mainSceneLayer::*reverse)(engine::Node*)) {
    Box2DSprite* sliding = addKindSprite(picture, kind, pos, SLIDING_Z);
    if (!sliding) return nullptr;
    // The wait comes first: with period 2 the slide turns at 2, 4 and 6 seconds.
    sliding->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(period),
        engine::CallFuncN::create([this, reverse](engine::Node* sender) { (this->*reverse)(sender); }),
        nullptr)));
    return sliding;
}

void mainSceneLayer::reverseSlide(engine::Node* sender) {
    auto* sliding = static_cast<Box2DSprite*>(sender);
    finishSettling();
    // A speed of 3 becomes -3 and then 3 again. A sprite without a joint is left alone.
    if (sliding->slideJoint) sliding->slideJoint->SetMotorSpeed(-sliding->slideJoint->GetMotorSpeed());
}

void mainSceneLayer::notePlacement(const char* operation, engine::Vec2 pos,
                                   std::initializer_list<float> arguments, const Box2DSprite* made,
                                   const Box2DSprite* from, const Box2DSprite* to) {
    if (!placementObserver) return;
    // `made` may be null, since the placing methods also report a sprite that could not be
    // created.
    placementObserver->placed(Placement{operation, pos, std::vector<float>(arguments), made, from, to});
}
