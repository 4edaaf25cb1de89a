/*
 * Answers the solver's questions about the running level by reading its Box2D world and layer. The
 * list queries walk all bodies, map each to its sprite and choose by kind or joint; rails() and
 * target() build on those lists. Nothing is stored between calls, so an answer holds for the
 * moment it was asked, and the pointers in it must not be used after their bodies are destroyed.
 * Positions are in metres except at the window side, where toWindow() and sliderUnder() convert
 * with PTM and the layer's transform.
 */
#include "tools/solver/SceneProbe.h"

#include <algorithm>
#include <limits>

#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"
#include "scene/SimpleQueryCallback.h"
#include "scene/mainSceneLayer.h"

namespace solver {

namespace {
// The destination's sensor lies between 16 and 48 units below its centre.
constexpr float SENSOR_DROP = 32.0f / PTM;

// Returns the first prismatic joint on the body, or null, by which rails() and homeOf() tell a
// point on a rail from a fixed one.
b2PrismaticJoint* railJointOf(b2Body* body) {
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        if (edge->joint->GetType() == e_prismaticJoint) return static_cast<b2PrismaticJoint*>(edge->joint);
    }
    return nullptr;
}
}  // namespace

float RailView::along() const {
    // Projects the slider's offset from the rail's origin onto the unit axis: origin (2, 0), axis
    // (1, 0) and slider (3.5, 0) give 1.5. The other side is negative.
    return b2Dot(slider->body->GetPosition() - origin, axis);
}

Box2DSprite* SceneProbe::hero() const {
    for (int i = 0; i < mainSceneLayer::ROLE_SLOTS; ++i) {
        // The first slot whose sprite has a body wins. Callers must expect null when there is
        // none.
        if (layer_->roles[i] && layer_->roles[i]->body) return layer_->roles[i];
    }
    return nullptr;
}

std::vector<RopeView> SceneProbe::ropes() const {
    std::vector<RopeView> out;
    for (b2Body* body = layer_->world->GetBodyList(); body; body = body->GetNext()) {
        Box2DSprite* s = Box2DSprite::fromBody(body);
        // Only the last segment passes, so each rope is listed once however many segments it has.
        if (!s || s->kind() != Kind::ROPE_SEGMENT || s != s->lastSegment) continue;
        RopeView rope;
        // This can be null, so users test it first, as movesFrom() does.
        rope.point = s->tiedTo;
        for (Box2DSprite* seg = s; seg; seg = seg->prevSegment) {
            if (seg->body) rope.chain.push_back(seg->body);
        }
        // The walk went backwards from the last segment; reversed, the chain ends with it.
        std::reverse(rope.chain.begin(), rope.chain.end());
        out.push_back(rope);
    }
    return out;
}

std::vector<RailView> SceneProbe::rails() const {
    std::vector<RailView> out;
    for (Box2DSprite* point : ropePoints()) {
        if (!Kind::isDraggable(point->kind())) continue;
        b2PrismaticJoint* joint = railJointOf(point->body);
        if (!joint) continue;
        RailView rail;
        rail.slider = point;
        // The anchor and axis are stored in body A's own frame and must be turned into world
        // values before along() can use them.
        rail.origin = joint->GetBodyA()->GetWorldPoint(joint->GetLocalAnchorA());
        rail.axis = joint->GetBodyA()->GetWorldVector(joint->GetLocalAxisA());
        // Only the upper limit is read, so the rail is taken to reach equally far to both sides of
        // its origin.
        rail.halfLength = joint->GetUpperLimit();
        out.push_back(rail);
    }
    return out;
}

std::vector<Box2DSprite*> SceneProbe::ropePoints() const {
    std::vector<Box2DSprite*> out;
    for (b2Body* body = layer_->world->GetBodyList(); body; body = body->GetNext()) {
        Box2DSprite* s = Box2DSprite::fromBody(body);
        if (s && Kind::isRopePoint(s->kind())) out.push_back(s);
    }
    // Box2D puts a new body at the head of its list, so the walk meets the newest first.
    // Move::objects holds indices into this result: another order would make stored moves act on
    // other points.
    std::reverse(out.begin(), out.end());  // in placement order
    return out;
}

