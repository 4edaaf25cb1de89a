#include "ui/mainSceneHud.h"

#include "app/GameManager.h"
#include "app/GameState.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "host/RewardedVideo.h"
#include "levels/LevelFileBest.h"
#include "levels/mainSceneHint.h"
#include "scene/mainSceneLayer.h"
#include "ui/SceneChange.h"
#include "ui/ZoomButton.h"

namespace {

constexpr const char* FONT = "fonts/minijianhupo.ttf";
constexpr const char* CLOCK_KEY = "clockIt";
constexpr int VIDEO_AVAILABLE = 8;
constexpr int SKIP_CAPTION_SIZE = 24;
constexpr uint8_t SPENT_BUTTON_OPACITY = 90;
const engine::Color3B STATUS_COLOR(252, 122, 36);
const engine::Color3B CHINESE_NUMBER_COLOR(229, 149, 90);
constexpr const char* SCORE_DIGITS = "0123456789";

bool playingLevelFile() {
    return !GameManager::sharedGameManager()->levelFile.empty();
}

// 65535 marks a level unlocked but never passed.
int shownBest(int level) {
    if (playingLevelFile()) return levelFileBest(GameManager::sharedGameManager()->levelFile);
    int best = GameState::sharedGameState()->getScore(level);
    return best == GameState::LEVEL_OPEN ? 0 : best;
}

float infoFontSize() {
    return static_cast<float>(GameManager::sharedGameManager()->getInfoFontSize());
}

}  // namespace

bool mainSceneHud::init() {
    if (!engine::Layer::init()) return false;
    setName("mainSceneHud");
    // One point goes every quarter of a second, so a full score lasts 250 seconds.
    score = START_SCORE;
    skipButton = nullptr;
    showInfo();
    schedule([this](float dt) { clockIt(dt); }, CLOCK_INTERVAL, CLOCK_KEY);
    return true;
}

void mainSceneHud::showInfo() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    ZoomButton* replay = makeButton("reset.png", "reset_focus.png", &mainSceneHud::actionAgain);
    const engine::Size replaySize = replay->getContentSize();
    addInMenu(replay, engine::Vec2(win.width - 0.5f * replaySize.width, 0.5f * replaySize.height));
    ZoomButton* home = makeButton("home.png", "home_focus.png", &mainSceneHud::actionMainMenu);
    const engine::Size homeSize = home->getContentSize();
    addInMenu(home, engine::Vec2(0.5f * homeSize.width, 0.5f * homeSize.height));
    ZoomButton* hint = makeButton("hint.png", "hint_focus.png", &mainSceneHud::actionHint);
    addInMenu(hint, engine::Vec2(win.width - 0.5f * hint->getContentSize().width, 0.5f * win.height));
    // A level file has no hints. Its button stays, faded, so that the HUD takes the same touches as in
    // the built-in levels and a level plays the same from code and from a file.
    if (playingLevelFile()) hint->setOpacity(SPENT_BUTTON_OPACITY);

    GameManager* manager = GameManager::sharedGameManager();
    if (manager->isCN()) {
        showChineseStatus(homeSize.height);
    } else {
        showStatusLine(homeSize.height);
    }
    showSkipButton();
    hideSkip(false);
    // Only the scene built for the retry after a failed attempt offers the skip.
    // A level file cannot be skipped: there is no next level to unlock.
    if (playingLevelFile()) return;
    if (manager->retryAfterFailure && manager->geneADWrapper(VIDEO_AVAILABLE) == 1) hideSkip(true);
}

ZoomButton* mainSceneHud::makeButton(const char* normal, const char* pressed, Action action) {
    return ZoomButton::itemFromNormalImage4(normal, pressed,
                                            [this, action](engine::Ref* sender) { (this->*action)(sender); });
}

// A menu for each button lets every button be placed freely, with no row or column alignment.
void mainSceneHud::addInMenu(ZoomButton* button, engine::Vec2 position) {
    engine::Menu* menu = engine::Menu::createWithItem(button);
    menu->setPosition(position);
    addChild(menu);
}

void mainSceneHud::showStatusLine(float homeHeight) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    statusLabel = engine::Label::createWithTTF(statusText(), FONT, infoFontSize());
    statusLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
    statusLabel->setColor(STATUS_COLOR);
    // Redrawn four times a second: from glyphs made once, never rasterised in a frame of play.
    statusLabel->useGlyphCache(SCORE_DIGITS);
    statusLabel->setPosition(0.5f * win.width - 0.5f * statusLabel->getContentSize().width,
                             0.5f * homeHeight);
    addChild(statusLabel);
}

