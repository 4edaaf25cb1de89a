/*
 * Turns shapes into coloured triangles at the moment a draw method is called and hands them to the
 * renderer again whenever the node is drawn. Outlines become rings of points: fillConvex fans a
 * ring into triangles, and strokeRing sends each edge through fillConvex as its own thin quad. The
 * results gather in chunks small enough for 16-bit indices. draw applies the node's displayed
 * colour and opacity to a copy, so the stored colours survive later tint changes. Shapes pile up
 * until clear is called.
 */
#include "engine/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Indices are uint16_t, so a full chunk's highest index, 65534, still fits.
constexpr std::size_t kMaxChunkVertices = 65535;

// Components outside 0..1 are clamped first, since the cast to a byte would wrap. 0.5 gives 127.5,
// which rounds to 128.
Color4B toBytes(const Color4F& color) {
    auto byte = [](float unit) {
        return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, unit)) * 255));
    };
    return Color4B(byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The first point lies at angle and the last stops one step short of it, so no point is repeated:
// 4 segments from 0 give 0, 90, 180 and 270 degrees. Callers close the ring by wrapping round.
std::vector<Vec2> ellipse(const Vec2& centre, float radius, float angle, unsigned segments, float scaleX,
                          float scaleY) {
    std::vector<Vec2> ring;
    for (unsigned i = 0; i < segments; ++i) {
        float a = angle + 2 * kPi * i / segments;
        ring.emplace_back(centre.x + std::cos(a) * radius * scaleX, centre.y + std::sin(a) * radius * scaleY);
    }
    return ring;
}

// The product is computed as int, so it cannot overflow. 255 leaves the value unchanged, and 128
// by 128 gives 16384 / 255 = 64, rounded down.
uint8_t scaled(uint8_t value, uint8_t by) {
    return static_cast<uint8_t>(value * by / 255);
}

}  // namespace

DrawNode* DrawNode::create() {
    return makeAutoreleased<DrawNode>();
}

float DrawNode::pixelsPerUnit() {
    GLView* view = Director::getInstance()->getOpenGLView();
    return view ? view->getScaleX() : 1.0f;
}

// Half a line width converted from frame pixels to units: width 1 at scale 2 gives 0.25, a strip
// 0.5 units or 1 pixel wide. It is worked out when the shape is added, so later scale or line
// width changes do not alter stored lines.
float DrawNode::hairlineRadius() const {
    return lineWidth_ * 0.5f / pixelsPerUnit();
}

unsigned DrawNode::roundSegments(float radius) {
    // About one segment per two pixels of radius keeps the outline smooth without waste.
    float pixels = radius * pixelsPerUnit();
    // Kept within 12 to 64: at scale 1, radius 10 gives 5 and is raised to 12, radius 100 gives
    // 50, and radius 200 gives 100 and is cut to 64.
    return static_cast<unsigned>(std::min(64.0f, std::max(12.0f, std::ceil(pixels / 2))));
}

// Call this before adding a shape's vertices, as addVertex and addTriangleIndices write to the
// last chunk. Indices are local to their chunk, so a shape must not be split: with 65530 vertices
// stored, asking for 10 more opens a new chunk and returns 0.
uint16_t DrawNode::reserve(std::size_t vertexCount) {
    if (chunks_.empty() || chunks_.back().vertices.size() + vertexCount > kMaxChunkVertices)
        chunks_.emplace_back();
    return static_cast<uint16_t>(chunks_.back().vertices.size());
}

void DrawNode::addVertex(const Vec2& position, const Color4B& color) {
    chunks_.back().vertices.push_back({{position.x, position.y, 0}, color, {0, 0}});
}

void DrawNode::addTriangleIndices(uint16_t a, uint16_t b, uint16_t c) {
    std::vector<uint16_t>& indices = chunks_.back().indices;
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void DrawNode::fillConvex(const std::vector<Vec2>& ring, const Color4F& color) {
    // Rings that cannot form a triangle or fit into one chunk are dropped silently.
    if (ring.size() < 3 || ring.size() > kMaxChunkVertices) return;
    uint16_t first = reserve(ring.size());
    Color4B bytes = toBytes(color);
    for (const Vec2& point : ring) addVertex(point, bytes);
    // Fans out from the first point, so four points give triangles 0-1-2 and 0-2-3. This covers
    // the shape exactly only if the ring is convex.
    for (size_t i = 1; i + 1 < ring.size(); ++i) {
        addTriangleIndices(first, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + i + 1));
    }
}

