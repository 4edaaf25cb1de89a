/*
 * Builds the shop's rope demo on a physics world and keeps its sprites in step with the bodies.
 * createRope gives the segments one picture per skin, showRopeSkin switches which is visible, and
 * update moves the one at ropeIndex. initWorld has to run before addSteady and createRope, which
 * dereference world, while update returns early without one.
 */
#include "app/GameManager.h"
#include "app/GameState.h"
#include "engine/Animation.h"
#include "scene/BodyBuilder.h"
#include "scene/HeroLook.h"
#include "scene/ObjectKind.h"
#include "scene/RopeBuilder.h"
#include "ui/DemoWorld.h"
#include "ui/shopLayer.h"

namespace {
constexpr float SEGMENT_DENSITY = 1.0f;
// The rope jumps by this many times the weight of a segment when the skin changes.
constexpr float KICK_WEIGHTS = 5.0f;
// Skin changes this many seconds or less after a kick do not kick again.
constexpr int KICK_PAUSE_SECONDS = 1;
}  // namespace

// One remainder shared by every shopLayer instance, which outlives them; the reference lets
// callers change it.
double& shopLayer::stepAccumulator() {
    static double accumulator = 0;
    return accumulator;
}

void shopLayer::initWorld() {
    world = demo::createWorld(false);
}

Box2DSprite* shopLayer::addSteady(engine::Vec2 position) {
    return demo::addAnchor(*world, this, position);
}

// Every segment carries its eight skins: the segment itself is skin 0, the others are copies beside it,
// all hidden until a skin is shown.
Box2DSprite* shopLayer::createRope(engine::Vec2 position, Box2DSprite* anchorA, Box2DSprite* anchorB) {
    // Anchors already tied to each other get no second rope.
    if (anchorA->tiedTo == anchorB) return nullptr;
    Material light = material::ROPE_SEGMENT;
    light.density = SEGMENT_DENSITY;
    const RopeLook look{ropeSkinImage(0), demo::SEGMENT_Z, light};
    std::vector<Box2DSprite*> segments =
        buildRope(*world, this, position, anchorA, anchorB, ropeSegmentCountOf(anchorA), look);
    if (segments.empty()) return nullptr;
    for (Box2DSprite* segment : segments) {
        segment->setVisible(false);
        segment->setPlankCopy(0, segment);
        for (int skin = 1; skin < GameState::ROPE_SKIN_COUNT; ++skin) {
            Box2DSprite* copy = Box2DSprite::create(ropeSkinImage(skin).c_str());
            // A skin whose picture fails to load is passed over, and showRopeSkin and update test
            // each copy before using it.
            if (!copy) continue;
            copy->setPosition(segment->getPosition());
            copy->setVisible(false);
            addChild(copy, demo::SEGMENT_Z);
            segment->setPlankCopy(skin, copy);
        }
    }
    return segments.back();
}

Box2DSprite* shopLayer::addRole(engine::Vec2 position) {
    Box2DSprite* hero = demo::addHeroPicture(this, position);
    if (!hero) return nullptr;
    loadFaceFrames(this);
    roleAnimation = makeBlinkAnimation();
    return hero;
}

void shopLayer::clockIt(float) {
    if (role && roleAnimation) role->runAction(engine::Animate::create(roleAnimation));
}

void shopLayer::update(float dt) {
    if (!world) return;
    demo::advance(*world, settler.get(), stepAccumulator(), dt);
    forEachBodySprite(*world, [this](const b2Body& body, Box2DSprite& sprite) {
        // For a segment the body drives the copy on show, so hidden copies stay behind until the
        // first update after they are shown.
        engine::Node* shown = sprite.kind() == Kind::ROPE_SEGMENT ? sprite.getPlankCopy(ropeIndex) : &sprite;
        if (shown) demo::placeOnBody(shown, body);
    });
}

void shopLayer::showRopeSkin(int index) {
    for (Box2DSprite* segment = ropeEnd; segment; segment = segment->prevSegment) {
        // Hiding comes before showing, so an index equal to ropeIndex still ends visible.
        // ropeIndex changes after the loop because it names the copies to hide.
        if (engine::Node* old = segment->getPlankCopy(ropeIndex)) old->setVisible(false);
        if (engine::Node* shown = segment->getPlankCopy(index)) shown->setVisible(true);
    }
    ropeIndex = index;
}

void shopLayer::kickRope() {
    const int now = GameManager::clockSeconds();
    // With lastKick at 10, a change at 11 is ignored and one at 12 goes on.
    if (now <= lastKick + KICK_PAUSE_SECONDS) return;
    // The pause starts even when a check below stops the kick.
    lastKick = now;
    if (!ropeEnd || !ropeEnd->body || !ropeEnd->prevSegment || !ropeEnd->prevSegment->body) return;
    b2Body* last = ropeEnd->body;
    const b2Body* beforeLast = ropeEnd->prevSegment->body;
    if (last->GetType() != b2_dynamicBody || !last->IsAwake()) return;
    // With gravity 10 and a mass of 0.2 this gives 5 * 10 * 0.2 = 10, applied along the previous
    // segment's own y axis.
    const float lift = KICK_WEIGHTS * GameManager::sharedGameManager()->getGravity() * beforeLast->GetMass();
    last->ApplyLinearImpulse(beforeLast->GetWorldVector(b2Vec2(0, lift)), beforeLast->GetWorldCenter(),
                             false);
}
