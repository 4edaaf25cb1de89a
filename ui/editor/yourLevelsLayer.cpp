/*
 * Builds the list of stored levels and sends the player on to play, edit or import one. init reads
 * the names once into names_, and showPage puts a slice of them under page_; turning the page
 * empties and refills that node while the title, message and lower buttons, children of the layer
 * itself, stay. The page number is kept in GameManager, so a newly built screen opens where the
 * last one was left. What the next scene needs is stored in GameManager or EditorSession before
 * the fade to it starts.
 */
#include "ui/editor/yourLevelsLayer.h"

#include <algorithm>

#include "app/GameManager.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "engine/Platform.h"
#include "engine/Sprite.h"
#include "levels/LevelLibrary.h"
#include "ui/SceneChange.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenListeners.h"
#include "ui/ScreenScene.h"
#include "ui/editor/EditorSession.h"
#include "ui/editor/TextButton.h"

namespace {

constexpr const char* FONT = "fonts/minijianhupo.ttf";
constexpr int LISTENER_PRIORITY = 10;
constexpr float TITLE_SIZE = 40;
constexpr float ROW_SIZE = 28;
constexpr float ROW_STEP = 52;
constexpr size_t ROWS_SHOWN = 12;
const engine::Color3B TEXT_COLOR(120, 60, 20);
const engine::Color3B BUTTON_COLOR(150, 60, 10);
// The board the list is written on.
constexpr float BOARD_WIDTH = 580;
constexpr float BOARD_HEIGHT = 720;

// An empty name starts a new level, any other name loads that level. The session is shared, so it
// must be filled before the change to the editor scene.
void openEditor(const std::string& name) {
    AudioManager::playEffect("audio/click.mp3");
    EditorSession& session = EditorSession::shared();
    if (name.empty()) {
        session.startNew();
    } else {
        session.load(name);
    }
    fadeToRegisteredScene("editor");
}

}  // namespace

engine::Scene* yourLevelsLayer::scene() {
    return sceneWithScreen<yourLevelsLayer>();
}

bool yourLevelsLayer::init() {
    if (!engine::Layer::init()) return false;
    setName("yourLevelsLayer");
    GameManager::sharedGameManager()->playBgAudio(true);
    const engine::Size win = winSize();
    addWindowBackground(this, "background_level.png");
    addBoard();
    engine::Label* title = engine::Label::createWithTTF("Your levels", FONT, TITLE_SIZE);
    title->setColor(TEXT_COLOR);
    title->setPosition(0.5f * win.width, win.height - 110);
    addChild(title);
    names_ = levelLibrary::names();
    // page_ and names_ must both be set before showPage, which clears the one and reads the other.
    page_ = engine::Node::create();
    addChild(page_);
    showPage(GameManager::sharedGameManager()->yourLevelsPage);
    if (names_.empty()) {
        engine::Label* none =
            engine::Label::createWithTTF("no levels yet: make one or import a code", FONT, 22);
        none->setColor(TEXT_COLOR);
        // The height of the first row, which is free because the page has no rows in this case.
        none->setPosition(0.5f * win.width, win.height - 190);
        addChild(none);
    }
    // Empty until a failed import writes its reason here.
    message_ = engine::Label::createWithTTF("", FONT, 20);
    message_->setColor(TEXT_COLOR);
    message_->setPosition(0.5f * win.width, 150);
    addChild(message_);
    addTextButton(this, "NEW LEVEL", {0.3f * win.width, 100}, ROW_SIZE, BUTTON_COLOR, [] { openEditor(""); });
    addTextButton(this, "IMPORT", {0.7f * win.width, 100}, ROW_SIZE, BUTTON_COLOR,
                  [this] { actionImport(); });
    addTextButton(this, "BACK", {0.5f * win.width, 40}, ROW_SIZE, BUTTON_COLOR,
                  [] { fadeToRegisteredScene("chapters"); });
    keyListener_ = addKeyReleaseListener(
        [](engine::KeyCode key) {
            if (key == engine::KeyCode::KEY_BACK) fadeToRegisteredScene("chapters");
        },
        LISTENER_PRIORITY);
    return true;
}

