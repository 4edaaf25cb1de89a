/*
 * Places the rewards and the goal, and leads from a touched reward to the opened goal. Each placed
 * reward raises rewardsPlaced; the contact handling raises rewardsCollected and later calls
 * takeReward, which opens the goal once the two counts match. A taken reward loses its body at
 * once, while its sprite lives on until the shrinking and fading are over.
 */
#include <cstdlib>
#include <string>

#include "app/GameManager.h"
#include "audio/AudioManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Trace.h"
#include "scene/BodyBuilder.h"
#include "scene/ObjectKind.h"
#include "scene/SceneNeighbours.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int REWARD_Z = 35;
constexpr int EFFECT_Z = 35;
constexpr int DESTINATION_Z = 28;
constexpr int GOAL_WINDOW_Z = 27;
// An opened window drops from 27 to 8, behind the destination at 28 but still in front of the door
// at 6 and the back wall at 4.
constexpr int OPEN_GOAL_WINDOW_Z = 8;
constexpr int DOOR_Z = 6;
constexpr int BACK_WALL_Z = 4;
constexpr float REWARD_HALF_TURN_SECONDS = 5.0f;
constexpr float DOOR_HALF_TURN_SECONDS = 2.0f;
constexpr float HALF_TURN = 180.0f;
constexpr float TAKE_SECONDS = 0.5f;
constexpr float GOAL_OPEN_SECONDS = 1.0f;
constexpr float GOAL_RISE_HEIGHTS = 1.5f;
constexpr int FLOWER_PARTICLES = 20;
constexpr int LEVELS_PER_CHAPTER = 8;

// Corners in metres about the goal's centre. They all lie below it, y from -0.75 to about -0.25,
// so the hero must reach the lower part of the picture.
const b2Vec2 GOAL_SENSOR[] = {
    {-0.28125f, -0.253125f}, {-0.28125f, -0.75f}, {0.315625f, -0.740625f}, {0.271875f, -0.2875f}};

std::string destinationPicture(int level) {
    if (level <= LEVELS_PER_CHAPTER) return "destination.png";
    // Integer division makes the chapter number: level 9 gives 8 / 8 + 1 = 2, level 16 gives 15 /
    // 8 + 1 = 2, and level 17 gives 3.
    return "destination" + std::to_string((level - 1) / LEVELS_PER_CHAPTER + 1) + ".png";
}
}  // namespace

// Needs a destination; addDestination calls it only after its null check.
float mainSceneLayer::goalWindowOffset() const {
    return 0.19f * destination->getContentSize().height;
}

Box2DSprite* mainSceneLayer::addReward(engine::Vec2 pos) {
    const char* picture =
        GameManager::sharedGameManager()->currentLevel % 2 == 0 ? "reward1.png" : "reward2.png";
    Box2DSprite* reward = addKindSprite(picture, Kind::REWARD, pos, REWARD_Z);
    if (!reward) return nullptr;
    addRewardInBox2d(reward);
    // Counted only once the sprite exists. A reward whose picture failed could never be collected,
    // and the two counts would never match.
    rewardsPlaced += 1;
    // The frame sync skips the rotation of rewards, so this random start angle and the endless
    // turning are not overwritten by the body's angle.
    reward->setRotation(static_cast<float>(std::rand() % 360));
    reward->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(REWARD_HALF_TURN_SECONDS, HALF_TURN)));
    notePlacement("addReward", pos, {}, reward);
    return reward;
}

void mainSceneLayer::addRewardInBox2d(Box2DSprite* reward) {
    b2Body* body = createLinkedBody(*world, reward, b2_staticBody);
    addCircleFixture(body, reward->getContentSize().width / 2 / PTM, material::REWARD);
}

