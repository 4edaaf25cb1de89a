/*
 * Shows the result of a passed level: scores, stars, a notice and the buttons that lead on. init
 * builds everything once from what GameManager holds about the pass, mainly currentLevel,
 * passScore, finalLevelPassed and levelFile, and the button actions later change scene. A level
 * played from a file takes its own path through most steps: it has no next button, no interstitial
 * and no tracking, and its best score comes from another store. currentLevel must still name the
 * level just passed while init runs, since the score lookup, the interstitial and the tracking
 * read it.
 */
#include "ui/PassLevelLayer.h"

#include <string>

#include "app/GameManager.h"
#include "app/GameState.h"
#include "audio/AudioManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "host/HostBridge.h"
#include "levels/LevelFileBest.h"
#include "scene/mainSceneLayer.h"
#include "ui/SceneChange.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenListeners.h"
#include "ui/ScreenScene.h"
#include "ui/ZoomButton.h"

namespace {

constexpr const char* FONT = "fonts/minijianhupo.ttf";
constexpr const char* CLICK = "audio/click.mp3";
constexpr int LISTENER_PRIORITY = 10;
constexpr int BANNER_REQUEST = 2;
constexpr int INTERSTITIAL_MODE = 1;
constexpr float BUTTON_SCALE = 0.8f;
constexpr int STAR_COUNT = 3;
const engine::Color3B SCORE_COLOR(229, 149, 90);

// 65535 marks a level unlocked but never passed.
int counted(int score) {
    // Without this the best score of such a level would be shown as 65535.
    return score == GameState::LEVEL_OPEN ? 0 : score;
}

// A non-empty levelFile is the one sign of a level played from a file; the steps meant for
// numbered levels ask here first.
bool passedLevelFile() {
    return !GameManager::sharedGameManager()->levelFile.empty();
}

// Both names go through the locale rule; the ring keeps the first valid while the second is made.
ZoomButton* localizedButton(const char* normal, const char* pressed, const engine::MenuCallback& callback) {
    const std::string normalImage = GameManager::localeImage(normal);
    const std::string pressedImage = GameManager::localeImage(pressed);
    ZoomButton* button =
        ZoomButton::itemFromNormalImage4(normalImage.c_str(), pressedImage.c_str(), callback);
    button->setScale(BUTTON_SCALE);
    return button;
}

}  // namespace

engine::Scene* PassLevelLayer::scene() {
    return sceneWithScreen<PassLevelLayer>();
}

PassLevelLayer::~PassLevelLayer() {
    engine::logDebug("PassLevelLayer dealloc");
}

bool PassLevelLayer::init() {
    if (!engine::Layer::init()) return false;
    setName("PassLevelLayer");
    GameManager* manager = GameManager::sharedGameManager();
    manager->playBgAudio(true);
    addWindowBackground(this, "background_pass.png");
    setupMenu();
    showScores();
    showNotice();
    showStars();
    offerInterstitial();
    listenForBackKey();
    manager->geneADWrapper(BANNER_REQUEST);
    trackPassInfo();
    return true;
}

// A pass granted by a rewarded video is not followed by an interstitial. Below level 6 the skip mark is
// left for a later pass.
void PassLevelLayer::offerInterstitial() {
    GameManager* manager = GameManager::sharedGameManager();
    // This test comes before the skip mark is touched. A mark set at level 3 therefore survives
    // the passes below 6, uses itself up on the first pass from 6 on, and the pass after that
    // offers an interstitial again.
    if (passedLevelFile() || manager->currentLevel < FIRST_LEVEL_WITH_INTERSTITIAL) return;
    if (manager->levelSkipped == 1) {
        manager->levelSkipped = 0;
        return;
    }
    manager->showITWrapper(INTERSTITIAL_MODE, this);
}

void PassLevelLayer::listenForBackKey() {
    keyListener = addKeyReleaseListener(
        [](engine::KeyCode key) {
            if (key == engine::KeyCode::KEY_BACK) fadeToRegisteredScene("menu");
        },
        LISTENER_PRIORITY);
}

void PassLevelLayer::setupMenu() {
    const engine::Size win = winSize();
    ZoomButton* replay = localizedButton("replay.png", "replay_focus.png",
                                         [this](engine::Ref* sender) { actionSecond(sender); });
    ZoomButton* select = localizedButton("selectlevel.png", "selectlevel_focus.png",
                                         [this](engine::Ref* sender) { actionThird(sender); });
    // A level file has no next level.
    if (GameManager::sharedGameManager()->finalLevelPassed == 1 || passedLevelFile()) {
        engine::Menu* menu = engine::Menu::create(replay, select, nullptr);
        menu->alignItemsVerticallyWithPadding(0.25f * replay->getContentSize().height);
        menu->setPosition(0.5f * win.width, 0.3f * win.height);
        addChild(menu);
        return;
    }
    ZoomButton* next =
        localizedButton("next.png", "next_focus.png", [this](engine::Ref* sender) { actionFirst(sender); });
    // Each button gets a menu of its own so that it can be placed freely: next on the right,
    // replay on the left, select below between them. In a 640 by 960 window next is centred at
    // 448, 336.
    const struct {
        ZoomButton* button;
        float x, y;
    } placed[] = {{next, 0.7f, 0.35f}, {replay, 0.3f, 0.35f}, {select, 0.5f, 0.25f}};
    for (const auto& entry : placed) {
        engine::Menu* menu = engine::Menu::createWithItem(entry.button);
        menu->setPosition(entry.x * win.width, entry.y * win.height);
        addChild(menu);
    }
}

