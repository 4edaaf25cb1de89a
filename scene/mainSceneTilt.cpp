/*
 * Turns tilt readings into pushes on the heroes and shows the help pictures for cutting, dragging
 * and tilting. The cut and drag helps share one path: placeHelpPath makes the pointer and the path
 * sprite, and only after it succeeds may the pointer be positioned and animated. helpPointer is a
 * single field, so a later help replaces the pointer that pointerAt measures.
 */
#include "app/GameManager.h"
#include "engine/Actions.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr float TILT_IMPULSE_PER_G = 0.25f;
constexpr int HELP_Z = 90;
constexpr float HELP_WAIT_SECONDS = 2.0f;
constexpr float HELP_SWIPE_SECONDS = 1.0f;
constexpr float HELP_DRAG_SECONDS = 2.0f;
const engine::Color3B HELP_PATH_TINT(252, 122, 36);
}  // namespace

// Tilting pushes a hanging hero across the gravity.
void mainSceneLayer::tilt(double ax, double ay) {
    if (levelOver) return;
    finishSettling();
    const b2Vec2 gravity = world->GetGravity();
    for (int i = 0; i < roleCount; ++i) {
        Box2DSprite* hero = roles[i];
        // Empty role slots, heroes without a rope and heroes without a body are passed over.
        if (!hero || hero->ropeCount == 0 || !hero->body) continue;
        b2Body* body = hero->body;
        if (body->GetType() != b2_dynamicBody || !body->IsAwake()) continue;
        const double mass = body->GetMass();
        if (gravity.y != 0) {
            // Scaling by mass makes the change of speed the same for light and heavy heroes: ax =
            // 0.4 adds 0.4 * 0.25 = 0.1 to the sideways speed. It adds up with each reading, so
            // the rate of calls matters. Pushing at the centre of mass causes no spin.
            body->ApplyLinearImpulse(b2Vec2(static_cast<float>(ax * mass * TILT_IMPULSE_PER_G), 0),
                                     body->GetWorldCenter(), false);
        }
        if (gravity.x != 0) {
            body->ApplyLinearImpulse(b2Vec2(0, static_cast<float>(ay * mass * TILT_IMPULSE_PER_G)),
                                     body->GetWorldCenter(), false);
        }
    }
}

// The pointer's upper-right corner rests at `corner`.
engine::Vec2 mainSceneLayer::pointerAt(engine::Vec2 corner) const {
    // The sprite is positioned by its centre, so a 60 x 80 pointer with its corner at (200, 300)
    // sits at (170, 260). helpPointer must already be set.
    const engine::Size& size = helpPointer->getContentSize();
    return engine::Vec2(corner.x - 0.5f * size.width, corner.y - 0.5f * size.height);
}

// path refers to the caller's own field, so the new sprite is stored there. If either picture can
// not be made, neither is added to the scene and the caller must stop.
bool mainSceneLayer::placeHelpPath(const char* pathImage, engine::Sprite*& path, engine::Vec2 pos) {
    helpPointer = engine::Sprite::create("help1.png");
    path = engine::Sprite::create(pathImage);
    if (!helpPointer || !path) return false;
    path->setPosition(pos);
    path->setColor(HELP_PATH_TINT);
    addChild(path, HELP_Z);
    addChild(helpPointer, HELP_Z);
    return true;
}

void mainSceneLayer::showHelpCut(engine::Vec2 pos) {
    notePlacement("showHelpCut", pos, {}, nullptr);
    if (!placeHelpPath("help2.png", helpCutPath, pos)) return;
    const float halfPath = 0.5f * helpCutPath->getContentSize().width;
    // The swipe runs from the left end of the path to the right: a path 200 wide at x = 320 takes
    // the corner from 220 to 420, once.
    helpPointer->setPosition(pointerAt(engine::Vec2(pos.x - halfPath, pos.y)));
    helpPointer->runAction(engine::Sequence::create(
        engine::DelayTime::create(HELP_WAIT_SECONDS),
        engine::MoveTo::create(HELP_SWIPE_SECONDS, pointerAt(engine::Vec2(pos.x + halfPath, pos.y))),
        nullptr));
}

void mainSceneLayer::showHelpDrag(engine::Vec2 pos) {
    notePlacement("showHelpDrag", pos, {}, nullptr);
    if (!placeHelpPath("help3.png", helpDragPath, pos)) return;
    const float halfPath = 0.5f * helpDragPath->getContentSize().width;
    helpPointer->setPosition(pointerAt(pos));
    // From the middle the pointer goes half a path left in 1 second, then a whole path right in 2,
    // so both moves have the same speed. With the wait it lasts 5 seconds and plays once.
    helpPointer->runAction(engine::Sequence::create(
        engine::DelayTime::create(HELP_WAIT_SECONDS),
        engine::MoveTo::create(HELP_SWIPE_SECONDS, pointerAt(engine::Vec2(pos.x - halfPath, pos.y))),
        engine::MoveTo::create(HELP_DRAG_SECONDS, pointerAt(engine::Vec2(pos.x + halfPath, pos.y))),
        nullptr));
}

void mainSceneLayer::showHelpTilt(engine::Vec2 pos) {
    notePlacement("showHelpTilt", pos, {}, nullptr);
    // The picture is chosen through localeImage, unlike those of the other helps, and stands still
    // without a pointer.
    helpTiltImage = engine::Sprite::create(GameManager::localeImage("help4.png"));
    if (!helpTiltImage) return;
    helpTiltImage->setPosition(pos);
    addChild(helpTiltImage, HELP_Z);
}
