/*
 * Makes the heroes and keeps their faces and speed up to date. Adding one creates its sprite,
 * body, cover and dress. clockIt then picks an animation from the rope count and the face state,
 * playFace marks the hero as busy, and the matching complete method stores the new state and frees
 * it for the next choice. Damping is separate and works on the bodies in heroBodies.
 */
#include "app/GameState.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "scene/BodyBuilder.h"
#include "scene/HeroLook.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int HERO_Z = 40;
constexpr int BLINK_EVERY_TICKS = 11;
constexpr int FACE_CALM = 0;
constexpr int FACE_SCARED = 2;
constexpr float HERO_DAMPING = 0.98f;
}  // namespace

Box2DSprite* mainSceneLayer::addRole(engine::Vec2 pos) {
    Box2DSprite* hero = addKindSprite("orange.png", Kind::HERO, pos, HERO_Z);
    if (!hero) return nullptr;
    addRoleInBox2d(hero);
    addHeroCover(hero);
    // roleCount is the next slot to fill. A hero that finds no slot still has a body and is
    // damped, but clockIt does not reach its face.
    if (roleCount < ROLE_SLOTS) roles[roleCount++] = hero;
    hero->glassesSprite = addGlasses(pos);
    hero->headphoneSprite = addHeadPhone(pos);
    notePlacement("addRole", pos, {}, hero);
    return hero;
}

void mainSceneLayer::addRoleInBox2d(Box2DSprite* hero) {
    b2Body* body = createLinkedBody(*world, hero, b2_dynamicBody);
    addCircleFixture(body, hero->getContentSize().width / 2 / PTM, material::HERO);
    // Whoever destroys a hero's body must take it off this list first, as killHero does, or the
    // damping would touch freed memory.
    heroBodies.push_back(body);
}

engine::Sprite* mainSceneLayer::addDress(const char* image, bool worn, engine::Vec2 pos) {
    engine::Sprite* dress = engine::Sprite::create(image);
    if (!dress) return nullptr;
    dress->setPosition(pos);
    // Dress that is not worn is hidden rather than left out, so the hero has its sprites either
    // way; null means the picture could not be loaded.
    dress->setVisible(worn);
    addChild(dress, HERO_Z);
    return dress;
}

engine::Sprite* mainSceneLayer::addGlasses(engine::Vec2 pos) {
    return addDress("sunglasses.png", GameState::sharedGameState()->wearGlasses != 0, pos);
}

engine::Sprite* mainSceneLayer::addHeadPhone(engine::Vec2 pos) {
    return addDress("headphone.png", GameState::sharedGameState()->wearHeadphones != 0, pos);
}

void mainSceneLayer::createRoleAnimatons() {
    loadFaceFrames(this);
    blinkAnimation = makeBlinkAnimation();
    fearAnimation = makeFaceAnimation({{"orange3", 1, 6}, {"orange2", 1, 7}});
    // Names the two frame ranges of the fear animation back to front, each with its ends swapped.
    smileAnimation = makeFaceAnimation({{"orange2", 7, 1}, {"orange3", 6, 1}});
}

void mainSceneLayer::blinkComplete(Box2DSprite* hero) {
    hero->faceState = FACE_CALM;
    hero->faceAnimating = false;
}

void mainSceneLayer::fearComplete(Box2DSprite* hero) {
    hero->faceState = FACE_SCARED;
    hero->faceAnimating = false;
}

void mainSceneLayer::smileComplete(Box2DSprite* hero) {
    hero->faceState = FACE_CALM;
    hero->faceAnimating = false;
}

void mainSceneLayer::playFace(Box2DSprite* hero, engine::Animation* animation,
                              void (mainSceneLayer::*done)(Box2DSprite*)) {
    // Without an animation the new state is set at once, so the face logic moves on even when
    // nothing can be shown.
    if (!animation) {
        (this->*done)(hero);
        return;
    }
    // While this is set clockIt passes the hero over, so two face animations never overlap; the
    // done method clears it.
    hero->faceAnimating = true;
    hero->runAction(engine::Sequence::create(
        engine::Animate::create(animation),
        engine::CallFunc::create([this, hero, done] { (this->*done)(hero); }), nullptr));
}

// A scared hero keeps its face until a rope holds it again; a calm hanging one blinks every 11 ticks.
void mainSceneLayer::clockIt(float) {
    if (levelOver) return;
    ++tick;
    for (int i = 0; i < roleCount; ++i) {
        Box2DSprite* hero = roles[i];
        if (!hero || hero->faceAnimating) continue;
        // A hero that loses its last rope plays the fear once and stays at state 2. When a rope
        // holds it again, the smile brings it back to 0, and only then can it blink.
        if (hero->ropeCount == 0) {
            if (hero->faceState == FACE_CALM) playFace(hero, fearAnimation, &mainSceneLayer::fearComplete);
        } else if (hero->faceState == FACE_SCARED) {
            playFace(hero, smileAnimation, &mainSceneLayer::smileComplete);
        } else if (tick - hero->lastBlinkTick >= BLINK_EVERY_TICKS && hero->faceState == FACE_CALM) {
            playFace(hero, blinkAnimation, &mainSceneLayer::blinkComplete);
            // Counted from the start of the blink: one begun at tick 22 is followed by the next at
            // tick 33 at the earliest.
            hero->lastBlinkTick = tick;
        }
    }
}

// Each body's damping touches only that body, so the heroes' own list serves instead of the world's.
void mainSceneLayer::slowRoleSpeed() {
    for (b2Body* body : heroBodies) {
        if (body->GetType() == b2_staticBody) continue;
        // worldStep calls this after every second sub-step of 1/120 s, so about 60 times a second
        // at full speed. 0.98 to the power of 60 is about 0.30: damping alone leaves some 30% of
        // the speed after a second.
        body->SetLinearVelocity(HERO_DAMPING * body->GetLinearVelocity());
        body->SetAngularVelocity(HERO_DAMPING * body->GetAngularVelocity());
    }
}
