/*
 * Places rope points: fixed anchors, and sliders that travel along a rail. Small tables turn the
 * kind and rail numbers used by the level code into pictures, object tags and axes, so the four
 * slider variants differ only in the RailShape they pass to addSlider. That method puts rail,
 * slider and touch circle on the layer and then adds the body and its slide joint. The bodies
 * start static, and the input code makes a slider dynamic while it is dragged.
 */
#include "engine/Log.h"
#include "scene/BodyBuilder.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int RAIL_Z = 25;
constexpr int ROPE_POINT_Z = 35;
// Sine and cosine of 45 degrees, which keeps the diagonal axes at length 1.
constexpr float DIAGONAL = 0.70710677f;

struct PointLook {
    // The number passed in by level code. objectKind is the tag the sprite carries afterwards,
    // which setGravityType understands for the arrows.
    int placementKind;
    const char* picture;
    int objectKind;
};

// addSteady kinds: 2 left, 3 right, 4 up, 5 down, 6 plain.
constexpr PointLook ANCHORS[] = {{2, "green_left.png", Kind::ARROW_LEFT},
                                 {3, "green_right.png", Kind::ARROW_RIGHT},
                                 {4, "green_up.png", Kind::ARROW_UP},
                                 {5, "green_down.png", Kind::ARROW_DOWN},
                                 {6, "steady.png", Kind::ANCHOR}};
constexpr PointLook SLIDERS[] = {{2, "red_left.png", Kind::SLIDER_ARROW_LEFT},
                                 {3, "red_right.png", Kind::SLIDER_ARROW_RIGHT},
                                 {4, "red_up.png", Kind::SLIDER_ARROW_UP},
                                 {5, "red_down.png", Kind::SLIDER_ARROW_DOWN},
                                 {6, "steady2.png", Kind::SLIDER}};

// N is deduced from the array, so tables of different lengths can share the search. Kind 4 in
// ANCHORS finds "green_up.png", while kind 7 is logged and gives null. The result points into a
// constant table and must not be freed.
template <std::size_t N>
const PointLook* lookOf(const PointLook (&table)[N], int placementKind) {
    for (const PointLook& look : table) {
        if (look.placementKind == placementKind) return &look;
    }
    engine::logError("unknown rope point kind %d", placementKind);
    return nullptr;
}

}  // namespace

// Rails: the picture of a rail number, how far the slider travels (half the width or the height), its
// turn and the axis it slides along.
struct RailShape {
    // A shape accepts two rail numbers, each with its own picture. The type stands outside the
    // unnamed namespaces because the layer's header declares it for addSlider.
    int railA;
    const char* pictureA;
    int railB;
    const char* pictureB;
    // True for upright pictures, whose long side is the height.
    bool lengthFromHeight;
    // In degrees, for the picture alone. It has to agree with axis, or the slider would leave the
    // rail that is drawn: -45 goes with up and to the right.
    float rotation;
    b2Vec2 axis;
};

namespace {
const RailShape HORIZONTAL{1, "board9.png", 4, "board4.png", false, 0, b2Vec2(1, 0)};
const RailShape VERTICAL{5, "board5.png", 6, "board6.png", true, 0, b2Vec2(0, 1)};
// The slanted rails reuse the horizontal pictures and numbers, turned by 45 degrees.
const RailShape RISING_RIGHT{1, "board9.png", 4, "board4.png", false, -45, b2Vec2(DIAGONAL, DIAGONAL)};
const RailShape RISING_LEFT{1, "board9.png", 4, "board4.png", false, 45, b2Vec2(-DIAGONAL, DIAGONAL)};

// A number is valid only within its shape: rail 5 works for VERTICAL, but with HORIZONTAL it is
// logged and gives null.
const char* railPicture(const RailShape& shape, int rail) {
    if (rail == shape.railA) return shape.pictureA;
    if (rail == shape.railB) return shape.pictureB;
    engine::logError("unknown rail %d", rail);
    return nullptr;
}
}  // namespace

Box2DSprite* mainSceneLayer::addSteady(engine::Vec2 pos, int kind) {
    const PointLook* look = lookOf(ANCHORS, kind);
    if (!look) return nullptr;
    Box2DSprite* steady = addKindSprite(look->picture, look->objectKind, pos, ROPE_POINT_Z);
    if (steady) addSteadyInBox2d(steady);
    // Reported even when the sprite is null. An unknown kind has already returned above and is not
    // reported.
    notePlacement("addSteady", pos, {float(kind)}, steady);
    return steady;
}

