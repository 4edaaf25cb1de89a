#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

// Shapes kept as coloured triangles until clear(). Coordinates in the node's space; colours straight alpha.
// Hairlines (drawLine, drawPoly, drawCircle, drawRect) are lineWidth frame pixels wide.
class DrawNode : public Node {
  public:
    static DrawNode* create();

    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    void drawPoint(const Vec2& point, float pointSize, const Color4F& color);
    void drawPoints(const Vec2* points, unsigned count, float pointSize, const Color4F& color);
    // A thick line with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawPoly(const Vec2* points, unsigned count, bool closed, const Color4F& color);
    // A convex polygon filled, with a border of borderWidth centred on its edges (0: none).
    void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // angle in radians turns the drawn ring (and the line to the centre).
    void drawCircle(const Vec2& centre, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& centre, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                         const Color4F& color);
    void clear();

    void setLineWidth(float pixels) { lineWidth_ = pixels; }
    float getLineWidth() const { return lineWidth_; }
    void setBlendFunc(const BlendFunc& blend) { blendFunc_ = blend; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    std::size_t getVertexCount() const;

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

  private:
    struct Chunk {
        std::vector<V3F_C4B_T2F> vertices;
        std::vector<uint16_t> indices;
    };
    // Room for `vertexCount` more vertices in one chunk; returns the index of the first.
    uint16_t reserve(std::size_t vertexCount);
    void addVertex(const Vec2& position, const Color4B& color);
    void addTriangleIndices(uint16_t a, uint16_t b, uint16_t c);
    void fillConvex(const std::vector<Vec2>& ring, const Color4F& color);
    void strokeRing(const std::vector<Vec2>& ring, bool closed, float halfWidth, const Color4F& color);
    static float pixelsPerUnit();
    float hairlineRadius() const;
    static unsigned roundSegments(float radius);

    std::vector<Chunk> chunks_;
    std::vector<V3F_C4B_T2F> tinted_;
    float lineWidth_ = 1;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
};

}  // namespace engine
