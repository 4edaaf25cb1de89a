#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/Types.h"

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
// Adds the frame's time to `accumulator` and takes the steps it owes; a frame longer than five steps
// owes one step only, so a stall never makes the demo race to catch up. Returns the steps taken.
int advance(b2World& world, double& accumulator, float dt);
// The demo at rest before its screen opens.
void settle(b2World& world);
// The node at the body's position, turned as the body is.
void placeOnBody(engine::Node* node, const b2Body& body);

// The plain anchor: "steady.png", a static sensor circle.
Box2DSprite* addAnchor(b2World& world, engine::Node* layer, engine::Vec2 position);
// The hero's picture, "orange.png" with its cover, without a body.
Box2DSprite* addHeroPicture(engine::Node* layer, engine::Vec2 position);

}  // namespace demo