void mainSceneLayer::addSteadyInBox2d(Box2DSprite* steady) {
    b2Body* body = createLinkedBody(*world, steady, b2_staticBody);
    // Half the picture's width is the radius, divided by PTM to get metres: at 32 units per metre,
    // a picture 64 wide gives a radius of 1.
    addCircleFixture(body, steady->getContentSize().width / 2 / PTM, material::SENSOR_OBJECT);
}

Box2DSprite* mainSceneLayer::addSlider(engine::Vec2 pos, int rail, int kind, const RailShape& shape) {
    const char* railImage = railPicture(shape, rail);
    const PointLook* look = lookOf(SLIDERS, kind);
    // Both lookups are checked before any sprite is made, so a wrong rail or kind leaves the layer
    // unchanged.
    if (!railImage || !look) return nullptr;
    Box2DSprite* railSprite = Box2DSprite::create(railImage);
    Box2DSprite* slider = Box2DSprite::create(look->picture);
    Box2DSprite* circle = Box2DSprite::create("touch_circle.png");
    // Rail and slider are both required, and neither has been added yet at this point. The circle
    // is optional and checked separately below.
    if (!railSprite || !slider) return nullptr;
    railSprite->setPosition(pos);
    railSprite->setRotation(shape.rotation);
    addChild(railSprite, RAIL_Z);
    slider->setTag(look->objectKind);
    slider->setPosition(pos);
    addChild(slider, ROPE_POINT_Z);
    if (circle) {
        circle->setPosition(pos);
        addChild(circle, ROPE_POINT_Z);
        // startDrag hides this circle and endDrag brings it back at the slider's new place. Both
        // accept a slider without one.
        slider->touchCircle = circle;
    }
    const engine::Size& railSize = railSprite->getContentSize();
    // Still in scene units: a rail picture 200 wide gives 100, measured from the middle where the
    // slider starts.
    float halfLength = (shape.lengthFromHeight ? railSize.height : railSize.width) / 2;
    addSliderInBox2d(slider, halfLength, shape.axis);
    return slider;
}

// The circle is twice the picture's radius, so the hero catches a slider from further away.
void mainSceneLayer::addSliderInBox2d(Box2DSprite* slider, float halfLength, const b2Vec2& axis) {
    // Static, so gravity does not pull the slider along its rail until startDrag changes the type.
    b2Body* body = createLinkedBody(*world, slider, b2_staticBody);
    addCircleFixture(body, slider->getContentSize().width / PTM, material::SENSOR_OBJECT);
    // The joint ties the slider to groundBody, which must exist by now. Only here is the length
    // turned into metres.
    addSlide(*world, groundBody, body, axis, halfLength / PTM);
}

Box2DSprite* mainSceneLayer::addSteady2(engine::Vec2 pos, int rail, int kind) {
    Box2DSprite* slider = addSlider(pos, rail, kind, HORIZONTAL);
    // A failed slider is reported too, as null, because addSlider's result is passed on unchecked.
    notePlacement("addSteady2", pos, {float(rail), float(kind)}, slider);
    return slider;
}

Box2DSprite* mainSceneLayer::addSteady3(engine::Vec2 pos, int rail, int kind) {
    Box2DSprite* slider = addSlider(pos, rail, kind, VERTICAL);
    notePlacement("addSteady3", pos, {float(rail), float(kind)}, slider);
    return slider;
}

Box2DSprite* mainSceneLayer::addSteady4(engine::Vec2 pos, int rail, int kind) {
    Box2DSprite* slider = addSlider(pos, rail, kind, RISING_RIGHT);
    notePlacement("addSteady4", pos, {float(rail), float(kind)}, slider);
    return slider;
}

Box2DSprite* mainSceneLayer::addSteady5(engine::Vec2 pos, int rail, int kind) {
    Box2DSprite* slider = addSlider(pos, rail, kind, RISING_LEFT);
    notePlacement("addSteady5", pos, {float(rail), float(kind)}, slider);
    return slider;
}

// Adds only the body and joint to an existing slider sprite. halfLength is in scene units here and
// in the three variants below, because addSliderInBox2d does the division by PTM.
void mainSceneLayer::addSteady2InBox2d(Box2DSprite* slider, float halfLength) {
    addSliderInBox2d(slider, halfLength, HORIZONTAL.axis);
}

void mainSceneLayer::addSteady3InBox2d(Box2DSprite* slider, float halfLength) {
    addSliderInBox2d(slider, halfLength, VERTICAL.axis);
}

void mainSceneLayer::addSteady4InBox2d(Box2DSprite* slider, float halfLength) {
    addSliderInBox2d(slider, halfLength, RISING_RIGHT.axis);
}

// Slides up and to the left, as the negative x of the axis says.
void mainSceneLayer::addSteady5InBox2d(Box2DSprite* slider, float halfLength) {
    addSliderInBox2d(slider, halfLength, RISING_LEFT.axis);
}
