#pragma once

#include <box2d/box2d.h>

#include "engine/DrawNode.h"

// Box2D's debug drawing on a draw node: shapes and joints as outlines, in layer units.
class GLESDebugDraw : public b2Draw {
  public:
    static constexpr int LAYER_Z = 100;

    // ratio: layer units per metre.
    explicit GLESDebugDraw(float ratio);

    engine::DrawNode* getDrawNode() const { return drawNode_.get(); }
    void clear() { drawNode_->clear(); }

    void DrawPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 vertexCount, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                         const b2Color& color) override;
    void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& color) override;
    void DrawTransform(const b2Transform& xf) override;
    void DrawPoint(const b2Vec2& p, float size, const b2Color& color) override;

    // Joints as thin lines from each body to its anchor. Box2D's own joint drawing puts a half-metre
    // circle on every revolute joint, which buries a rope and its hero under grey rings.
    void drawJoints(b2World& world);

  private:
    engine::Vec2 toLayer(const b2Vec2& p) const { return engine::Vec2(p.x * ratio_, p.y * ratio_); }
    void outline(const b2Vec2* vertices, int32 vertexCount, const b2Color& color);

    float ratio_;
    engine::RefPtr<engine::DrawNode> drawNode_;
};
