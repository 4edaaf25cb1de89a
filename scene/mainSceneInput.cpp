/*
 * Turns touches into one of two actions: dragging a slider along its rail or drawing a blade
 * trail. touchBegan makes the choice by querying the world around the finger, and later events
 * follow it by looking for the touch's blade first. A touch without a blade drives the single
 * shared mouseJoint, so one drag can run at a time while several blades may exist beside it. The
 * handlers call finishSettling before they use the world, since a worker may still be stepping it.
 */
#include "app/GameManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "scene/Blade.h"
#include "scene/ObjectKind.h"
#include "scene/SceneNeighbours.h"
#include "scene/SimpleQueryCallback.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr float HELP_FADE_SECONDS = 0.5f;
constexpr int TRAIL_POINTS = 50;
constexpr int TRAIL_Z = 90;
// One scene unit in metres, so the pick box measures two units on each side around the finger.
constexpr float PICK_HALF_SIZE = 1.0f / PTM;
constexpr float DRAG_FREQUENCY = 5.0f;
constexpr float DRAG_DAMPING_RATIO = 0.7f;
constexpr float DRAG_FORCE_PER_WEIGHT = 4.0f;

b2Vec2 toMetres(const engine::Vec2& p) {
    return b2Vec2(p.x / PTM, p.y / PTM);
}
}  // namespace

bool mainSceneLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    finishSettling();
    fadeHelpOverlays();
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    const b2Vec2 q = toMetres(p);
    SimpleQueryCallback query(q);
    b2AABB box;
    box.lowerBound = q - b2Vec2(PICK_HALF_SIZE, PICK_HALF_SIZE);
    box.upperBound = q + b2Vec2(PICK_HALF_SIZE, PICK_HALF_SIZE);
    world->QueryAABB(&query, box);
    // While a drag is held, a second finger on a slider falls through and starts a blade instead.
    if (query.fixture && !mouseJoint) {
        startDrag(query.fixture->GetBody(), q);
        return true;
    }
    Blade* blade = Blade::bladeWithMaximumPoint(TRAIL_POINTS, world.get());
    if (!blade) return true;
    insertToMap(touch, blade);
    addChild(blade, TRAIL_Z);
    blade->push(p);
    neighbours::hideSkip(hud);
    return true;
}

void mainSceneLayer::fadeHelpOverlays() {
    for (engine::Sprite* overlay : {helpPointer, helpCutPath, helpDragPath, helpTiltImage}) {
        if (overlay && overlay->isVisible()) overlay->runAction(engine::FadeOut::create(HELP_FADE_SECONDS));
    }
}

void mainSceneLayer::startDrag(b2Body* slider, const b2Vec2& target) {
    // A resting slider is static, and Box2D gives static bodies no mass. The type must change
    // before GetMass and b2LinearStiffness read the mass below.
    slider->SetType(b2_dynamicBody);
    b2MouseJointDef def;
    def.bodyA = groundBody;
    def.bodyB = slider;
    def.collideConnected = true;
    def.target = target;
    // The limit grows with the slider's weight: gravity 10 and mass 2 give 10 * 4 * 2 = 80.
    def.maxForce = GameManager::sharedGameManager()->getGravity() * DRAG_FORCE_PER_WEIGHT * slider->GetMass();
    b2LinearStiffness(def.stiffness, def.damping, DRAG_FREQUENCY, DRAG_DAMPING_RATIO, def.bodyA, def.bodyB);
    mouseJoint = static_cast<b2MouseJoint*>(world->CreateJoint(&def));
    slider->SetAwake(true);
    Box2DSprite* sprite = Box2DSprite::fromBody(slider);
    if (sprite->touchCircle) sprite->touchCircle->setVisible(false);
}

void mainSceneLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    finishSettling();
    if (engine::Director::getInstance()->isPaused()) return;
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (Blade* blade = getFromMap(touch)) {
        blade->push(p);
        return;
    }
    if (mouseJoint) mouseJoint->SetTarget(toMetres(p));
}

void mainSceneLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    finishSettling();
    if (engine::Director::getInstance()->isPaused()) return;
    if (Blade* blade = getFromMap(touch)) {
        blade->dim(true);
        removeFromMap(touch);
        return;
    }
    if (mouseJoint) endDrag();
}

void mainSceneLayer::touchCancelled(engine::Touch* touch, engine::Event* event) {
    touchEnded(touch, event);
}

// A released slider stays where it is, on its rail.
void mainSceneLayer::endDrag() {
    // The body must be read before DestroyJoint frees the joint. Clearing mouseJoint afterwards
    // lets touchBegan start the next drag.
    b2Body* slider = mouseJoint->GetBodyB();
    slider->SetType(b2_staticBody);
    world->DestroyJoint(mouseJoint);
    mouseJoint = nullptr;
    Box2DSprite* sprite = Box2DSprite::fromBody(slider);
    if (sprite->touchCircle) {
        // The circle was hidden when the drag started and has not followed the slider, so it is
        // moved before it shows again.
        sprite->touchCircle->setPosition(sprite->getPosition());
        sprite->touchCircle->setVisible(true);
    }
}
