/*
 * A rope is a chain of small bodies held by revolute joints, plus one distance joint from end to
 * end that caps its stretch. That distance joint is also the rope's record: its user data carries
 * the last segment, from which the prevSegment links lead back to the first. buildRope sets up
 * these links and forgetLengthJoint follows them when Box2D destroys the joint along with a body.
 */
#include "scene/RopeBuilder.h"

#include "engine/Node.h"
#include "scene/ObjectKind.h"

namespace {
// Each segment's joint points lie this fraction of its width on either side of its centre.
constexpr float JOINT_OFFSET = 0.3f;
constexpr int DEFAULT_SEGMENTS = 20;

void joinWithRevolute(b2World& world, b2Body* a, b2Body* b, const b2Vec2& worldAnchor, const b2Vec2& localA,
                      const b2Vec2& localB) {
    b2RevoluteJointDef def;
    def.Initialize(a, b, worldAnchor);
    // These replace the anchors Initialize derived from worldAnchor. The segments all start at one
    // position, so the anchors do not yet meet and the solver draws the chain out.
    def.localAnchorA = localA;
    def.localAnchorB = localB;
    def.enableLimit = false;
    def.enableMotor = false;
    def.collideConnected = false;
    world.CreateJoint(&def);
}

// A distance joint with no lower bound and no spring stands for a rope joint.
b2Joint* joinWithLength(b2World& world, b2Body* a, b2Body* b, float maxLength, Box2DSprite* carried) {
    b2DistanceJointDef rope;
    rope.bodyA = a;
    rope.bodyB = b;
    rope.localAnchorA.SetZero();
    rope.localAnchorB.SetZero();
    // With a minimum of 0 the ends may come as close as they like; only maxLength constrains them.
    rope.minLength = 0;
    rope.maxLength = maxLength;
    rope.length = maxLength;
    rope.stiffness = 0;
    rope.damping = 0;
    rope.collideConnected = false;
    rope.userData.pointer = reinterpret_cast<uintptr_t>(carried);
    return world.CreateJoint(&rope);
}
}  // namespace

int ropeSegmentCountOf(const Box2DSprite* ropePoint) {
    return ropePoint->ropeSegmentCount > 0 ? ropePoint->ropeSegmentCount : DEFAULT_SEGMENTS;
}

std::string ropeSkinImage(int skin) {
    return skin == 0 ? "rope.png" : "rope" + std::to_string(skin + 1) + ".png";
}

std::vector<Box2DSprite*> buildRope(b2World& world, engine::Node* layer, engine::Vec2 pos, Box2DSprite* from,
                                    Box2DSprite* to, int count, const RopeLook& look) {
    std::vector<Box2DSprite*> segments;
    for (int i = 0; i < count; ++i) {
        Box2DSprite* segment = Box2DSprite::create(look.image.c_str());
        // All images are loaded before the first body is made, so a failure here leaves the world
        // and the layer unchanged.
        if (!segment) return {};
        segments.push_back(segment);
    }
    if (segments.empty()) return {};
    b2Body* prevBody = from->body;
    Box2DSprite* prevSegment = nullptr;
    for (Box2DSprite* segment : segments) {
        segment->setTag(Kind::ROPE_SEGMENT);
        // Must precede createLinkedBody, which places the body at the sprite's position.
        segment->setPosition(pos);
        b2Body* body = createLinkedBody(world, segment, b2_dynamicBody);
        layer->addChild(segment, look.z);
        const engine::Size size = segment->getContentSize();
        b2PolygonShape box;
        box.SetAsBox(size.width / PTM / 2, size.height / PTM / 2);
        addFixture(body, box, look.material);
        const float offset = JOINT_OFFSET * size.width / PTM;
        // The first segment hangs from the centre of `from`, the others from the far joint point
        // of the segment before.
        b2Vec2 anchorOnPrev = prevBody == from->body ? b2Vec2(0, 0) : b2Vec2(offset, 0);
        joinWithRevolute(world, prevBody, body, body->GetWorldPoint(b2Vec2(-offset, 0)), anchorOnPrev,
                         b2Vec2(-offset, 0));
        segment->prevSegment = prevSegment;
        prevSegment = segment;
        prevBody = body;
    }
    Box2DSprite* last = segments.back();
    const float w = last->getContentSize().width;
    const float offset = JOINT_OFFSET * w / PTM;
    joinWithRevolute(world, last->body, to->body, last->body->GetWorldPoint(b2Vec2(offset, 0)),
                     b2Vec2(offset, 0), b2Vec2(0, 0));
    // Each segment adds the distance between its two joint points, 0.6 of its width. With 20
    // segments 32 wide and a `to` 64 wide: (0.6 * 20 * 32 + 32) / 64 = 6.5 metres.
    const float maxLength = (2 * JOINT_OFFSET * count * w + 0.5f * to->getContentSize().width) / PTM;
    b2Joint* ropeJoint = joinWithLength(world, from->body, to->body, maxLength, last);
    for (Box2DSprite* segment : segments) {
        segment->lastSegment = last;
        segment->tiedTo = from;
        segment->ropeJoint = ropeJoint;
    }
    from->tiedTo = to;
    return segments;
}

void forgetLengthJoint(b2Joint* joint) {
    if (joint->GetType() != e_distanceJoint) return;
    auto* last = reinterpret_cast<Box2DSprite*>(joint->GetUserData().pointer);
    // Once a rope is forgotten its ropeJoint is null, so a second call stops here and the hero's
    // count is not lowered twice.
    if (!last || last->ropeJoint != joint) return;
    Box2DSprite* ropePoint = last->tiedTo;
    Box2DSprite* held = Box2DSprite::fromBody(joint->GetBodyB());
    if (held) {
        // buildRope neither raises ropeCount nor adds the connect node, so the code that builds a
        // rope has to do both for this to balance.
        held->ropeCount -= 1;
        held->removeConnectNodes(last);
    }
    // A rope point that has since been tied to something else keeps its new tie.
    if (ropePoint && ropePoint->tiedTo == held) ropePoint->tiedTo = nullptr;
    // lastSegment and prevSegment are left as they are, so the chain can still be walked.
    for (Box2DSprite* segment = last; segment; segment = segment->prevSegment) {
        segment->ropeJoint = nullptr;
        segment->tiedTo = nullptr;
    }
}
