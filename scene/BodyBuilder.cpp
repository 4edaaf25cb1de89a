/*
 * Creates the Box2D side of sprites: a body linked to its sprite, fixtures with the shared
 * Material values, and sliding joints. The body comes first, since fixtures and joints attach to
 * it. A slide takes the body's current position as its zero, so the body must already be in place.
 */
#include "scene/BodyBuilder.h"

#include "scene/ObjectKind.h"

namespace material {
// Values follow the field order of Material. The `true` makes a sensor, which reports overlaps but
// pushes nothing.
const Material SENSOR_OBJECT{5.0f, 1.0f, 0.1f, true, Category::LEVEL_OBJECT, Category::EVERYTHING};
const Material SPIKE{1.0f, 0.2f, 0.0f, true, Category::LEVEL_OBJECT, Category::EVERYTHING};
const Material REWARD{1.0f, 0.2f, 0.0f, true, Category::LEVEL_OBJECT, Category::EVERYTHING};
const Material BOARD{1.0f, 1.0f, 0.1f, false, Category::LEVEL_OBJECT, Category::EVERYTHING};
const Material HERO{5.0f, 0.2f, 0.0f, false, Category::HERO, Category::HERO_MASK};
// Meets cutting edges only; the edges made by Blade carry the mirrored category and mask.
const Material ROPE_SEGMENT{10.0f, 0.2f, 0.0f, false, Category::ROPE_SEGMENT, Category::CUTTING_EDGE};
}  // namespace material

namespace {
constexpr float SLIDE_MOTOR_FORCE = 1000.0f;
}

b2Body* createLinkedBody(b2World& world, Box2DSprite* sprite, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    def.position.Set(sprite->getPositionX() / PTM, sprite->getPositionY() / PTM);
    def.angle = 0;
    // A raw pointer that fromBody reads back, so the sprite must not be freed while the body can
    // still be looked up.
    def.userData.pointer = reinterpret_cast<uintptr_t>(sprite);
    b2Body* body = world.CreateBody(&def);
    sprite->body = body;
    return body;
}

b2Fixture* addFixture(b2Body* body, const b2Shape& shape, const Material& material) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = material.density;
    def.friction = material.friction;
    def.restitution = material.restitution;
    def.isSensor = material.sensor;
    def.filter.categoryBits = material.category;
    def.filter.maskBits = material.mask;
    // Group 0 leaves the decision to category and mask, where each fixture's mask must accept the
    // other's category.
    def.filter.groupIndex = 0;
    return body->CreateFixture(&def);
}

b2Fixture* addCircleFixture(b2Body* body, float radiusMetres, const Material& material) {
    b2CircleShape circle;
    circle.m_radius = radiusMetres;
    return addFixture(body, circle, material);
}

b2Fixture* addSpriteBoxFixture(b2Body* body, const Box2DSprite* sprite, const Material& material) {
    const engine::Size& size = sprite->getContentSize();
    b2PolygonShape box;
    // SetAsBox takes half extents in metres, hence both divisions.
    box.SetAsBox(size.width / PTM / 2, size.height / PTM / 2);
    return addFixture(body, box, material);
}

b2PrismaticJoint* addSlide(b2World& world, b2Body* ground, b2Body* body, const b2Vec2& axis,
                           float limitMetres) {
    b2PrismaticJointDef def;
    def.Initialize(ground, body, body->GetPosition(), axis);
    def.collideConnected = false;
    def.enableLimit = true;
    // Limit 1.5 allows -1.5 to 1.5, a travel of 3 metres.
    def.lowerTranslation = -limitMetres;
    def.upperTranslation = limitMetres;
    return static_cast<b2PrismaticJoint*>(world.CreateJoint(&def));
}

b2PrismaticJoint* addMotorSlide(b2World& world, b2Body* ground, b2Body* body, const b2Vec2& axis,
                                float limitMetres, float speed) {
    b2PrismaticJoint* joint = addSlide(world, ground, body, axis, limitMetres);
    joint->SetMaxMotorForce(SLIDE_MOTOR_FORCE);
    // The motor does not turn round at a limit; reversing takes a speed of the opposite sign.
    joint->SetMotorSpeed(speed);
    joint->EnableMotor(true);
    return joint;
}