std::vector<Box2DSprite*> SceneProbe::rewardsLeft() const {
    std::vector<Box2DSprite*> out;
    for (b2Body* body = layer_->world->GetBodyList(); body; body = body->GetNext()) {
        Box2DSprite* s = Box2DSprite::fromBody(body);
        if (s && s->kind() == Kind::REWARD) out.push_back(s);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

b2Vec2 SceneProbe::target() const {
    Box2DSprite* h = hero();
    b2Vec2 from = h ? h->body->GetPosition() : b2Vec2(0, 0);
    float best = std::numeric_limits<float>::max();
    b2Vec2 out =
        layer_->destination ? layer_->destination->body->GetPosition() - b2Vec2(0, SENSOR_DROP) : from;
    // A reward beats the goal at any distance: with rewards 5 and 3 metres away and the goal at 1,
    // the one at 3 is chosen. The goal counts only once no reward is left.
    for (Box2DSprite* reward : rewardsLeft()) {
        float d = b2Distance(from, reward->body->GetPosition());
        if (d < best) {
            best = d;
            out = reward->body->GetPosition();
        }
    }
    return out;
}

b2Vec2 SceneProbe::homeOf(const Box2DSprite* ropePoint) const {
    // A slider's home is the anchor of its rail, which dragging does not change, so
    // HintPlan::build() can match labels wherever the slider stands.
    if (b2PrismaticJoint* joint = railJointOf(ropePoint->body)) {
        return joint->GetBodyA()->GetWorldPoint(joint->GetLocalAnchorA());
    }
    return ropePoint->body->GetPosition();
}

engine::Vec2 SceneProbe::toWindow(const b2Vec2& metres) const {
    return layer_->convertToWorldSpace(engine::Vec2(metres.x * PTM, metres.y * PTM));
}

Box2DSprite* SceneProbe::sliderUnder(const engine::Vec2& window) const {
    engine::Vec2 p = layer_->convertToNodeSpace(window);
    b2Vec2 q(p.x / PTM, p.y / PTM);
    SimpleQueryCallback query(q);
    b2AABB box;
    // The query needs an area, so the point is widened by one design unit to each side.
    box.lowerBound = q - b2Vec2(1.0f / PTM, 1.0f / PTM);
    box.upperBound = q + b2Vec2(1.0f / PTM, 1.0f / PTM);
    layer_->world->QueryAABB(&query, box);
    return query.fixture ? Box2DSprite::fromBody(query.fixture->GetBody()) : nullptr;
}

bool SceneProbe::hasMovingObjects() const {
    for (b2Body* body = layer_->world->GetBodyList(); body; body = body->GetNext()) {
        Box2DSprite* s = Box2DSprite::fromBody(body);
        // One body with a slide joint is enough; movesFrom() then adds longer waits for a calm
        // hero.
        if (s && s->slideJoint) return true;
    }
    return false;
}

float SceneProbe::fastestSegmentSpeed() const {
    // Without any rope segment the result stays 0, the same as for ropes at rest.
    float fastest = 0;
    for (b2Body* body = layer_->world->GetBodyList(); body; body = body->GetNext()) {
        Box2DSprite* s = Box2DSprite::fromBody(body);
        if (s && s->kind() == Kind::ROPE_SEGMENT)
            fastest = std::max(fastest, body->GetLinearVelocity().Length());
    }
    return fastest;
}

bool SceneProbe::passed() const {
    // This and failed() are both false while the outcome has any other value, so !passed() does
    // not mean the level was lost.
    return layer_->outcome == mainSceneLayer::Outcome::Passed;
}

bool SceneProbe::failed() const {
    return layer_->outcome == mainSceneLayer::Outcome::Failed;
}

}  // namespace solver
