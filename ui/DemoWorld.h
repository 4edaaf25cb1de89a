#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/Types.h"
#include "scene/WorldSettler.h"

namespace engine {
class Node;
}

class Box2DSprite;

// The small worlds of the live rope demos on the main menu and in the shop: stepped at a fixed rate
// whatever the frame rate, drawn by copying each body onto its sprite.
namespace demo {

constexpr int PIECE_Z = 10;
constexpr int SEGMENT_Z = 9;
constexpr double STEP_SECONDS = 1.0 / 60;
constexpr int VELOCITY_ITERATIONS = 3;
constexpr int POSITION_ITERATIONS = 2;

// The game's gravity pointing down, continuous collision on.
std::unique_ptr<b2World> createWorld(bool allowSleeping);
// The demo at rest before its screen opens: at once, or through a fade on a worker while the fade runs.
// The settler returned then owns the world until advance finishes it; nothing else may touch the world
// before, and the settler must go before the world.
std::unique_ptr<WorldSettler> settle(b2World& world, Settling settling);
// Finishes the settler if there is one, adds the frame's time to `accumulator` and takes the steps it
// owes; a frame longer than five steps owes one step only, so a stall never makes the demo race to catch
// up. Returns the steps taken.
int advance(b2World& world, WorldSettler* settler, double& accumulator, float dt);
// The node at the body's position, turned as the body is.
void placeOnBody(engine::Node* node, const b2Body& body);

// The plain anchor: "steady.png", a static sensor circle.
Box2DSprite* addAnchor(b2World& world, engine::Node* layer, engine::Vec2 position);
// The hero's picture, "orange.png" with its cover, without a body.
Box2DSprite* addHeroPicture(engine::Node* layer, engine::Vec2 position);

}  // namespace demo
