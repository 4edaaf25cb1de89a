/*
 * Draws Box2D shapes and joints as lines on a draw node, converting metres to layer units on the
 * way. Box2D calls the Draw overrides for shapes, while drawJoints walks the world's joint list
 * itself and reuses DrawSegment.
 */
#include "scene/GLESDebugDraw.h"

#include <vector>

namespace {
constexpr float LINE_WIDTH = 2.0f;
constexpr unsigned CIRCLE_SEGMENTS = 16;
constexpr float AXIS_LENGTH = 0.4f;
const b2Color JOINT_COLOR(0.5f, 0.8f, 0.8f);

engine::Color4F toColor(const b2Color& c) {
    return engine::Color4F(c.r, c.g, c.b, c.a);
}
}  // namespace

// The RefPtr member holds its own reference, so the node lives at least as long as this object.
GLESDebugDraw::GLESDebugDraw(float ratio) : ratio_(ratio), drawNode_(engine::DrawNode::create()) {
    drawNode_->setLineWidth(LINE_WIDTH);
}

void GLESDebugDraw::outline(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    std::vector<engine::Vec2> points;
    points.reserve(static_cast<std::size_t>(vertexCount));
    for (int32 i = 0; i < vertexCount; ++i) points.push_back(toLayer(vertices[i]));
    drawNode_->drawPoly(points.data(), static_cast<unsigned>(points.size()), true, toColor(color));
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    outline(vertices, vertexCount, color);
}

// Left unfilled like DrawPolygon, so what lies beneath stays visible.
void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) {
    outline(vertices, vertexCount, color);
}

void GLESDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    drawNode_->drawCircle(toLayer(center), radius * ratio_, 0, CIRCLE_SEGMENTS, false, toColor(color));
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                    const b2Color& color) {
    drawNode_->drawCircle(toLayer(center), radius * ratio_, 0, CIRCLE_SEGMENTS, false, toColor(color));
    // The axis is a unit vector that turns with the body, so this spoke shows its rotation: centre
    // (2, 1), radius 0.5 and axis (0, 1) give a line to (2, 1.5) in metres.
    drawNode_->drawLine(toLayer(center), toLayer(center + radius * axis), toColor(color));
}

void GLESDebugDraw::DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) {
    drawNode_->drawLine(toLayer(p1), toLayer(p2), toColor(color));
}

void GLESDebugDraw::DrawTransform(const b2Transform& xf) {
    // The x axis is red and the y axis green; at a ratio of 32 each is 0.4 * 32 = 12.8 layer units
    // long.
    drawNode_->drawLine(toLayer(xf.p), toLayer(xf.p + AXIS_LENGTH * xf.q.GetXAxis()), engine::Color4F::RED);
    drawNode_->drawLine(toLayer(xf.p), toLayer(xf.p + AXIS_LENGTH * xf.q.GetYAxis()), engine::Color4F::GREEN);
}

void GLESDebugDraw::DrawPoint(const b2Vec2& p, float size, const b2Color& color) {
    // Box2D gives the size in pixels, not metres, so it is not multiplied by ratio_.
    drawNode_->drawPoint(toLayer(p), size, toColor(color));
}

void GLESDebugDraw::drawJoints(b2World& world) {
    for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
        const b2Vec2 anchorA = joint->GetAnchorA();
        const b2Vec2 anchorB = joint->GetAnchorB();
        DrawSegment(joint->GetBodyA()->GetPosition(), anchorA, JOINT_COLOR);
        // Has no length where the joint holds both anchors together, as a revolute joint does;
        // otherwise it shows the gap between them.
        DrawSegment(anchorA, anchorB, JOINT_COLOR);
        DrawSegment(joint->GetBodyB()->GetPosition(), anchorB, JOINT_COLOR);
    }
}
