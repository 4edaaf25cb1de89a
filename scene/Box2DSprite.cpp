/*
 * A sprite's plank copies and rope ends live in fixed arrays where null marks a free slot, so
 * entries may have gaps; the contact query below reads the world only.
 */
#include "scene/Box2DSprite.h"

#include <algorithm>

Box2DSprite* Box2DSprite::create(const char* file) {
    static unsigned long made = 0;
    return engine::createWith<Box2DSprite>([file](Box2DSprite* sprite) {
        // The number is taken before the image loads, so a failed load leaves a gap but later
        // sprites still get higher numbers.
        sprite->creationOrder_ = ++made;
        return sprite->initWithFile(file);
    });
}

void Box2DSprite::setPlankCopy(int index, engine::Node* sprite) {
    if (index >= 0 && index < PLANK_COPY_SLOTS) plankCopies[index] = sprite;
}

engine::Node* Box2DSprite::getPlankCopy(int index) const {
    return index >= 0 && index < PLANK_COPY_SLOTS ? plankCopies[index] : nullptr;
}

void Box2DSprite::addConnectNodes(Box2DSprite* segment) {
    auto slot = std::find(connectNodes.begin(), connectNodes.end(), nullptr);
    if (slot != connectNodes.end()) *slot = segment;
}

void Box2DSprite::removeConnectNodes(Box2DSprite* segment) {
    auto slot = std::find(connectNodes.begin(), connectNodes.end(), segment);
    if (slot != connectNodes.end()) *slot = nullptr;
}

// First means lowest slot, not oldest: a freed slot 0 is refilled by the next rope added, which is
// then the one returned.
Box2DSprite* Box2DSprite::getConnectNodes() const {
    for (Box2DSprite* segment : connectNodes) {
        if (segment) return segment;
    }
    return nullptr;
}

bool isBodyCollidingWithObjectType(b2Body* body, int kind) {
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // Box2D also lists contacts whose bounding boxes merely overlap.
        if (!contact->IsTouching()) continue;
        for (b2Fixture* fixture : {contact->GetFixtureA(), contact->GetFixtureB()}) {
            Box2DSprite* sprite = Box2DSprite::fromBody(fixture->GetBody());
            if (sprite && sprite->kind() == kind) return true;
        }
    }
    return false;
}
