/*
 * Ends a level exactly once and leads to the screen that follows. passLevel and failedLevel both
 * return when levelOver is set, so the first outcome wins and later contacts change nothing. A
 * pass may first play the closing of the goal window, then switchScene stores the score and opens
 * the level-complete screen. A failure rebuilds the same level at once and fades into it. Neither
 * replaces the scene when the player is already leaving.
 */
#include "app/GameManager.h"
#include "app/GameState.h"
#include "audio/AudioManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "engine/TransitionFade.h"
#include "scene/SceneNeighbours.h"
#include "scene/mainSceneLayer.h"

namespace {
constexpr int BEHIND_BACKGROUND_Z = 6;
constexpr float GOAL_CLOSE_DELAY = 1.0f;
constexpr float GOAL_CLOSE_SECONDS = 1.0f;
constexpr float PASS_FADE_SECONDS = 0.5f;
constexpr float RETRY_FADE_SECONDS = 2.0f;
constexpr int LAST_LEVEL = 48;

// The player is already on the way out of this level (home tapped while the orange still moved): the
// level's own outcome must not turn the way out into another screen.
bool isBeingLeft(const engine::Node* layer) {
    // Climbs to the topmost parent, the scene holding this layer, and compares it with the scene
    // that will be current after any pending change. A difference means another scene is already
    // on its way.
    const engine::Node* root = layer;
    while (root->getParent()) root = root->getParent();
    return engine::Director::getInstance()->getSceneAfterChange() != root;
}
}  // namespace

void mainSceneLayer::passLevel(Box2DSprite* hero, Box2DSprite*) {
    if (!hero->body || levelOver) return;
    // A hero still hanging is cut free first, silently, through one of the rope segments connected
    // to it.
    if (hero->ropeCount != 0) {
        if (Box2DSprite* segment = hero->getConnectNodes()) removeJoint(segment->body, false);
    }
    levelOver = true;
    outcome = Outcome::Passed;
    neighbours::stopHud(hud);
    AudioManager::playEffect("audio/pass.mp3");
    // The casts give the list one element type. Glasses or headphones that the hero lacks are null
    // and skipped, the others drop to a z below the background's 10.
    for (engine::Node* node :
         {static_cast<engine::Node*>(hero), static_cast<engine::Node*>(hero->glassesSprite),
          static_cast<engine::Node*>(hero->headphoneSprite)}) {
        if (node) reorderChild(node, BEHIND_BACKGROUND_Z);
    }
    engine::Trace::getInstance()->write("pass",
                                        engine::TraceFields()
                                            .add("level", GameManager::sharedGameManager()->currentLevel)
                                            .add("score", neighbours::hudScore(hud)));
    // With no window to close there is nothing to wait for, so the scene changes immediately.
    if (!goalWindow || !destination) {
        switchScene(this);
        return;
    }
    // The window ends at the goal's x, lowered by the offset: a goal at y 500 with offset 80
    // closes at 420. Waiting and moving take a second each, so switchScene runs about two seconds
    // after the pass.
    engine::Vec2 closed(destination->getPositionX(), destination->getPositionY() - goalWindowOffset());
    goalWindow->runAction(engine::Sequence::create(
        engine::DelayTime::create(GOAL_CLOSE_DELAY), engine::MoveTo::create(GOAL_CLOSE_SECONDS, closed),
        engine::CallFuncN::create([this](engine::Node* sender) { switchScene(sender); }), nullptr));
}

// Stores the score when it beats the best, unlocks the next level and opens the level-complete screen.
void mainSceneLayer::switchScene(engine::Node*) {
    GameManager* manager = GameManager::sharedGameManager();
    const int level = manager->currentLevel;
    const int score = neighbours::hudScore(hud);
    // A level file is none of the 48: the progress file does not hear of it.
    if (manager->levelFile.empty()) {
        GameState::sharedGameState()->recordPass(level, score);
    } else {
        neighbours::recordLevelFilePass(manager->levelFile, score);
    }
    // Level 48 sets 1, level 47 sets 0. It is written on each pass, so an earlier 1 does not
    // linger.
    manager->finalLevelPassed = level == LAST_LEVEL ? 1 : 0;
    manager->passScore = score;
    // Comes after the score is stored, so a player who leaves during the closing animation keeps
    // the pass.
    if (isBeingLeft(this)) return;
    engine::Scene* next = neighbours::passLevelScene();
    if (!next) {
        engine::logError("no level-complete screen");
        return;
    }
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(PASS_FADE_SECONDS, next));
}

void mainSceneLayer::failedLevel(int reason) {
    if (levelOver) return;
    levelOver = true;
    outcome = Outcome::Failed;
    // Reasons other than these two, such as a broken world, end the level without a sound.
    if (reason == FAILED_OUT_OF_WINDOW) AudioManager::playEffect("audio/failed.mp3");
    if (reason == FAILED_ON_SPIKE) AudioManager::playEffect("audio/rupture.mp3");
    engine::Trace::getInstance()->write("fail", engine::TraceFields().add("reason", reason));
    if (isBeingLeft(this)) return;
    GameManager* manager = GameManager::sharedGameManager();
    // Raised only while the new scene is built and handed over, then lowered so that a later
    // ordinary start does not count as a retry.
    manager->retryAfterFailure = true;
    // currentLevel is unchanged, so this is the same level again. Its settling steps run on a
    // worker during the fade instead of delaying this call.
    engine::Scene* retry = scene2(Settling::DuringFade);
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(RETRY_FADE_SECONDS, retry));
    manager->retryAfterFailure = false;
}
