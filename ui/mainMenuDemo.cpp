/*
 * Runs the hero swinging on a rope behind the main menu. buildDemo creates the physics world, then
 * the anchor and the hero, and ties them with a rope. From then on the bodies lead and the
 * pictures follow: update advances the world and copies the positions to the sprites, while
 * clockIt adds the push that keeps the swing from dying down.
 */
#include "app/GameManager.h"
#include "app/GameState.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "scene/BodyBuilder.h"
#include "scene/Box2DSprite.h"
#include "scene/HeroLook.h"
#include "scene/ObjectKind.h"
#include "scene/RopeBuilder.h"
#include "ui/DemoWorld.h"
#include "ui/mainMenuLayer.h"

namespace {
// The demo hero is pushed along its swing by this many times its weight, every clock tick.
constexpr float PUSH_WEIGHTS = 3.0f;

// The piece is created even when it is not worn and is merely hidden, so wearing it later needs no
// more than a change of visibility. Returns null when the picture cannot be created.
engine::Sprite* addDress(engine::Node* layer, const char* image, bool worn, engine::Vec2 position) {
    engine::Sprite* dress = engine::Sprite::create(image);
    if (!dress) return nullptr;
    dress->setPosition(position);
    dress->setVisible(worn);
    layer->addChild(dress, demo::PIECE_Z);
    return dress;
}
}  // namespace

// One value shared by all instances of the layer, which outlives each of them. It is returned by
// reference so that demo::advance can update it in place.
double& mainMenuLayer::stepAccumulator() {
    static double accumulator = 0;
    return accumulator;
}

void mainMenuLayer::buildDemo() {
    // Must come first, since addSteady and addRole dereference the world.
    initBox2dWorld();
    scheduleUpdate();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 anchorPosition(0.2f * win.width, 0.8f * win.height);
    Box2DSprite* anchor = addSteady(anchorPosition);
    role = addRole(engine::Vec2(0.4f * win.width, 0.7f * win.height));
    // A rope needs both ends; if either piece is missing the menu goes on without one.
    if (anchor && role) createRope(anchorPosition, anchor, role);
}

void mainMenuLayer::initBox2dWorld() {
    world = demo::createWorld(true);
}

Box2DSprite* mainMenuLayer::addSteady(engine::Vec2 position) {
    return demo::addAnchor(*world, this, position);
}

Box2DSprite* mainMenuLayer::addRole(engine::Vec2 position) {
    Box2DSprite* hero = demo::addHeroPicture(this, position);
    if (!hero) return nullptr;
    b2Body* body = createLinkedBody(*world, hero, b2_dynamicBody);
    // Half the picture's width is the radius in pixels, and PTM converts it to the world's units.
    addCircleFixture(body, hero->getContentSize().width / 2 / PTM, material::HERO);
    loadFaceFrames(this);
    roleAnimation = makeBlinkAnimation();
    // The dress pieces are children of the layer, not of the hero, so they start at his position
    // and update has to move them along with him.
    hero->glassesSprite = addGlasses(position);
    hero->headphoneSprite = addHeadPhone(position);
    return hero;
}

engine::Sprite* mainMenuLayer::addGlasses(engine::Vec2 position) {
    return addDress(this, "sunglasses.png", GameState::sharedGameState()->wearGlasses != 0, position);
}

engine::Sprite* mainMenuLayer::addHeadPhone(engine::Vec2 position) {
    return addDress(this, "headphone.png", GameState::sharedGameState()->wearHeadphones != 0, position);
}

// The puzzle scene's rope, but behind the demo's pieces and without the hero's rope bookkeeping.
void mainMenuLayer::createRope(engine::Vec2 anchorPosition, Box2DSprite* anchor, Box2DSprite* hero) {
    // Keeps a second rope from being built between the same two pieces.
    if (anchor->tiedTo == hero) return;
    const RopeLook look{ropeSkinImage(GameState::sharedGameState()->ropeSkinInUse()), demo::SEGMENT_Z,
                        material::ROPE_SEGMENT};
    buildRope(*world, this, anchorPosition, anchor, hero, ropeSegmentCountOf(anchor), look);
}

void mainMenuLayer::update(float dt) {
    // The layer can be updated without a demo world, and then there is nothing to move.
    if (!world) return;
    // The world advances before the sprites are placed, so that the pictures show this frame's
    // positions and not the last one's.
    demo::advance(*world, settler.get(), stepAccumulator(), dt);
    forEachBodySprite(*world, [](const b2Body& body, Box2DSprite& sprite) {
        demo::placeOnBody(&sprite, body);
        if (sprite.kind() != Kind::HERO) return;
        for (engine::Sprite* dress : {sprite.glassesSprite, sprite.headphoneSprite}) {
            if (dress) demo::placeOnBody(dress, body);
        }
    });
}

// A push along the swing keeps the demo going; the hero blinks with it.
void mainMenuLayer::clockIt(float) {
    if (!role || !role->body) return;
    b2Body* body = role->body;
    // A speed of exactly 0 takes the negative sign, so the hero is pushed at a turning point as
    // well.
    const float direction = body->GetLinearVelocity().x > 0 ? PUSH_WEIGHTS : -PUSH_WEIGHTS;
    // A sleeping body is left alone, and the false passed to ApplyForce keeps the push from waking
    // one.
    if (body->GetType() == b2_dynamicBody && body->IsAwake()) {
        // Gravity times mass is the hero's weight, so the push has the same effect whatever his
        // size.
        const float push = GameManager::sharedGameManager()->getGravity() * direction * body->GetMass();
        // The push follows the hero's own x axis and turns with him. Acting at the centre of mass,
        // it adds no spin.
        body->ApplyForce(body->GetWorldVector(b2Vec2(push, 0)), body->GetWorldCenter(), false);
    }
    // Outside the check above, so the hero blinks even on a tick without a push.
    if (roleAnimation) role->runAction(engine::Animate::create(roleAnimation));
}
