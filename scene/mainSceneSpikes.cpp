/*
 * Places the spikes of a level: fixed rows and columns, single turned or rotating ones, and ones
 * that slide on a motor joint. Each path first makes the sprite and then gives it a body, since
 * the body and its box are built from the sprite. Fixed spikes share one static body setup, while
 * sliding ones get a dynamic body tied to groundBody, which must exist by then. A picture that can
 * not be made yields no body.
 */
#include <cstdlib>

#include "engine/Actions.h"
#include "scene/BodyBuilder.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int FIXED_SPIKE_Z = 15;
constexpr float SLIDE_SPEED = 2.0f;
constexpr float ROTATING_SPIKE_SECONDS = 2.0f;
constexpr float HALF_TURN = 180.0f;

}  // namespace

// Also links the body to the sprite, which addGradientNailInBox2d relies on when it uses
// spike->body straight afterwards. The sprite must not be null.
void mainSceneLayer::addFixedSpikeBody(Box2DSprite* spike) {
    b2Body* body = createLinkedBody(*world, spike, b2_staticBody);
    addSpriteBoxFixture(body, spike, material::SPIKE);
}

// A row (or column) of `count` spikes, each one picture apart, centred on pos.
void mainSceneLayer::addSpikeLine(const char* picture, int kind, engine::Vec2 pos, int count, bool column) {
    if (count < 1) return;
    // The first spike is made at pos only because its picture size is needed to work out the row.
    Box2DSprite* first = addKindSprite(picture, kind, pos, FIXED_SPIKE_Z);
    if (!first) return;
    const engine::Size& size = first->getContentSize();
    const engine::Vec2 step = column ? engine::Vec2(0, size.height) : engine::Vec2(size.width, 0);
    // Half the span between the outer centres lies on each side of pos. Four spikes 30 wide start
    // 1.5 * 30 = 45 to the left and stand at -45, -15, 15 and 45; a single spike stays on pos.
    const engine::Vec2 start = pos - step * (0.5f * static_cast<float>(count - 1));
    // Has to come before the body is made, as the sprite is all the body setup is given to place
    // it by.
    first->setPosition(start);
    addFixedSpikeBody(first);
    for (int i = 1; i < count; ++i) {
        // A spike that fails here leaves a gap; the later ones keep their places because each is
        // measured from start.
        if (Box2DSprite* spike =
                addKindSprite(picture, kind, start + step * static_cast<float>(i), FIXED_SPIKE_Z)) {
            addFixedSpikeBody(spike);
        }
    }
}

void mainSceneLayer::addNail(engine::Vec2 pos, int count) {
    addSpikeLine("nail.png", Kind::SPIKE, pos, count, false);
    notePlacement("addNail", pos, {float(count)}, nullptr);
}

void mainSceneLayer::addNail4(engine::Vec2 pos, int count) {
    addSpikeLine("nail4.png", Kind::SPIKE_ROW4, pos, count, false);
    notePlacement("addNail4", pos, {float(count)}, nullptr);
}

void mainSceneLayer::addNail5(engine::Vec2 pos, int count) {
    addSpikeLine("nail5.png", Kind::SPIKE_COLUMN5, pos, count, true);
    notePlacement("addNail5", pos, {float(count)}, nullptr);
}

void mainSceneLayer::addNail6(engine::Vec2 pos, int count) {
    addSpikeLine("nail6.png", Kind::SPIKE_COLUMN6, pos, count, true);
    notePlacement("addNail6", pos, {float(count)}, nullptr);
}

// Gives a body to a sprite that already stands in place. addNail does not come through here:
// addSpikeLine makes the bodies of its row itself.
void mainSceneLayer::addNailInBox2d(Box2DSprite* spike) {
    addFixedSpikeBody(spike);
}

void mainSceneLayer::addNail4InBox2d(Box2DSprite* spike) {
    addFixedSpikeBody(spike);
}

void mainSceneLayer::addNail5InBox2d(Box2DSprite* spike) {
    addFixedSpikeBody(spike);
}

void mainSceneLayer::addNail6InBox2d(Box2DSprite* spike) {
    addFixedSpikeBody(spike);
}