Box2DSprite* mainSceneLayer::addDestination(engine::Vec2 pos) {
    const int level = GameManager::sharedGameManager()->currentLevel;
    destination = addKindSprite(destinationPicture(level).c_str(), Kind::DESTINATION, pos, DESTINATION_Z);
    if (!destination) return nullptr;
    addDestinationInBox2d(destination);
    goalWindow = engine::Sprite::create("window2.png");
    // The window, the door and the back wall may each be missing; openGoal checks for the window
    // again before moving it.
    if (goalWindow) {
        goalWindow->setTag(Kind::GOAL_WINDOW);
        goalWindow->setPosition(pos.x, pos.y - goalWindowOffset());
        addChild(goalWindow, GOAL_WINDOW_Z);
    }
    if (engine::Sprite* door = engine::Sprite::create("door.png")) {
        door->setPosition(pos.x, pos.y - goalWindowOffset());
        door->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(DOOR_HALF_TURN_SECONDS, HALF_TURN)));
        addChild(door, DOOR_Z);
    }
    if (engine::Sprite* backWall = engine::Sprite::create("background0.png")) {
        engine::Size win = engine::Director::getInstance()->getWinSize();
        backWall->setPosition(0.5f * win.width, 0.5f * win.height);
        addChild(backWall, BACK_WALL_Z);
    }
    notePlacement("addDestination", pos, {}, destination);
    return destination;
}

void mainSceneLayer::addDestinationInBox2d(Box2DSprite* goal) {
    b2Body* body = createLinkedBody(*world, goal, b2_staticBody);
    b2PolygonShape sensor;
    sensor.Set(GOAL_SENSOR, 4);
    addFixture(body, sensor, material::SENSOR_OBJECT);
}

void mainSceneLayer::takeReward(Box2DSprite* reward) {
    world->DestroyBody(reward->body);
    // The sprite outlives its body by half a second, so the pointer must not be left on destroyed
    // memory.
    reward->body = nullptr;
    AudioManager::playEffect("audio/star.mp3");
    showFlowerAt(reward->getPosition());
    // Shrinking and fading run side by side for 0.5 s, and only then does the callback remove the
    // sprite.
    reward->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(TAKE_SECONDS, 0), engine::FadeOut::create(TAKE_SECONDS),
                              nullptr),
        engine::CallFunc::create([this, reward] { removeReward(reward); }), nullptr));
    engine::Trace::getInstance()->write(
        "reward", engine::TraceFields().add("collected", rewardsCollected).add("placed", rewardsPlaced));
    // All rewards of a frame are counted before the first is taken. With 3 placed and 1 collected,
    // touching the last two together makes both calls see 3 of 3, and goalOpened keeps the second
    // from opening the goal again.
    if (rewardsCollected == rewardsPlaced && !goalOpened) openGoal();
}

void mainSceneLayer::showFlowerAt(engine::Vec2 pos) {
    // One effect serves every reward: it is made at the first, then restarted and moved. If it
    // cannot be made, the next reward tries again.
    if (!flowerEffect) {
        flowerEffect = neighbours::createFlowerEffect(FLOWER_PARTICLES);
        if (!flowerEffect) return;
        addChild(flowerEffect, EFFECT_Z);
    } else {
        flowerEffect->resetSystem();
    }
    flowerEffect->setPosition(pos);
}

void mainSceneLayer::openGoal() {
    goalOpened = true;
    if (goalWindow) {
        reorderChild(goalWindow, OPEN_GOAL_WINDOW_Z);
        // The window rises by one and a half times its own height: one 100 high at y 300 ends at
        // 450.
        engine::Vec2 raised(
            goalWindow->getPositionX(),
            goalWindow->getPositionY() + GOAL_RISE_HEIGHTS * goalWindow->getContentSize().height);
        goalWindow->runAction(engine::MoveTo::create(GOAL_OPEN_SECONDS, raised));
    }
    AudioManager::playEffect("audio/open.mp3");
    engine::Trace::getInstance()->write("goal_open");
}

void mainSceneLayer::removeReward(Box2DSprite* reward) {
    reward->removeFromParentAndCleanup(true);
}