// The Chinese status picture carries the words; the numbers sit on it.
void mainSceneHud::showChineseStatus(float homeHeight) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    statusSprite = engine::Sprite::create("game_status-cn.png");
    if (!statusSprite) return;
    const engine::Size size = statusSprite->getContentSize();
    statusSprite->setPosition(0.5f * win.width - 0.08f * size.width, 0.5f * homeHeight);
    addChild(statusSprite);
    const int level = GameManager::sharedGameManager()->currentLevel;
    // A level file has no number of its own.
    const std::string levelNumber = playingLevelFile() ? "" : std::to_string(level);
    const struct {
        std::string text;
        float x;
    } numbers[] = {
        {std::to_string(shownBest(level)), 0.3f}, {levelNumber, 0.6f}, {std::to_string(score), 1.1f}};
    for (const auto& number : numbers) {
        engine::Label* label = engine::Label::createWithTTF(number.text, FONT, infoFontSize());
        label->setColor(CHINESE_NUMBER_COLOR);
        label->setPosition(number.x * size.width, 0.5f * size.height);
        statusSprite->addChild(label);
        statusLabel = label;
    }
    statusLabel->useGlyphCache(SCORE_DIGITS);
}

void mainSceneHud::showSkipButton() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    skipButton =
        ZoomButton::initFromNormalImage3(GameManager::localeImage("skiplevel.png"), "", SKIP_CAPTION_SIZE,
                                         [this](engine::Ref* sender) { actionSkip(sender); });
    addInMenu(skipButton, engine::Vec2(0.5f * win.width, 0.6f * skipButton->getContentSize().height));
}

std::string mainSceneHud::statusText() const {
    if (GameManager::sharedGameManager()->isCN()) return std::to_string(score);
    const int level = GameManager::sharedGameManager()->currentLevel;
    if (playingLevelFile())
        return "BEST:" + std::to_string(shownBest(level)) + " SCORE:" + std::to_string(score);
    return "BEST:" + std::to_string(shownBest(level)) + " LEVEL:" + std::to_string(level) +
           " SCORE:" + std::to_string(score);
}

void mainSceneHud::clockIt(float) {
    if (stopped) return;
    // Stops at zero and never goes negative.
    if (score != 0) --score;
    if (statusLabel) statusLabel->setString(statusText());
}

void mainSceneHud::hideSkip(bool show) {
    if (skipButton) skipButton->setVisible(show);
    // The picture takes its number labels with it when hidden, so the label is addressed directly
    // only when there is no picture.
    engine::Node* status = statusSprite ? static_cast<engine::Node*>(statusSprite) : statusLabel;
    if (status) status->setVisible(!show);
}

void mainSceneHud::actionAgain(engine::Ref*) {
    if (!scene || scene->levelOver) return;
    scene->levelOver = true;
    fadeToScene(mainSceneLayer::scene2(mainSceneLayer::Settling::DuringFade));
}

// Leaving does not end the level: the flag stays as it is.
void mainSceneHud::actionMainMenu(engine::Ref*) {
    if (!scene || scene->levelOver) return;
    const std::string& back = GameManager::sharedGameManager()->levelFileReturn;
    fadeToRegisteredScene(playingLevelFile() && !back.empty() ? back : "menu");
}

void mainSceneHud::actionHint(engine::Ref*) {
    // The button works as a switch: one tap shows the hint and the next hides it.
    if (!scene || !scene->hint) return;
    scene->hint->setVisible(!scene->hint->isVisible());
}

void mainSceneHud::actionSkip(engine::Ref* sender) {
    // The sender is kept for the callback, which hides the tapped button. If the cast gives null,
    // grantSkip still completes the level.
    auto* button = dynamic_cast<engine::Node*>(sender);
    const float level = static_cast<float>(GameManager::sharedGameManager()->currentLevel);
    host::requestRewardedVideo(this, "game skip", level, [this, button] { grantSkip(button); });
}

// The video was watched: the level counts as passed with the score now shown.
void mainSceneHud::grantSkip(engine::Node* button) {
    if (button) button->setVisible(false);
    // Recorded before the scene check and before switchScene, so the mark is in place by the time
    // the scene changes.
    GameManager::sharedGameManager()->levelSkipped = 1;
    if (!scene) return;
    // Closes the level's own outcome paths, so a fall during the fade cannot replace the level-complete
    // screen.
    scene->levelOver = true;
    // Freezes the clock, so the score cannot drop further during the change of scene.
    stopped = true;
    scene->switchScene(button);
}
