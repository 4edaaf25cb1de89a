/*
 * Looks over the running level after a frame and returns a sentence for each rule it finds broken.
 * The check finds the level layer in the running scene, walks the bodies of its Box2D world, then
 * compares the outcome with the one seen at the previous call. That remembered state makes the
 * calls depend on each other, so one watch should follow one run frame by frame. The outcomes in a
 * trace are counted separately, from its text.
 */
#include "LevelWatch.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "scene/Box2DSprite.h"
#include "scene/ObjectKind.h"

namespace {

bool finite(const b2Vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

void checkBodies(const mainSceneLayer& layer, std::vector<std::string>* problems) {
    for (const b2Body* body = layer.world->GetBodyList(); body; body = body->GetNext()) {
        if (finite(body->GetPosition()) && std::isfinite(body->GetAngle()) &&
            finite(body->GetLinearVelocity()) && std::isfinite(body->GetAngularVelocity())) {
            continue;
        }
        const Box2DSprite* sprite = Box2DSprite::fromBody(const_cast<b2Body*>(body));
        // A body without a sprite is reported as kind -1.
        problems->push_back("a body of kind " + std::to_string(sprite ? sprite->kind() : -1) +
                            " is not finite");
    }
}

// Each rope point holds the hero its rope is tied to, and each hero counts exactly those.
void checkRopes(const mainSceneLayer& layer, std::vector<std::string>* problems) {
    // Heroes and rope points are collected first and matched afterwards, because a rope point may
    // come before its hero in the world's list.
    std::set<const Box2DSprite*> heroes;
    std::vector<const Box2DSprite*> ropePoints;
    forEachBodySprite(*layer.world, [&](b2Body&, Box2DSprite& sprite) {
        if (sprite.kind() == Kind::HERO) heroes.insert(&sprite);
        if (Kind::isRopePoint(sprite.kind())) ropePoints.push_back(&sprite);
    });
    std::map<const Box2DSprite*, int> tied;
    for (const Box2DSprite* point : ropePoints) {
        if (!point->tiedTo) continue;
        // The pointer is only looked up, not followed, so a rope point still tied to a destroyed
        // hero is reported without reading that hero.
        if (!heroes.count(point->tiedTo)) {
            problems->push_back("a rope point of kind " + std::to_string(point->kind()) +
                                " is tied to no hero of the world");
            continue;
        }
        ++tied[point->tiedTo];
    }
    for (const Box2DSprite* hero : heroes) {
        // A hero no rope point holds gets 0 from the map, so a count left too high is found as
        // well.
        if (hero->ropeCount != tied[hero]) {
            problems->push_back("a hero counts " + std::to_string(hero->ropeCount) + " ropes but " +
                                std::to_string(tied[hero]) + " rope points hold it");
        }
    }
}

void checkTouchSlots(const mainSceneLayer& layer, std::vector<std::string>* problems) {
    for (const TouchSlot& slot : layer.touchMap) {
        // A free slot has touch id -1 and no blade; the first one that differs is enough to
        // report.
        if (slot.touchId != -1 || slot.blade) {
            problems->push_back("touch slot of touch " + std::to_string(slot.touchId) +
                                " left after every touch ended");
            return;
        }
    }
}

bool heroAtGoal(const mainSceneLayer& layer) {
    if (!layer.destination) return false;
    const engine::Vec2 goal = layer.destination->getPosition();
    const engine::Size size = layer.destination->getContentSize();
    // The reach is the goal's longer side plus 64, measured between positions: a goal of 100 x 80
    // accepts a hero up to 164 away.
    const float reach = std::max(size.width, size.height) + 64;
    for (const Box2DSprite* hero : layer.roles) {
        if (hero && (hero->getPosition() - goal).length() <= reach) return true;
    }
    return false;
}

}  // namespace

mainSceneLayer* LevelWatch::runningLevel() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<mainSceneLayer*>(child)) return layer;
    }
    return nullptr;
}

std::vector<std::string> LevelWatch::check(size_t fingersDown) {
    std::vector<std::string> problems;
    mainSceneLayer* layer = runningLevel();
    if (!layer || !layer->world) {
        // Forgetting the layer here makes the next level start from Playing even if it is
        // allocated at the same address.
        layer_ = nullptr;
        return problems;
    }
    if (layer != layer_) {
        layer_ = layer;
        outcome_ = mainSceneLayer::Outcome::Playing;
    }
    if (layer->rewardsCollected < 0 || layer->rewardsCollected > layer->rewardsPlaced) {
        problems.push_back("rewards " + std::to_string(layer->rewardsCollected) + " of " +
                           std::to_string(layer->rewardsPlaced));
    }
    checkBodies(*layer, &problems);
    checkRopes(*layer, &problems);
    if (fingersDown == 0) checkTouchSlots(*layer, &problems);
    if (outcome_ != mainSceneLayer::Outcome::Playing && layer->outcome != outcome_) {
        problems.push_back("the outcome changed after the level was over");
    }
    // Looked at only in the frame where the pass first shows, since the hero may move on
    // afterwards.
    if (outcome_ == mainSceneLayer::Outcome::Playing && layer->outcome == mainSceneLayer::Outcome::Passed &&
        (layer->rewardsCollected != layer->rewardsPlaced || !heroAtGoal(*layer))) {
        problems.push_back("passed with no hero at the goal or rewards left");
    }
    // Stored last, because both outcome checks above need the previous frame's value.
    outcome_ = layer->outcome;
    return problems;
}

std::vector<std::string> outcomeProblems(const std::string& traceText) {
    std::vector<std::string> problems;
    std::istringstream lines(traceText);
    int outcomes = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"event\":\"level_start\"") != std::string::npos) outcomes = 0;
        const bool outcome = line.find("\"event\":\"pass\"") != std::string::npos ||
                             line.find("\"event\":\"fail\"") != std::string::npos;
        // Reports at exactly the second outcome, so a pass followed by two fails gives one
        // problem, not two.
        if (outcome && ++outcomes == 2) problems.push_back("a second outcome for one level: " + line);
    }
    return problems;
}
