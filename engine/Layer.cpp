/*
 * Sizes plain and coloured layers to the window and draws the coloured ones as one untextured
 * quad. The initWithColor() overloads and LayerColor::init() all end in the one taking a width and
 * height. That one keeps the fill as the node's own colour and opacity, which draw() reads back in
 * their displayed form each time.
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer* Layer::create() {
    return makeAutoreleased<Layer>();
}

// The middle anchor serves as the pivot for scaling, while ignoring it for position makes the
// layer's position mean its bottom left corner.
Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create() {
    return makeAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith<LayerColor>([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

// Fully transparent black: such a layer draws nothing until its opacity is raised.
bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    if (getDisplayedOpacity() == 0 || size.width <= 0 || size.height <= 0) return;
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    // Corners are in the layer's own space, from (0, 0) to its size; nodeToWorld goes along to
    // place them.
    V3F_C4B_T2F_Quad quad;
    quad.bl = {Vec3{0, 0, 0}, color, Tex2F{}};
    quad.br = {Vec3{size.width, 0, 0}, color, Tex2F{}};
    quad.tl = {Vec3{0, size.height, 0}, color, Tex2F{}};
    quad.tr = {Vec3{size.width, size.height, 0}, color, Tex2F{}};
    renderer->addQuad(nullptr, blendFunc_, quad, nodeToWorld);
}

}  // namespace engine
