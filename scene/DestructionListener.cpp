/*
 * Passes Box2D's notices of implicit destruction on to whatever still points at the joint or
 * fixture.
 */
#include "scene/DestructionListener.h"

#include "scene/Box2DSprite.h"
#include "scene/ContactListener.h"
#include "scene/RopeBuilder.h"

void DestructionListener::SayGoodbye(b2Joint* joint) {
    if (joint == drag_) drag_ = nullptr;
    // The sliding sprite may be at either end.
    for (b2Body* body : {joint->GetBodyA(), joint->GetBodyB()}) {
        Box2DSprite* sprite = Box2DSprite::fromBody(body);
        if (sprite && sprite->slideJoint == joint) sprite->slideJoint = nullptr;
    }
    forgetLengthJoint(joint);
}

void DestructionListener::SayGoodbye(b2Fixture* fixture) {
    contacts_.forget(fixture);
}
