/*
 * Ties heroes to rope points, cuts those ropes again, and keeps the table that pairs touches with
 * blades. A rope's state is spread over its segments, its rope point's tiedTo and the hero's
 * ropeCount and connect nodes, so tying and cutting have to update them together. A cut parts the
 * chain at once, but the segments' bodies stay in the world until their fade ends and removePlank
 * destroys them. Box2D forbids destroying joints and bodies while the world is stepping, so cuts
 * must not run inside a contact callback.
 */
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
#include "scene/RopeBuilder.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int ROPE_SEGMENT_Z = 30;
constexpr float CUT_FADE_SECONDS = 0.5f;
}  // namespace

int mainSceneLayer::ropeSegmentsOf(const Box2DSprite* from) {
    return ropeSegmentCountOf(from);
}

// The request is noted before the checks, so a refused rope is noted too. The hero's count and
// connect node change only once segments exist, which keeps ropeCount in step with what
// removeJoint later takes away.
void mainSceneLayer::createRope(engine::Vec2 pos, Box2DSprite* from, Box2DSprite* to) {
    notePlacement("createRope", pos, {}, nullptr, from, to);
    if (!from || !to || !from->body || !to->body) return;
    const int n = ropeSegmentsOf(from);
    if (from->tiedTo == to || levelOver) return;
    const RopeLook look{ropeSkinImage(GameState::sharedGameState()->ropeSkinInUse()), ROPE_SEGMENT_Z,
                        material::ROPE_SEGMENT};
    std::vector<Box2DSprite*> segments = buildRope(*world, this, pos, from, to, n, look);
    if (segments.empty()) return;
    to->ropeCount += 1;
    to->addConnectNodes(segments.back());
}

void mainSceneLayer::removeJoint(b2Body* segmentBody, bool withSound) {
    Box2DSprite* s = Box2DSprite::fromBody(segmentBody);
    // The first segment has no prevSegment and so can not be cut. A rope already cut has lost its
    // lastSegment links, so a second cut during the fade stops here and ropeCount drops only once.
    if (!s || !s->lastSegment || !s->prevSegment || levelOver) return;
    if (withSound) AudioManager::playEffect("audio/cut.mp3");
    if (s->ropeJoint) world->DestroyJoint(s->ropeJoint);
    Box2DSprite* ropePoint = s->tiedTo;
    Box2DSprite* hero = ropePoint ? ropePoint->tiedTo : nullptr;
    if (hero) {
        hero->ropeCount -= 1;
        hero->removeConnectNodes(s->lastSegment);
    }
    if (ropePoint) ropePoint->tiedTo = nullptr;
    // Counts the segments before the cut one: cutting the third segment gives 2.
    int cutIndex = 0;
    for (Box2DSprite* prev = s->prevSegment; prev; prev = prev->prevSegment) ++cutIndex;
    // Walks from the last segment back to the first. The prevSegment links must survive this loop,
    // while the cleared ropeJoint keeps a segment from pointing at the joint destroyed above.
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

// One call cuts at most one rope, the one whose segment getConnectNodes returns, and does it
// silently. The hero must not be null.
void mainSceneLayer::removeRoleRopes(Box2DSprite* hero) {
    if (hero->ropeCount == 0) return;
    Box2DSprite* segment = hero->getConnectNodes();
    if (segment) removeJoint(segment->body, false);
}

// The body goes before the sprite, and the sprite's removal comes last because it may free the
// segment.
void mainSceneLayer::removePlank(Box2DSprite* segment) {
    if (b2Body* body = segment->body) {
        while (b2JointEdge* edge = body->GetJointList()) world->DestroyJoint(edge->joint);
        world->DestroyBody(body);
        segment->body = nullptr;
    }
    segment->removeFromParentAndCleanup(true);
}

// A touchId of -1 marks a free slot. When none is free the touch is dropped, and getFromMap then
// returns null for it.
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
