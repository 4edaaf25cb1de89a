/*
 * Lays out one chapter's board and starts the level whose button is pressed. create passes the
 * chapter to initWithChapterIndex, which stores it before addAllLevels derives positions from the
 * picture sizes and level numbers from the chapter. Chapters count from 0 and levels from 1,
 * running on across chapters. A score of 0 marks a level as locked, and a button's tag carries its
 * level number to actionEnterGame.
 */
#include "ui/levelBoardLayer.h"

#include <string>

#include "app/GameManager.h"
#include "app/GameState.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/SceneChange.h"
#include "ui/ZoomButton.h"

namespace {

constexpr const char* FONT = "fonts/minijianhupo.ttf";
constexpr float TITLE_FONT_SIZE = 32;
constexpr int BOARD_Z = 1;
constexpr int BUTTON_Z = 1;
constexpr int LOCK_Z = 2;
constexpr int TITLE_Z = 50;
constexpr float LOCK_SCALE = 0.5f;
const engine::Color3B NUMBER_COLOR(252, 122, 36);
const engine::Color3B LOCK_COLOR(200, 200, 200);

// Measures a picture without adding it to the scene. One that cannot be created counts as size
// zero, so the layout can still be worked out.
engine::Size sizeOf(const char* image) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    return sprite ? sprite->getContentSize() : engine::Size();
}

// Rows of 3, 2 and 3 buttons; the middle row sits between the buttons above it.
engine::Vec2 gridPoint(int k, const engine::Vec2& first, float stepX, float stepY) {
    if (k < 3) return engine::Vec2(first.x + k * stepX, first.y);
    // Buttons 3 and 4 stand 0.5 and 1.5 steps from the left, midway between the columns of the row
    // above.
    if (k < 5) return engine::Vec2(first.x + (k - 3 + 0.5f) * stepX, first.y - stepY);
    // Buttons 5 to 7 return to the columns of the first row.
    return engine::Vec2(first.x + (k - 5) * stepX, first.y - 2 * stepY);
}

}  // namespace

levelBoardLayer* levelBoardLayer::create(int chapter) {
    return engine::createWith<levelBoardLayer>(
        [chapter](levelBoardLayer* board) { return board->initWithChapterIndex(chapter); });
}

bool levelBoardLayer::initWithChapterIndex(int c) {
    if (!init()) return false;
    // Must come before addAllLevels, which reads it for the level numbers and the title.
    chapterIndex = c;
    addAllLevels();
    return true;
}

void levelBoardLayer::addAllLevels() {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Vec2 centre(0.5f * win.width, 0.5f * win.height);
    engine::Sprite* board = engine::Sprite::create("chapter_board1.png");
    if (board) {
        board->setPosition(centre);
        addChild(board, BOARD_Z);
    }
    engine::Size boardSize = board ? board->getContentSize() : engine::Size();
    engine::Size button = sizeOf("levelbuttonnormal.png");
    // Three buttons leave four equal gaps, counting the two at the edges: a board 400 wide with
    // buttons 80 wide gives (400 - 240) / 4 = 40.
    float gapX = (boardSize.width - 3 * button.width) / 4;
    // The rows share the upper 78 percent of the board. The rest is left for the title, whose
    // centre lies 0.36 of the height below the middle, which is 14 percent above the lower edge.
    float gapY = (0.78f * boardSize.height - 3 * button.height) / 4;
    // The centre of the top left button: one gap and half a button in from the board's corner.
    engine::Vec2 first(centre.x - 0.5f * boardSize.width + gapX + 0.5f * button.width,
                       centre.y + 0.5f * boardSize.height - gapY - 0.5f * button.height);
    for (int k = 0; k < LEVELS_PER_CHAPTER; ++k) {
        // The level number continues from the chapters before: chapter 2 starts at 8 * 2 + 0 + 1 =
        // 17 and ends at 24.
        addLevelAt(gridPoint(k, first, gapX + button.width, gapY + button.height),
                   LEVELS_PER_CHAPTER * chapterIndex + k + 1);
    }
    addTitle(engine::Vec2(centre.x, centre.y - 0.36f * boardSize.height));
}

