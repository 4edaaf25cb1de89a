#pragma once

#include <box2d/box2d.h>

#include "scene/Box2DSprite.h"

// How a fixture behaves and what it meets.
struct Material {
    float density;
    float friction;
    float restitution;
    bool sensor;
    uint16_t category;
    uint16_t mask;
};

namespace material {
// Rope points, the destination and moving spikes.
extern const Material SENSOR_OBJECT;
// Fixed spikes.
extern const Material SPIKE;
extern const Material REWARD;
extern const Material BOARD;
extern const Material HERO;
extern const Material ROPE_SEGMENT;
}  // namespace material

// A body at the sprite's position (in metres), angle 0, linked both ways with the sprite.
b2Body* createLinkedBody(b2World& world, Box2DSprite* sprite, b2BodyType type);
b2Fixture* addFixture(b2Body* body, const b2Shape& shape, const Material& material);
b2Fixture* addCircleFixture(b2Body* body, float radiusMetres, const Material& material);
// A box of the sprite's content size.
b2Fixture* addSpriteBoxFixture(b2Body* body, const Box2DSprite* sprite, const Material& material);

// Keeps `body` on a line through its position along `axis`, within +-limit metres.
b2PrismaticJoint* addSlide(b2World& world, b2Body* ground, b2Body* body, const b2Vec2& axis,
                           float limitMetres);
// The same with its motor on at `speed` metres per second.
b2PrismaticJoint* addMotorSlide(b2World& world, b2Body* ground, b2Body* body, const b2Vec2& axis,
                                float limitMetres, float speed);
