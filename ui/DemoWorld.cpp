/*
 * Creates, settles and steps a small physics world and supplies the sprites that show it. A caller
 * makes the world, calls settle, then passes the settler it got to advance on each frame before
 * copying bodies onto nodes with placeOnBody. That order matters because advance is what ends the
 * settler's hold on the world.
 */
#include "ui/DemoWorld.h"

#include "app/GameManager.h"
#include "scene/BodyBuilder.h"
#include "scene/HeroLook.h"
#include "scene/ObjectKind.h"

namespace demo {
namespace {
constexpr int MOST_STEPS_PER_FRAME = 5;
}  // namespace

std::unique_ptr<b2World> createWorld(bool allowSleeping) {
    // getGravity gives a magnitude, so the sign is turned here to make it pull down.
    auto world = std::make_unique<b2World>(b2Vec2(0, -GameManager::sharedGameManager()->getGravity()));
    world->SetAllowSleeping(allowSleeping);
    world->SetContinuousPhysics(true);
    return world;
}

int advance(b2World& world, WorldSettler* settler, double& accumulator, float dt) {
    if (settler) settler->finish();
    accumulator += dt;
    // Five steps are about 0.083 s. A frame of 0.2 s is cut to one step and the rest of its time
    // is dropped; one of 0.04 s takes two steps and carries about 0.007 s over.
    if (accumulator > MOST_STEPS_PER_FRAME * STEP_SECONDS) accumulator = STEP_SECONDS;
    int steps = 0;
    while (accumulator >= STEP_SECONDS) {
        accumulator -= STEP_SECONDS;
        settling::step(world, static_cast<float>(STEP_SECONDS), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        ++steps;
    }
    return steps;
}

std::unique_ptr<WorldSettler> settle(b2World& world, Settling settling) {
    if (settling == Settling::DuringFade) return std::make_unique<WorldSettler>(world);
    settling::settleAtOnce(world);
    // Null tells advance that there is nothing to finish.
    return nullptr;
}

void placeOnBody(engine::Node* node, const b2Body& body) {
    const b2Vec2& p = body.GetPosition();
    node->setPosition(p.x * PTM, p.y * PTM);
    node->setRotation(body.GetAngle() * DEGREES_PER_RADIAN);
}

namespace {
Box2DSprite* addPiece(engine::Node* layer, const char* image, int kind, engine::Vec2 position) {
    Box2DSprite* piece = Box2DSprite::create(image);
    if (!piece) return nullptr;
    piece->setTag(kind);
    piece->setPosition(position);
    layer->addChild(piece, PIECE_Z);
    return piece;
}
}  // namespace

Box2DSprite* addAnchor(b2World& world, engine::Node* layer, engine::Vec2 position) {
    Box2DSprite* anchor = addPiece(layer, "steady.png", Kind::ANCHOR, position);
    // Without its picture no body is made either, so the world never holds an anchor that cannot
    // be seen.
    if (!anchor) return nullptr;
    b2Body* body = createLinkedBody(world, anchor, b2_staticBody);
    addCircleFixture(body, anchor->getContentSize().width / 2 / PTM, material::SENSOR_OBJECT);
    return anchor;
}

Box2DSprite* addHeroPicture(engine::Node* layer, engine::Vec2 position) {
    Box2DSprite* hero = addPiece(layer, "orange.png", Kind::HERO, position);
    if (hero) addHeroCover(hero);
    return hero;
}

}  // namespace demo
