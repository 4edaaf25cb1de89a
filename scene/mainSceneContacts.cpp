#include <algorithm>
#include <vector>

#include "engine/ParticleSystemQuad.h"
#include "engine/Trace.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int EFFECT_Z = 35;

// Each body is dealt with once; false when it was already queued.
bool queue(std::vector<b2Body*>& removals, b2Body* body) {
    if (std::find(removals.begin(), removals.end(), body) != removals.end()) return false;
    removals.push_back(body);
    return true;
}
}  // namespace

// The contacts that began since the last frame become game events. Bodies are destroyed only after every
// pair has been read, so no pair refers to a destroyed fixture.
void mainSceneLayer::handleCollision() {
    std::vector<b2Body*> removals;
    for (int i = 0; i < contactListener->pairCount; ++i) {
        const ContactListener::Pair& pair = contactListener->pairs[i];
        b2Body* a = pair.fixtureA->GetBody();
        b2Body* b = pair.fixtureB->GetBody();
        Box2DSprite* sA = Box2DSprite::fromBody(a);
        Box2DSprite* sB = Box2DSprite::fromBody(b);
        if (sA && !sB) {
            if (sA->kind() == Kind::ROPE_SEGMENT) queue(removals, a);
        } else if (sB && !sA) {
            if (sB->kind() == Kind::ROPE_SEGMENT) queue(removals, b);
        } else if (sA && sB) {
            handleSpritePair(sA, sB, removals);
        }
    }
    // In the order the bodies were made, not the order the broadphase reported them: a swipe over two
    // segments of a rope cuts the one nearer the rope point, wherever the level sits in the window.
    std::stable_sort(removals.begin(), removals.end(), [](b2Body* a, b2Body* b) {
        return Box2DSprite::fromBody(a)->creationOrder() < Box2DSprite::fromBody(b)->creationOrder();
    });
    for (b2Body* body : removals) dealWithRemoved(body);
    contactListener->pairCount = 0;
}

void mainSceneLayer::handleSpritePair(Box2DSprite* sA, Box2DSprite* sB, std::vector<b2Body*>& removals) {
    const int kA = sA->kind();
    const int kB = sB->kind();
    if (kA == Kind::HERO && Kind::isRopePoint(kB)) heroTouchesRopePoint(sA, sB);
    if (kB == Kind::HERO && Kind::isRopePoint(kA)) heroTouchesRopePoint(sB, sA);
    if (kA == Kind::HERO && kB == Kind::DESTINATION && rewardsCollected == rewardsPlaced) passLevel(sA, sB);
    if (kB == Kind::HERO && kA == Kind::DESTINATION && rewardsCollected == rewardsPlaced) passLevel(sB, sA);
    if (kA == Kind::HERO && kB == Kind::REWARD) queueReward(sB->body, removals);
    if (kB == Kind::HERO && kA == Kind::REWARD) queueReward(sA->body, removals);
    if (!levelOver && kA == Kind::HERO && Kind::isDeadly(kB)) {
        queue(removals, sA->body);
        failedLevel(FAILED_ON_SPIKE);
    }
    if (!levelOver && kB == Kind::HERO && Kind::isDeadly(kA)) {
        queue(removals, sB->body);
        failedLevel(FAILED_ON_SPIKE);
    }
}

// Touching an arrow turns the gravity; any rope point grows a rope unless it already holds this hero.
void mainSceneLayer::heroTouchesRopePoint(Box2DSprite* hero, Box2DSprite* ropePoint) {
    const int k = ropePoint->kind();
    if (k >= Kind::ARROW_DOWN && k <= Kind::SLIDER_ARROW_RIGHT) setGravityType(k);
    const int ropesBefore = hero->ropeCount;
    createRope(ropePoint->getPosition(), ropePoint, hero);
    if (hero->ropeCount == ropesBefore) return;
    engine::Trace::getInstance()->write(
        "rope_grown",
        engine::TraceFields().add("from", k).add("hero", roleSlotOf(hero)).add("ropes", hero->ropeCount));
}

// A reward standing in several pairs of one frame counts once.
void mainSceneLayer::queueReward(b2Body* reward, std::vector<b2Body*>& removals) {
    if (queue(removals, reward)) rewardsCollected += 1;
}

void mainSceneLayer::dealWithRemoved(b2Body* body) {
    Box2DSprite* sprite = Box2DSprite::fromBody(body);
    if (sprite->kind() == Kind::REWARD) {
        takeReward(sprite);
    } else if (sprite->kind() == Kind::ROPE_SEGMENT) {
        removeJoint(body, true);
    } else {
        killHero(sprite);
    }
}

int mainSceneLayer::roleSlotOf(const Box2DSprite* hero) const {
    auto slot = std::find(roles.begin(), roles.end(), hero);
    return slot == roles.end() ? -1 : static_cast<int>(slot - roles.begin());
}

void mainSceneLayer::killHero(Box2DSprite* hero) {
    heroBodies.erase(std::remove(heroBodies.begin(), heroBodies.end(), hero->body), heroBodies.end());
    world->DestroyBody(hero->body);
    hero->body = nullptr;
    if (hero->kind() == Kind::HERO) {
        for (engine::Sprite* dress : {hero->glassesSprite, hero->headphoneSprite}) {
            if (dress) dress->removeFromParentAndCleanup(true);
        }
        hero->glassesSprite = nullptr;
        hero->headphoneSprite = nullptr;
        if (engine::ParticleSystemQuad* splurt = engine::ParticleSystemQuad::create("splurt.plist")) {
            splurt->setPosition(hero->getPosition());
            addChild(splurt, EFFECT_Z);
        }
        const int slot = roleSlotOf(hero);
        if (slot >= 0) {
            roles[slot] = nullptr;
            if (roleCount != 0) roleCount -= 1;
        }
    }
    hero->removeFromParentAndCleanup(true);
}