void DrawNode::strokeRing(const std::vector<Vec2>& ring, bool closed, float halfWidth, const Color4F& color) {
    size_t edges = closed ? ring.size() : ring.size() - 1;
    // Must precede the loop: for an empty open ring the edge count above has wrapped to a huge
    // number.
    if (ring.size() < 2) return;
    for (size_t i = 0; i < edges; ++i) {
        const Vec2& a = ring[i];
        const Vec2& b = ring[(i + 1) % ring.size()];
        Vec2 along = (b - a).getNormalized();
        // The edge direction turned by 90 degrees, so the quad reaches halfWidth to both sides.
        // Edges are not joined at corners.
        Vec2 side = Vec2(-along.y, along.x) * halfWidth;
        fillConvex({a - side, b - side, b + side, a + side}, color);
    }
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Vec2 along = to - from;
    // A zero-length segment has no direction, so 0 is used and the two half circles meet as a full
    // dot.
    float base = along.lengthSquared() > 0 ? std::atan2(along.y, along.x) : 0;
    unsigned half = roundSegments(radius) / 2;
    // A capsule: half a circle round each end, which together make one convex outline.
    std::vector<Vec2> ring;
    // Sweeps from -90 to +90 degrees around the end point; the second loop continues from +90 to
    // +270 around the start. The straight sides arise from joining the two arcs. With 12 round
    // segments, half is 6 and the ring has 14 points.
    for (unsigned i = 0; i <= half; ++i) {
        float a = base - kPi / 2 + kPi * i / half;
        ring.emplace_back(to.x + std::cos(a) * radius, to.y + std::sin(a) * radius);
    }
    for (unsigned i = 0; i <= half; ++i) {
        float a = base + kPi / 2 + kPi * i / half;
        ring.emplace_back(from.x + std::cos(a) * radius, from.y + std::sin(a) * radius);
    }
    fillConvex(ring, color);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    fillConvex(ellipse(centre, radius, 0, roundSegments(radius), 1, 1), color);
}

void DrawNode::drawPoint(const Vec2& point, float pointSize, const Color4F& color) {
    float half = pointSize * 0.5f / pixelsPerUnit();
    drawSolidRect(point - Vec2(half, half), point + Vec2(half, half), color);
}

void DrawNode::drawPoints(const Vec2* points, unsigned count, float pointSize, const Color4F& color) {
    for (unsigned i = 0; i < count; ++i) drawPoint(points[i], pointSize, color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    strokeRing({from, to}, false, hairlineRadius(), color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    strokeRing({origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)}, true,
               hairlineRadius(), color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    fillConvex({origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)}, color);
}

void DrawNode::drawPoly(const Vec2* points, unsigned count, bool closed, const Color4F& color) {
    strokeRing(std::vector<Vec2>(points, points + count), closed, hairlineRadius(), color);
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (count < 1) return;
    std::vector<Vec2> ring(points, points + count);
    fillConvex(ring, fillColor);
    if (borderWidth <= 0) return;
    // Borders are capsules, which round the corners. Their width is in node units, not frame
    // pixels as for hairlines. A single point gets no fill but still gets a dot.
    for (int i = 0; i < count; ++i) drawSegment(ring[i], ring[(i + 1) % count], borderWidth / 2, borderColor);
}

void DrawNode::drawSolidPoly(const Vec2* points, unsigned count, const Color4F& color) {
    fillConvex(std::vector<Vec2>(points, points + count), color);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    fillConvex({a, b, c}, color);
}

void DrawNode::drawCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                          bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color) {
    // Also protects ring.front() below from an empty ring.
    if (segments < 3) return;
    std::vector<Vec2> ring = ellipse(centre, radius, angle, segments, scaleX, scaleY);
    strokeRing(ring, true, hairlineRadius(), color);
    if (drawLineToCenter) drawLine(ring.front(), centre, color);
}

void DrawNode::drawCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                          bool drawLineToCenter, const Color4F& color) {
    drawCircle(centre, radius, angle, segments, drawLineToCenter, 1, 1, color);
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments, float scaleX,
                               float scaleY, const Color4F& color) {
    if (segments < 3) return;
    fillConvex(ellipse(centre, radius, angle, segments, scaleX, scaleY), color);
}

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, float angle, unsigned segments,
                               const Color4F& color) {
    drawSolidCircle(centre, radius, angle, segments, 1, 1, color);
}

void DrawNode::clear() {
    chunks_.clear();
}

std::size_t DrawNode::getVertexCount() const {
    std::size_t count = 0;
    for (const Chunk& chunk : chunks_) count += chunk.vertices.size();
    return count;
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    const Color3B& tint = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    bool plain = tint == Color3B::WHITE && opacity == 255;
    for (const Chunk& chunk : chunks_) {
        const std::vector<V3F_C4B_T2F>* vertices = &chunk.vertices;
        if (!plain) {
            // The scratch buffer is overwritten for the next chunk, so the renderer must be done
            // with these vertices when addTriangles returns. Opacity scales alpha alone, in
            // keeping with straight-alpha colours.
            tinted_ = chunk.vertices;
            for (V3F_C4B_T2F& vertex : tinted_) {
                Color4B& c = vertex.colors;
                c = Color4B(scaled(c.r, tint.r), scaled(c.g, tint.g), scaled(c.b, tint.b),
                            scaled(c.a, opacity));
            }
            vertices = &tinted_;
        }
        renderer->addTriangles(nullptr, blendFunc_, vertices->data(), vertices->size(), chunk.indices.data(),
                               chunk.indices.size(), nodeToWorld);
    }
}

}  // namespace engine