// Follows the numbering of addAllLevels and takes the title from the same titleText as addTitle.
// It is static and builds no board, so a change to what the board shows has to be made here too.
std::vector<engine::LabelText> levelBoardLayer::textsShown(int chapter) {
    std::vector<engine::LabelText> texts{titleText(chapter)};
    for (int k = 0; k < LEVELS_PER_CHAPTER; ++k)
        texts.push_back(ZoomButton::numberCaption(LEVELS_PER_CHAPTER * chapter + k + 1));
    return texts;
}

// The Chinese title is the number alone, on a plate that carries the word.
engine::LabelText levelBoardLayer::titleText(int chapter) {
    std::string number = std::to_string(chapter + 1);
    return {GameManager::sharedGameManager()->isCN() ? number : "CHAPTER " + number, FONT, TITLE_FONT_SIZE};
}

// Outside Chinese the whole title is a label on the board. In Chinese the number is a child of the
// plate, and without the plate picture no title appears at all.
void levelBoardLayer::addTitle(const engine::Vec2& point) {
    const engine::LabelText text = titleText(chapterIndex);
    if (!GameManager::sharedGameManager()->isCN()) {
        engine::Label* title = engine::Label::createWithTTF(text.text, FONT, TITLE_FONT_SIZE);
        title->setColor(engine::Color3B::WHITE);
        title->setPosition(point);
        addChild(title, TITLE_Z);
        return;
    }
    engine::Sprite* plate = engine::Sprite::create("chapter_num-cn.png");
    if (!plate) return;
    plate->setPosition(point);
    addChild(plate, TITLE_Z);
    engine::Label* title = engine::Label::createWithTTF(text.text, FONT, TITLE_FONT_SIZE);
    title->setColor(engine::Color3B::WHITE);
    // Relative to the plate's lower left corner, as the label is its child; half its size is the
    // middle.
    title->setPosition(0.5f * plate->getContentSize().width, 0.5f * plate->getContentSize().height);
    plate->addChild(title);
}

void levelBoardLayer::addLevelAt(const engine::Vec2& point, int level) {
    int score = GameState::sharedGameState()->getScore(level);
    int stars = GameManager::sharedGameManager()->GetStarsCount(score);
    ZoomButton* button = ZoomButton::initFromNormalImage5(
        "levelbuttonnormal.png", level, stars, "", [this](engine::Ref* sender) { actionEnterGame(sender); });
    if (!button) return;
    button->hideLabelWhenDisabled = true;
    if (button->mainLabel) button->mainLabel->setColor(NUMBER_COLOR);
    // actionEnterGame learns the level from this tag alone.
    button->setTag(level);
    // Score 0 disables the button, so a locked level cannot be started. Any other score leaves it
    // enabled, with the stars GetStarsCount derives from that score.
    if (score == 0) {
        button->setEnabled(false);
        if (engine::Sprite* lock = engine::Sprite::create("lock.png")) {
            lock->setScale(LOCK_SCALE);
            lock->setPosition(point);
            lock->setColor(LOCK_COLOR);
            // Added to the board rather than to the button, so it needs the higher LOCK_Z to lie
            // over the button at the same point.
            addChild(lock, LOCK_Z);
        }
    }
    // One menu for each button, so that the menu itself can be placed on the grid point.
    engine::Menu* menu = engine::Menu::create(button, nullptr);
    menu->setPosition(point);
    addChild(menu, BUTTON_Z);
}

// The sender has to be a node tagged with a level number, as addLevelAt sets up; the cast does not
// check it.
void levelBoardLayer::actionEnterGame(engine::Ref* sender) {
    AudioManager::playEffect("audio/click.mp3");
    GameManager::sharedGameManager()->currentLevel = static_cast<engine::Node*>(sender)->getTag();
    // Both fields may still hold a stored level chosen on the "Your levels" screen. Left in place,
    // they would go along with the numbered level picked here.
    GameManager::sharedGameManager()->levelFile.clear();
    GameManager::sharedGameManager()->levelFileReturn.clear();
    fadeToRegisteredScene("level");
}
