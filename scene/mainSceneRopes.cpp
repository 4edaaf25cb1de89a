#include <algorithm>
#include <string>
#include <vector>

#include "app/GameState.h"
#include "audio/AudioManager.h"
#include "engine/Actions.h"
#include "engine/Touch.h"
#include "engine/Trace.h"
#include "scene/BodyBuilder.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int ROPE_SEGMENT_Z = 30;
// Each segment's joint points lie this fraction of its width on either side of its centre.
constexpr float JOINT_OFFSET = 0.3f;
constexpr float CUT_FADE_SECONDS = 0.5f;

std::string ropeImage() {
    int skin = GameState::sharedGameState()->ropeSkinInUse();
    return skin == 0 ? "rope.png" : "rope" + std::to_string(skin + 1) + ".png";
}

void joinWithRevolute(b2World& world, b2Body* a, b2Body* b, const b2Vec2& worldAnchor, const b2Vec2& localA,
                      const b2Vec2& localB) {
    b2RevoluteJointDef def;
    def.Initialize(a, b, worldAnchor);
    def.localAnchorA = localA;
    def.localAnchorB = localB;
    def.enableLimit = false;
    def.enableMotor = false;
    def.collideConnected = false;
    world.CreateJoint(&def);
}
}  // namespace

int mainSceneLayer::ropeSegmentsOf(const Box2DSprite* from) {
    return from->ropeSegmentCount > 0 ? from->ropeSegmentCount : DEFAULT_ROPE_SEGMENTS;
}

void mainSceneLayer::createRope(engine::Vec2 pos, Box2DSprite* from, Box2DSprite* to) {
    if (!from || !to || !from->body || !to->body) return;
    const int n = ropeSegmentsOf(from);
    if (from->tiedTo == to || levelOver) return;
    const std::string image = ropeImage();
    std::vector<Box2DSprite*> segments;
    for (int i = 0; i < n; ++i) {
        Box2DSprite* segment = Box2DSprite::create(image.c_str());
        if (!segment) return;
        segments.push_back(segment);
    }
    b2Body* prevBody = from->body;
    Box2DSprite* prevSegment = nullptr;
    for (Box2DSprite* segment : segments) {
        segment->setTag(Kind::ROPE_SEGMENT);
        segment->setPosition(pos);
        b2Body* body = createLinkedBody(*world, segment, b2_dynamicBody);
        addChild(segment, ROPE_SEGMENT_Z);
        addSpriteBoxFixture(body, segment, material::ROPE_SEGMENT);
        const float offset = JOINT_OFFSET * segment->getContentSize().width / PTM;
        b2Vec2 anchorOnPrev = prevBody == from->body ? b2Vec2(0, 0) : b2Vec2(offset, 0);
        joinWithRevolute(*world, prevBody, body, body->GetWorldPoint(b2Vec2(-offset, 0)), anchorOnPrev,
                         b2Vec2(-offset, 0));
        segment->prevSegment = prevSegment;
        prevSegment = segment;
        prevBody = body;
    }
    Box2DSprite* last = segments.back();
    const float w = last->getContentSize().width;
    const float offset = JOINT_OFFSET * w / PTM;
    joinWithRevolute(*world, last->body, to->body, last->body->GetWorldPoint(b2Vec2(offset, 0)),
                     b2Vec2(offset, 0), b2Vec2(0, 0));

    b2DistanceJointDef rope;
    rope.bodyA = from->body;
    rope.bodyB = to->body;
    rope.localAnchorA.SetZero();
    rope.localAnchorB.SetZero();
    rope.minLength = 0;
    rope.maxLength = (2 * JOINT_OFFSET * n * w + 0.5f * to->getContentSize().width) / PTM;
    rope.length = rope.maxLength;
    rope.stiffness = 0;
    rope.damping = 0;
    rope.collideConnected = false;
    rope.userData.pointer = reinterpret_cast<uintptr_t>(last);
    b2Joint* ropeJoint = world->CreateJoint(&rope);

    for (Box2DSprite* segment : segments) {
        segment->lastSegment = last;
        segment->tiedTo = from;
        segment->ropeJoint = ropeJoint;
    }
    from->tiedTo = to;
    to->ropeCount += 1;
    to->addConnectNodes(last);
}

void mainSceneLayer::removeJoint(b2Body* segmentBody, bool withSound) {
    Box2DSprite* s = Box2DSprite::fromBody(segmentBody);
    if (!s || !s->lastSegment || !s->prevSegment || levelOver) return;
    if (withSound) AudioManager::playEffect("audio/cut.mp3");
    world->DestroyJoint(s->ropeJoint);
    Box2DSprite* ropePoint = s->tiedTo;
    Box2DSprite* hero = ropePoint ? ropePoint->tiedTo : nullptr;
    if (hero) {
        hero->ropeCount -= 1;
        hero->removeConnectNodes(s->lastSegment);
    }
    if (ropePoint) ropePoint->tiedTo = nullptr;
    int cutIndex = 0;
    for (Box2DSprite* prev = s->prevSegment; prev; prev = prev->prevSegment) ++cutIndex;
    for (Box2DSprite* segment = s->lastSegment; segment; segment = segment->prevSegment) {
        segment->lastSegment = nullptr;
        segment->ropeJoint = nullptr;
        segment->runAction(engine::Sequence::create(
            engine::FadeOut::create(CUT_FADE_SECONDS),
            engine::CallFunc::create([this, segment] { removePlank(segment); }), nullptr));
    }
    // The newest joint comes first: the one to the next segment (or the hero), so the chain parts here.
    if (b2JointEdge* edge = segmentBody->GetJointList()) world->DestroyJoint(edge->joint);
    engine::Trace::getInstance()->write(
        "cut", engine::TraceFields().add("segment", cutIndex).add("ropes", hero ? hero->ropeCount : 0));
}

void mainSceneLayer::removeRoleRopes(Box2DSprite* hero) {
    if (hero->ropeCount == 0) return;
    Box2DSprite* segment = hero->getConnectNodes();
    if (segment) removeJoint(segment->body, false);
}

void mainSceneLayer::removePlank(Box2DSprite* segment) {
    if (b2Body* body = segment->body) {
        while (b2JointEdge* edge = body->GetJointList()) world->DestroyJoint(edge->joint);
        world->DestroyBody(body);
        segment->body = nullptr;
    }
    segment->removeFromParentAndCleanup(true);
}

void mainSceneLayer::insertToMap(engine::Touch* touch, Blade* blade) {
    auto slot =
        std::find_if(touchMap.begin(), touchMap.end(), [](const TouchSlot& s) { return s.touchId == -1; });
    if (slot != touchMap.end()) *slot = TouchSlot{touch->getID(), blade};
}

void mainSceneLayer::removeFromMap(engine::Touch* touch) {
    auto slot = std::find_if(touchMap.begin(), touchMap.end(),
                             [touch](const TouchSlot& s) { return s.touchId == touch->getID(); });
    if (slot != touchMap.end()) *slot = TouchSlot{};
}

Blade* mainSceneLayer::getFromMap(engine::Touch* touch) const {
    auto slot = std::find_if(touchMap.begin(), touchMap.end(),
                             [touch](const TouchSlot& s) { return s.touchId == touch->getID(); });
    return slot != touchMap.end() ? slot->blade : nullptr;
}
