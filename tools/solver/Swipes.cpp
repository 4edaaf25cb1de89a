#include "tools/solver/Swipes.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"
#include "ui/mainSceneHud.h"

namespace solver {

namespace {

// A swipe starts this far before the rope, crosses it in its first move and ends as far beyond.
constexpr float SWIPE_LEAD = 40.0f;
constexpr float SWIPE_OVERSHOOT = 10.0f;
// Its path keeps this far (design units) from every segment of a rope it is not meant to cut...
constexpr float OTHER_ROPE_CLEARANCE = 12.0f;
// ... also where that segment will be after this long: the path cuts until the streak has faded.
constexpr float CUTTING_SECONDS = 8.0f / 60.0f;
// The finger crosses the rope one frame after it goes down.
constexpr float CROSSING_SECONDS = 1.0f / 60.0f;
// Tilted from square across the rope by these angles (degrees) where the square swipe is not clear.
constexpr float SWIPE_ANGLES[] = {0.0f, 30.0f, -30.0f, 55.0f, -55.0f};
// Window units kept from the buttons and from the window's edges, and from a slider where the finger
// goes down.
constexpr float BUTTON_MARGIN = 12.0f;
constexpr float EDGE_MARGIN = 4.0f;
constexpr float SLIDER_PROBE = 10.0f;
// The path is checked against the buttons at points this far apart (window units).
constexpr float PATH_STEP = 4.0f;

float distanceToSegment(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b) {
    b2Vec2 ab = b - a;
    float t = b2Dot(p - a, ab) / std::max(b2Dot(ab, ab), 1e-12f);
    t = std::min(1.0f, std::max(0.0f, t));
    return b2Distance(p, a + t * ab);
}

bool segmentsCross(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c, const b2Vec2& d) {
    float d1 = b2Cross(b - a, c - a), d2 = b2Cross(b - a, d - a);
    float d3 = b2Cross(d - c, a - c), d4 = b2Cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

float segmentDistance(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c, const b2Vec2& d) {
    if (segmentsCross(a, b, c, d)) return 0;
    return std::min(std::min(distanceToSegment(a, c, d), distanceToSegment(b, c, d)),
                    std::min(distanceToSegment(c, a, b), distanceToSegment(d, a, b)));
}

// Metres between the line from a to b and the body's shapes, moved on by `shift`.
float distanceToBody(const b2Vec2& a, const b2Vec2& b, const b2Body* body, const b2Vec2& shift) {
    float nearest = distanceToSegment(body->GetPosition() + shift, a, b);
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetType() != b2Shape::e_polygon) continue;
        const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
        for (int i = 0; i < polygon->m_count; ++i) {
            b2Vec2 p = b2Mul(body->GetTransform(), polygon->m_vertices[i]) + shift;
            b2Vec2 q = b2Mul(body->GetTransform(), polygon->m_vertices[(i + 1) % polygon->m_count]) + shift;
            nearest = std::min(nearest, segmentDistance(a, b, p, q));
        }
    }
    return nearest;
}

bool clearOfRopes(const Swipe& s, const std::vector<RopeView>& keep) {
    for (const RopeView& rope : keep) {
        for (const b2Body* segment : rope.chain) {
            b2Vec2 later = CUTTING_SECONDS * segment->GetLinearVelocity();
            for (const b2Vec2& shift : {b2Vec2(0, 0), later}) {
                if (distanceToBody(s.from, s.to, segment, shift) * PTM < OTHER_ROPE_CLEARANCE) return false;
            }
        }
    }
    return true;
}

void collectButtons(const engine::Node* node, std::vector<engine::Rect>* out) {
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) {
        engine::Vec2 low = item->convertToWorldSpace(engine::Vec2(0, 0));
        engine::Size size = item->getContentSize();
        engine::Vec2 high = item->convertToWorldSpace(engine::Vec2(size.width, size.height));
        out->emplace_back(low.x - BUTTON_MARGIN, low.y - BUTTON_MARGIN, high.x - low.x + 2 * BUTTON_MARGIN,
                          high.y - low.y + 2 * BUTTON_MARGIN);
    }
    for (const engine::Node* child : node->getChildren()) collectButtons(child, out);
}

// Every button of the screen, hidden ones too (the skip button may show up), widened by the margin.
std::vector<engine::Rect> buttonsOf(const SceneProbe& probe) {
    std::vector<engine::Rect> out;
    if (probe.layer()->hud) collectButtons(probe.layer()->hud, &out);
    return out;
}

bool pathOnScreen(const Swipe& s, const SceneProbe& probe, const std::vector<engine::Rect>& buttons) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Vec2 from = probe.toWindow(s.from), to = probe.toWindow(s.to);
    int steps = std::max(1, int(std::ceil(from.distance(to) / PATH_STEP)));
    for (int k = 0; k <= steps; ++k) {
        engine::Vec2 p = from + (to - from) * (float(k) / float(steps));
        if (p.x < EDGE_MARGIN || p.y < EDGE_MARGIN || p.x > win.width - EDGE_MARGIN ||
            p.y > win.height - EDGE_MARGIN)
            return false;
        for (const engine::Rect& button : buttons) {
            if (button.containsPoint(p)) return false;
        }
    }
    return true;
}

bool startsOffSliders(const Swipe& s, const SceneProbe& probe) {
    engine::Vec2 down = probe.toWindow(s.from);
    for (const engine::Vec2& offset :
         {engine::Vec2(0, 0), engine::Vec2(SLIDER_PROBE, 0), engine::Vec2(-SLIDER_PROBE, 0),
          engine::Vec2(0, SLIDER_PROBE), engine::Vec2(0, -SLIDER_PROBE)}) {
        if (probe.sliderUnder(down + offset)) return false;
    }
    return true;
}

// Square across the rope at segment i, where that segment will be when the finger crosses it.
void crossingAt(const RopeView& rope, int i, b2Vec2* at, b2Vec2* normal) {
    const int n = int(rope.chain.size());
    const b2Body* segment = rope.chain[i];
    *at = segment->GetPosition() + CROSSING_SECONDS * segment->GetLinearVelocity();
    b2Vec2 along = rope.chain[std::min(i + 1, n - 1)]->GetPosition() - rope.chain[i - 1]->GetPosition();
    if (along.Normalize() < 1e-6f) along = segment->GetWorldVector(b2Vec2(1, 0));
    *normal = b2Vec2(-along.y, along.x);
}

}  // namespace

// From the hero's end back to the second segment: the first, at the rope point, cannot be cut.
bool planSwipe(const RopeView& rope, const std::vector<RopeView>& keep, const SceneProbe& probe, Swipe* out) {
    const std::vector<engine::Rect> buttons = buttonsOf(probe);
    for (int i = int(rope.chain.size()) - 1; i >= 1; --i) {
        b2Vec2 at, square;
        crossingAt(rope, i, &at, &square);
        for (float degrees : SWIPE_ANGLES) {
            b2Rot turn(degrees * b2_pi / 180.0f);
            b2Vec2 normal = b2Mul(turn, square);
            for (float side : {1.0f, -1.0f}) {
                Swipe s{at - (side * SWIPE_LEAD / PTM) * normal, at + (side * SWIPE_OVERSHOOT / PTM) * normal,
                        at + (side * SWIPE_LEAD / PTM) * normal};
                if (clearOfRopes(s, keep) && startsOffSliders(s, probe) && pathOnScreen(s, probe, buttons)) {
                    *out = s;
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace solver