// travel is doubled for the body setup, so a travel of 50 arrives there as 100. The placement is
// noted even when no sprite could be made, and the caller then gets null.
Box2DSprite* mainSceneLayer::addNail2(engine::Vec2 pos, float travel, bool vertical, float period) {
    Box2DSprite* spike =
        addSliding("nail2.png", Kind::SLIDING_SPIKE, pos, period, &mainSceneLayer::moveNail2Again);
    if (spike) addNail2InBox2d(spike, 2 * travel, vertical);
    notePlacement("addNail2", pos, {travel, vertical ? 1.0f : 0.0f, period}, spike);
    return spike;
}

Box2DSprite* mainSceneLayer::addNail3(engine::Vec2 pos, float travel, bool startPositive, float period) {
    Box2DSprite* spike =
        addSliding("nail3.png", Kind::SIDEWAYS_SPIKE, pos, period, &mainSceneLayer::moveNail3Again);
    if (spike) addNail3InBox2d(spike, 2 * travel, startPositive);
    notePlacement("addNail3", pos, {travel, startPositive ? 1.0f : 0.0f, period}, spike);
    return spike;
}

// The body is dynamic because a joint motor can not move a static one. travel2 is in scene units
// and is divided by PTM for the world; the sign of speed picks the first direction along axis. The
// joint is kept in slideJoint.
void mainSceneLayer::addSlidingSpikeBody(Box2DSprite* spike, float travel2, const b2Vec2& axis, float speed) {
    b2Body* body = createLinkedBody(*world, spike, b2_dynamicBody);
    addSpriteBoxFixture(body, spike, material::SENSOR_OBJECT);
    spike->slideJoint = addMotorSlide(*world, groundBody, body, axis, travel2 / PTM, speed);
}

// The first direction is random: odd draws go the positive way.
void mainSceneLayer::addNail2InBox2d(Box2DSprite* spike, float travel2, bool vertical) {
    // Each spike uses up one draw, so with a given seed the directions depend on the order in
    // which spikes are placed.
    float speed = std::rand() % 2 == 1 ? SLIDE_SPEED : -SLIDE_SPEED;
    addSlidingSpikeBody(spike, travel2, vertical ? b2Vec2(0, 1) : b2Vec2(1, 0), speed);
}

// Slides sideways only, and the caller chooses the first direction, so no random draw is used.
void mainSceneLayer::addNail3InBox2d(Box2DSprite* spike, float travel2, bool startPositive) {
    addSlidingSpikeBody(spike, travel2, b2Vec2(1, 0), startPositive ? SLIDE_SPEED : -SLIDE_SPEED);
}

void mainSceneLayer::moveNail2Again(engine::Node* sender) {
    reverseSlide(sender);
}

void mainSceneLayer::moveNail3Again(engine::Node* sender) {
    reverseSlide(sender);
}

void mainSceneLayer::addRotateNail(engine::Vec2 pos) {
    Box2DSprite* spike = addKindSprite("nail2.png", Kind::ROTATING_SPIKE, pos, FIXED_SPIKE_Z);
    if (!spike) return;
    // Half a turn in 2 seconds, repeated without end, makes a full turn every 4 seconds.
    spike->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(ROTATING_SPIKE_SECONDS, HALF_TURN)));
    addRotateNailInBox2d(spike);
}

void mainSceneLayer::addRotateNailInBox2d(Box2DSprite* spike) {
    addFixedSpikeBody(spike);
}

void mainSceneLayer::addGradientNail(engine::Vec2 pos, float angle) {
    Box2DSprite* spike = addKindSprite("nail2.png", Kind::SPIKE, pos, FIXED_SPIKE_Z);
    if (!spike) return;
    spike->setRotation(angle);
    addGradientNailInBox2d(spike, angle);
}

void mainSceneLayer::addGradientNailInBox2d(Box2DSprite* spike, float angle) {
    addFixedSpikeBody(spike);
    const engine::Vec2 p = spike->getPosition() / PTM;
    // SetTransform replaces position and angle together, so the position has to be passed again,
    // in world units, just to set the angle.
    spike->body->SetTransform(b2Vec2(p.x, p.y), angle * RADIANS_PER_DEGREE);
}