void PassLevelLayer::showScores() {
    GameManager* manager = GameManager::sharedGameManager();
    // The best score of a file level is looked up by its file, that of a numbered level by its
    // number.
    const int best = passedLevelFile()
                         ? levelFileBest(manager->levelFile)
                         : counted(GameState::sharedGameState()->getScore(manager->currentLevel));
    showScore("best_score.png", 0.58f, best);
    showScore("cur_score.png", 0.53f, manager->passScore);
}

void PassLevelLayer::showScore(const char* image, float y, int score) {
    const engine::Size win = winSize();
    engine::Sprite* title = engine::Sprite::create(GameManager::localeImage(image));
    // The number is a child of the title, so a missing title image leaves out the score as well.
    if (!title) return;
    title->setPosition(0.5f * win.width, y * win.height);
    addChild(title);
    const float fontSize = static_cast<float>(GameManager::sharedGameManager()->getInfoFontSize() + 2);
    engine::Label* label = engine::Label::createWithTTF(std::to_string(score), FONT, fontSize);
    label->setColor(SCORE_COLOR);
    // Anchored at its left edge, the number grows to the right and keeps its distance from the
    // title however many digits it has.
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    const engine::Size size = title->getContentSize();
    // These are the title's own coordinates: beside a title 200 by 40 the number starts at 220,
    // 20, a tenth of the width past its right edge.
    label->setPosition(1.1f * size.width, 0.5f * size.height);
    title->addChild(label);
}

void PassLevelLayer::showNotice() {
    // A file level counts as 0 here and gets the congratulations, whatever finalLevelPassed holds.
    // A numbered level gets "goodjob" at 1, and a value other than 0 or 1 shows no notice.
    const int lastLevel = passedLevelFile() ? 0 : GameManager::sharedGameManager()->finalLevelPassed;
    const char* notice = lastLevel == 1 ? "goodjob.png" : lastLevel == 0 ? "congratulations.png" : nullptr;
    if (!notice) return;
    engine::Sprite* sprite = engine::Sprite::create(GameManager::localeImage(notice));
    if (!sprite) return;
    const engine::Size win = winSize();
    sprite->setPosition(0.5f * win.width, 0.85f * win.height);
    addChild(sprite);
}

void PassLevelLayer::showStars() {
    GameManager* manager = GameManager::sharedGameManager();
    const int earned = manager->GetStarsCount(manager->passScore);
    const engine::Size win = winSize();
    const float xs[STAR_COUNT] = {0.3f, 0.5f, 0.7f};
    // Half a second apart, which is as long as one pop takes, so each star starts growing when the
    // one before it is back to normal size.
    const float popDelays[STAR_COUNT] = {1.0f, 1.5f, 2.0f};
    for (int i = 0; i < STAR_COUNT; ++i) {
        // With two stars earned the row is yellow, yellow, grey, and the pops start after 1.0 and
        // 1.5 seconds. The loop stops at three even if more were counted.
        engine::Sprite* star = engine::Sprite::create(i < earned ? "yellowstarbig.png" : "greystarbig.png");
        if (!star) continue;
        star->setPosition(xs[i] * win.width, 0.67f * win.height);
        addChild(star);
        if (i >= earned) continue;
        // Waits its turn, grows to double size and shrinks back, a quarter of a second each way.
        star->runAction(engine::Sequence::create(engine::DelayTime::create(popDelays[i]),
                                                 engine::ScaleTo::create(0.25f, 2.0f),
                                                 engine::ScaleTo::create(0.25f, 1.0f), nullptr));
    }
}

// The last level's pass goes out as "failed"/"not pass": that is how the reports have always read.
void PassLevelLayer::trackPassInfo() {
    GameManager* manager = GameManager::sharedGameManager();
    // A file level sends no report.
    if (passedLevelFile()) return;
    const std::string category = "Level: " + std::to_string(manager->currentLevel);
    if (manager->finalLevelPassed == 1) {
        host::trackEventJNI(category.c_str(), "failed", "not pass", 0);
    } else {
        host::trackEventJNI(category.c_str(), "succ", "pass", static_cast<float>(manager->passScore));
    }
}

void PassLevelLayer::actionFirst(engine::Ref*) {
    AudioManager::playEffect(CLICK);
    // The number goes up before the scene is created. Replay below does the same fade without this
    // step and so stays on the level just passed.
    GameManager::sharedGameManager()->currentLevel += 1;
    fadeToScene(mainSceneLayer::scene2(mainSceneLayer::Settling::DuringFade));
}

void PassLevelLayer::actionSecond(engine::Ref*) {
    AudioManager::playEffect(CLICK);
    fadeToScene(mainSceneLayer::scene2(mainSceneLayer::Settling::DuringFade));
}

void PassLevelLayer::actionThird(engine::Ref*) {
    const std::string& back = GameManager::sharedGameManager()->levelFileReturn;
    // The return scene counts only for a level played from a file; a name left in levelFileReturn
    // is ignored after a numbered level, and an empty one falls back to the chapters.
    fadeToRegisteredScene(passedLevelFile() && !back.empty() ? back : "chapters");
}
