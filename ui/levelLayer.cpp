/*
 * Builds the chapter selection and moves its strip. The layer itself is the strip: boards stand at
 * fixed places PAGE_STEP apart, and pageOffsets holds the layer position that brings each chapter
 * to the middle. Background, buttons and dots hang in the parallax node, which keeps them still
 * while the layer moves. The current chapter is not stored but read from the visible small dot, so
 * showOnlySmallDot changes state as well as looks. Dot taps, swipes and slides along the dots all
 * end in moveToChapter, while update rescales the boards as the strip travels.
 */
#include "ui/levelLayer.h"

#include <algorithm>
#include <cmath>

#include "app/GameManager.h"
#include "app/GameState.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "ui/SceneChange.h"
#include "ui/ScreenListeners.h"
#include "ui/ScreenScene.h"
#include "ui/editor/TextButton.h"

namespace {

constexpr int BACKGROUND_Z = 0;
constexpr int BACK_Z = 0;
constexpr int BIG_DOT_Z = 8;
constexpr int SMALL_DOT_Z = 9;
constexpr int BOARD_Z = 100;
constexpr int PARALLAX_Z = 0;
constexpr int DOT_CAPTION_SIZE = 36;
constexpr int BANNER_REQUEST = 2;
constexpr const char* YOUR_LEVELS = "Your levels";
constexpr float YOUR_LEVELS_FONT = 28;
constexpr float YOUR_LEVELS_MARGIN = 12;
const engine::Color3B YOUR_LEVELS_COLOR(252, 122, 36);
// A board at this distance from the middle or farther is drawn at the smallest scale.
constexpr float SCALING_DISTANCE = 480;
constexpr float SMALLEST_BOARD_SCALE = 0.8f;
// A parallax ratio of zero cancels the layer's own movement, so a child with it stays at its
// offset on the screen.
const engine::Vec2 FIXED_ON_SCREEN(0, 0);

}  // namespace

engine::Scene* levelLayer::scene() {
    return sceneWithScreen<levelLayer>();
}

// Static, so the list can be had before any screen exists. It has to name the same text, font and
// size as showYourLevels, hence the shared constants.
std::vector<engine::LabelText> levelLayer::textsShown() {
    std::vector<engine::LabelText> texts{{YOUR_LEVELS, TEXT_BUTTON_FONT, YOUR_LEVELS_FONT}};
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        std::vector<engine::LabelText> board = levelBoardLayer::textsShown(c);
        texts.insert(texts.end(), board.begin(), board.end());
    }
    return texts;
}

bool levelLayer::init() {
    if (!Layer::init()) return false;
    setName("levelLayer");
    GameManager::sharedGameManager()->playBgAudio(true);
    // Created ahead of the show methods below, which add their children to it.
    parallax = engine::ParallaxNode::create();
    if (engine::Sprite* background = engine::Sprite::create("background_level.png")) {
        background->setAnchorPoint(engine::Vec2(0, 0));
        parallax->addChild(background, BACKGROUND_Z, FIXED_ON_SCREEN, engine::Vec2(0, 0));
    }
    addAllChapters();
    showBack();
    showYourLevels();
    showDots();
    addChild(parallax, PARALLAX_Z);
    // Needs the offsets from addAllChapters and the small dots from showDots, so it comes after
    // both.
    setLatestChapter();
    listenToInput();
    stripPos = getPosition();
    scheduleUpdate();
    GameManager::sharedGameManager()->geneADWrapper(BANNER_REQUEST);
    return true;
}

void levelLayer::addAllChapters() {
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        boards[c] = levelBoardLayer::create(c);
        // Set even when the board could not be created, so that paging to that chapter still
        // works. Chapter 2 has its board at 920 and its offset at -920, which add up to 0, the
        // resting place.
        pageOffsets[c] = -PAGE_STEP * c;
        if (!boards[c]) continue;
        boards[c]->setPosition(PAGE_STEP * c, 0);
        addChild(boards[c], BOARD_Z);
    }
}

void levelLayer::showBack() {
    ZoomButton* back = ZoomButton::itemFromNormalImage4("back.png", "back_focus.png",
                                                        [this](engine::Ref* sender) { actionBack(sender); });
    if (!back) return;
    engine::Size size = back->getContentSize();
    engine::Menu* menu = engine::Menu::create(back, nullptr);
    // An offset of half the button's size puts its edges against the left and lower edges of the
    // screen.
    parallax->addChild(menu, BACK_Z, FIXED_ON_SCREEN, engine::Vec2(0.5f * size.width, 0.5f * size.height));
}

// Opposite the back button: the player's own levels.
void levelLayer::showYourLevels() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Menu* menu = textButtonMenu(YOUR_LEVELS, YOUR_LEVELS_FONT, YOUR_LEVELS_COLOR,
                                        [] { fadeToRegisteredScene("levels"); });
    // Relies on the menu having the button as its first child; its size is needed to keep the text
    // clear of the right edge.
    const engine::Size size = menu->getChildren().front()->getContentSize();
    parallax->addChild(menu, BACK_Z, FIXED_ON_SCREEN,
                       engine::Vec2(win.width - 0.5f * size.width - YOUR_LEVELS_MARGIN,
                                    0.5f * size.height + 2 * YOUR_LEVELS_MARGIN));
}

