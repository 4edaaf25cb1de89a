/*
 * Stops a Box2D box query at the first draggable fixture whose shape really contains the point, as
 * the query itself matches only bounding boxes; returning true continues the search.
 */
#include "scene/SimpleQueryCallback.h"

#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"

bool SimpleQueryCallback::ReportFixture(b2Fixture* f) {
    b2Body* body = f->GetBody();
    if (body->GetType() != b2_staticBody && body->GetType() != b2_dynamicBody) return true;
    Box2DSprite* sprite = Box2DSprite::fromBody(body);
    if (!sprite || !Kind::isDraggable(sprite->kind())) return true;
    if (!f->GetShape()->TestPoint(body->GetTransform(), point)) return true;
    fixture = f;
    return false;
}