void yourLevelsLayer::addBoard() {
    engine::Sprite* board = engine::Sprite::create("chapter_board1.png");
    if (!board) return;
    const engine::Size win = winSize();
    // Puts the board's top edge 60 below the top of the window, whatever the size of the picture.
    board->setPosition(0.5f * win.width, win.height - 60 - 0.5f * BOARD_HEIGHT);
    board->setScaleX(BOARD_WIDTH / board->getContentSize().width);
    board->setScaleY(BOARD_HEIGHT / board->getContentSize().height);
    addChild(board);
}

// Twelve rows, and beside BACK the pages before and after this one when there are any.
void yourLevelsLayer::showPage(size_t page) {
    // Division rounded up: 25 names give (25 + 11) / 12 = 3 pages. No names would give 0, and the
    // minimum of 1 keeps pages - 1 from wrapping round, as the type is unsigned.
    const size_t pages = std::max<size_t>(1, (names_.size() + ROWS_SHOWN - 1) / ROWS_SHOWN);
    // The remembered page can lie past the end when the list has become shorter; the last page is
    // shown then, and its number is what gets stored.
    const size_t shownPage = std::min(page, pages - 1);
    GameManager::sharedGameManager()->yourLevelsPage = shownPage;
    // Takes away the rows and also PREV and NEXT, which depend on the page and are added again
    // below.
    page_->removeAllChildren();
    const engine::Size win = winSize();
    float y = win.height - 190;
    const size_t end = std::min(names_.size(), (shownPage + 1) * ROWS_SHOWN);
    // The third page of 25 names runs from 24 to 25 and has one row. A full page ends with its
    // twelfth row 762 below the top of the window, just inside the board, which ends at 780.
    for (size_t i = shownPage * ROWS_SHOWN; i < end; ++i, y -= ROW_STEP) addRow(names_[i], y);
    // The buttons keep copies of this function and of shownPage, since both locals are gone by the
    // time a button is pressed.
    const auto turnTo = [this](size_t to) {
        AudioManager::playEffect("audio/click.mp3");
        showPage(to);
    };
    if (shownPage > 0) {
        addTextButton(page_, "PREV", {0.15f * win.width, 40}, ROW_SIZE, BUTTON_COLOR,
                      [turnTo, shownPage] { turnTo(shownPage - 1); });
    }
    if (shownPage + 1 < pages) {
        addTextButton(page_, "NEXT", {0.85f * win.width, 40}, ROW_SIZE, BUTTON_COLOR,
                      [turnTo, shownPage] { turnTo(shownPage + 1); });
    }
}

// A level: its name plays it, "edit" opens it in the editor; a proven level is marked.
void yourLevelsLayer::addRow(const std::string& name, float y) {
    const engine::Size win = winSize();
    // The mark is part of the caption alone; the handlers below capture the plain name, which is
    // what the library looks levels up by.
    const std::string shown = name + (levelLibrary::isProven(name) ? "  (proven)" : "");
    addTextButton(page_, shown, {0.4f * win.width, y}, ROW_SIZE, BUTTON_COLOR, [name] {
        AudioManager::playEffect("audio/click.mp3");
        GameManager* manager = GameManager::sharedGameManager();
        // A path in levelFile selects a stored level instead of a numbered one, and
        // levelFileReturn holds the name of this screen. levelBoardLayer clears both before it
        // starts a numbered level.
        manager->levelFile = levelLibrary::levelPath(name);
        manager->levelFileReturn = "levels";
        fadeToRegisteredScene("level");
    });
    addTextButton(page_, "edit", {0.85f * win.width, y}, ROW_SIZE, BUTTON_COLOR,
                  [name] { openEditor(name); });
}

void yourLevelsLayer::actionImport() {
    std::string error;
    const std::string name = levelLibrary::import(engine::clipboardText(), &error);
    // An empty name means the import failed. The reason is cut to 60 bytes to keep it to a short
    // line, and the list stays as it was.
    if (name.empty()) {
        message_->setString(error.substr(0, 60));
        return;
    }
    // A new scene of the same kind runs init again and so reads the names afresh, with the
    // imported level among them.
    fadeToScene(scene());
}