// Six dots centred on the screen at a tenth of its height, 1.5 dot widths apart.
void levelLayer::showDots() {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* probe = engine::Sprite::create("big_dot.png");
    float d = probe ? probe->getContentSize().width : 0;
    // Six dots 1.5 widths apart span 5 * 1.5 = 7.5 widths from first centre to last, and half of
    // that is 3.75.
    float x0 = 0.5f * win.width - 3.75f * d;
    float y = 0.1f * win.height;
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        engine::Vec2 at(x0 + 1.5f * d * c, y);
        bigDots[c] = ZoomButton::initFromNormalImage3("big_dot.png", "", DOT_CAPTION_SIZE,
                                                      [this](engine::Ref* sender) { actionChapter(sender); });
        if (bigDots[c]) {
            // The tag is the chapter index that actionChapter reads back.
            bigDots[c]->setTag(c);
            parallax->addChild(engine::Menu::create(bigDots[c], nullptr), BIG_DOT_Z, FIXED_ON_SCREEN, at);
        }
        smallDots[c] = engine::Sprite::create("small_dot.png");
        if (smallDots[c]) {
            smallDots[c]->setVisible(false);
            parallax->addChild(smallDots[c], SMALL_DOT_Z, FIXED_ON_SCREEN, at);
        }
    }
    showOnlySmallDot(0);
    engine::Size dot = bigDots[0] ? bigDots[0]->getContentSize() : engine::Size();
    // The area where a touch starts a slide along the dots. It reaches one dot width beyond the
    // first and last centres, 1 + 7.5 + 1 = 9.5 in all, and two dot heights above and below.
    // DOT_EDGES in levelLayerTouch.cpp is measured from its left side, so the two must change
    // together.
    dotsRect = engine::Rect(x0 - dot.width, y - 2 * dot.height, 9.5f * dot.width, 4 * dot.height);
}

void levelLayer::setLatestChapter() {
    int latest = 1;
    for (int level = 1; level <= GameState::LEVEL_COUNT; ++level) {
        // The highest level with a score wins, even if some below it have none. With no scores at
        // all level 1 stands, which gives chapter 0.
        if (GameState::sharedGameState()->getScore(level) > 0) latest = level;
    }
    // Levels count from 1, so level 8 still belongs to chapter 0 and level 9 opens chapter 1. The
    // result indexes pageOffsets, which allows for levels up to 48.
    int chapter = (latest - 1) / levelBoardLayer::LEVELS_PER_CHAPTER;
    // Set directly, without an action, so the screen opens on the chapter instead of sliding to
    // it.
    setPositionX(pageOffsets[chapter]);
    stripPos = getPosition();
    showOnlySmallDot(chapter);
}

void levelLayer::listenToInput() {
    touchListener = addScreenTouchListener(this, LISTENER_PRIORITY);
    // A lost touch (the window lost focus) must not leave the strip following it for ever.
    touchListener->onTouchCancelled = touchListener->onTouchEnded;
    keyListener =
        addKeyReleaseListener([this](engine::KeyCode key) { onKeyReleased(key); }, LISTENER_PRIORITY);
}

int levelLayer::currentChapter() const {
    int current = 0;
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        if (smallDots[c] && smallDots[c]->isVisible()) current = c;
    }
    return current;
}

void levelLayer::showOnlySmallDot(int chapter) {
    for (int c = 0; c < CHAPTER_COUNT; ++c) {
        if (smallDots[c]) smallDots[c]->setVisible(c == chapter);
    }
}

void levelLayer::moveToChapter(int chapter, float seconds) {
    // A move still under way would otherwise go on pulling the strip towards its old target.
    stopAllActions();
    // Holds the destination from the start, not the place reached so far, and swipeBy adds the
    // finger's movement to this value.
    stripPos = engine::Vec2(pageOffsets[chapter], getPositionY());
    runAction(engine::MoveTo::create(seconds, stripPos));
    // The dot changes at once, so currentChapter already reports the target while the strip is
    // still moving.
    showOnlySmallDot(chapter);
}

// Reached from a tapped dot and from onTouchEnded after a slide. The latter first shows the
// starting chapter's dot again, because the duration here is worked out from currentChapter. A tag
// outside the chapters is ignored.
void levelLayer::actionChapter(engine::Ref* sender) {
    int chapter = static_cast<engine::Node*>(sender)->getTag();
    if (chapter < 0 || chapter >= CHAPTER_COUNT) return;
    // Time grows with distance up to a limit: from chapter 0 to 2 takes 1 second, from 0 to 5
    // would take 2.5 and is cut to 2.
    float seconds =
        std::min(std::abs(currentChapter() - chapter) * SECONDS_PER_CHAPTER, LONGEST_PAGING_SECONDS);
    moveToChapter(chapter, seconds);
}

void levelLayer::actionBack(engine::Ref*) {
    fadeToRegisteredScene("menu");
}

void levelLayer::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::KEY_BACK) fadeToRegisteredScene("menu");
}

void levelLayer::update(float) {
    for (const engine::RefPtr<levelBoardLayer>& board : boards) {
        if (!board) continue;
        // A board's own place plus the strip's position is its distance from rest, 0 for the
        // chapter in the middle.
        float distance = std::abs(board->getPositionX() + getPositionX());
        float scale = std::max(SCALING_DISTANCE - distance, 0.0f) / SCALING_DISTANCE;
        // At distance 48 the scale is 432 / 480 = 0.9; from 96 on the lower limit of 0.8 holds, so
        // a neighbour 460 away is drawn at 0.8.
        board->setScale(std::max(scale, SMALLEST_BOARD_SCALE));
    }
}
