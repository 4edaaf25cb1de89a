/*
 * Builds the editor screen, converts between screen points and fractions of the level frame, and
 * follows the solver once per update. init creates the nodes, the buttons and the listeners, takes
 * up the shared session or starts a new level in it, and only then schedules update. The button
 * tables tie each caption to an action method, and three of the items are kept because their
 * captions change. While the solver runs, update draws its time bar, and it hands the final state
 * to solverEnded.
 */
#include "ui/editor/levelEditorLayer.h"

#include "app/GameManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenListeners.h"
#include "ui/ScreenScene.h"
#include "ui/editor/EditorPalette.h"
#include "ui/editor/EditorSession.h"
#include "ui/editor/TextButton.h"

namespace {

constexpr const char* FONT = "fonts/minijianhupo.ttf";
constexpr float BUTTON_FONT = 22;
constexpr float MESSAGE_FONT = 18;
constexpr int LISTENER_PRIORITY = 10;
constexpr float FRAME_TOP_MARGIN = 16;
constexpr float SIDE_COLUMN = 48;
constexpr float SIDE_STEP = 58;
constexpr float BOTTOM_ROW = 36;
constexpr float MESSAGE_ROW = 136;
constexpr float PROGRESS_ROW = 110;
constexpr float PROGRESS_WIDTH = 420;
constexpr int OBJECTS_Z = 2;
constexpr int OVERLAY_Z = 3;
const engine::Color3B BUTTON_COLOR(120, 60, 20);
const engine::Color3B MESSAGE_COLOR(60, 40, 20);

}  // namespace

engine::Scene* levelEditorLayer::scene() {
    return sceneWithScreen<levelEditorLayer>();
}

bool levelEditorLayer::init() {
    if (!engine::Layer::init()) return false;
    setName("levelEditorLayer");
    const engine::Size win = winSize();
    // The frame is 448 by 672 points at scale 0.7, centred across and 16 below the top edge; in a
    // window 640 wide its left edge is at 96.
    frameOrigin_ = engine::Vec2(0.5f * (win.width - 640 * FRAME_SCALE),
                                win.height - FRAME_TOP_MARGIN - 960 * FRAME_SCALE);
    addWindowBackground(this, "background_level.png", true);
    objects_ = engine::Node::create();
    addChild(objects_, OBJECTS_Z);
    overlay_ = engine::DrawNode::create();
    addChild(overlay_, OVERLAY_Z);
    progress_ = engine::DrawNode::create();
    addChild(progress_, OVERLAY_Z);
    message_ = engine::Label::createWithTTF("", FONT, MESSAGE_FONT);
    message_->setColor(MESSAGE_COLOR);
    message_->setPosition(0.5f * win.width, MESSAGE_ROW);
    addChild(message_, OVERLAY_Z);
    addButtons();
    addPalette();
    // The session outlives this screen, so an empty name means that no level was started or loaded
    // yet; otherwise the draft is kept as it was.
    if (session_.name.empty()) session_.startNew();
    touchListener_ = addScreenTouchListener(this, LISTENER_PRIORITY);
    // The back key leaves as the Levels button does.
    keyListener_ = addKeyReleaseListener(
        [this](engine::KeyCode key) {
            if (key == engine::KeyCode::KEY_BACK) actionLevels();
        },
        LISTENER_PRIORITY);
    // update uses solver_ without a null check, so it has to exist before scheduleUpdate.
    solver_ = std::make_unique<SolverRun>();
    refresh();
    say("editing " + session_.name);
    scheduleUpdate();
    GameManager::sharedGameManager()->playBgAudio(true);
    return true;
}

engine::MenuItemLabel* levelEditorLayer::addButton(const std::string& text, engine::Vec2 at, Action action) {
    return addTextButton(
        this, text, at, BUTTON_FONT, BUTTON_COLOR, [this, action] { (this->*action)(); }, OVERLAY_Z);
}

void levelEditorLayer::addButtons() {
    const engine::Size win = winSize();
    const struct {
        const char* text;
        Action action;
    } left[] = {{"Undo", &levelEditorLayer::actionUndo},     {"Redo", &levelEditorLayer::actionRedo},
                {"Delete", &levelEditorLayer::actionDelete}, {"Rope", &levelEditorLayer::actionRopeTool},
                {"Kind", &levelEditorLayer::actionKind},     {"Rail", &levelEditorLayer::actionRail},
                {"Dir", &levelEditorLayer::actionDirection}},
      right[] = {{"More", &levelEditorLayer::actionMore},
                 {"Less", &levelEditorLayer::actionLess},
                 {"Seg+", &levelEditorLayer::actionMoreSegments},
                 {"Seg-", &levelEditorLayer::actionFewerSegments},
                 {"Back.", &levelEditorLayer::actionBackground},
                 {"30 s", &levelEditorLayer::actionBudget},
                 {"Name", &levelEditorLayer::actionName}},
      bottom[] = {{"Play", &levelEditorLayer::actionPlay},     {"Save", &levelEditorLayer::actionSave},
                  {"Verify", &levelEditorLayer::actionVerify}, {"Watch", &levelEditorLayer::actionWatch},
                  {"Share", &levelEditorLayer::actionShare},   {"Levels", &levelEditorLayer::actionLevels}};
    // The first button's centre is 45 below the window's top and each next one 58 lower, so the
    // seventh is at 393.
    const float top = win.height - FRAME_TOP_MARGIN - 0.5f * SIDE_STEP;
    for (size_t i = 0; i < std::size(left); ++i) {
        engine::MenuItemLabel* item =
            addButton(left[i].text, {SIDE_COLUMN, top - SIDE_STEP * float(i)}, left[i].action);
        if (left[i].action == &levelEditorLayer::actionRopeTool) ropeButton_ = item;
    }
    for (size_t i = 0; i < std::size(right); ++i) {
        engine::MenuItemLabel* item =
            addButton(right[i].text, {win.width - SIDE_COLUMN, top - SIDE_STEP * float(i)}, right[i].action);
        if (right[i].action == &levelEditorLayer::actionBudget) budgetButton_ = item;
    }
    // Each button is centred in an equal share of the width: with six in a 600 wide window they
    // stand at 50, 150 and so on to 550.
    const float step = win.width / float(std::size(bottom));
    for (size_t i = 0; i < std::size(bottom); ++i) {
        engine::MenuItemLabel* item =
            addButton(bottom[i].text, {step * (float(i) + 0.5f), BOTTOM_ROW}, bottom[i].action);
        if (bottom[i].action == &levelEditorLayer::actionVerify) verifyButton_ = item;
    }
}

engine::Vec2 levelEditorLayer::toScreen(float fx, float fy) const {
    // The middle of the frame, 0.5 and 0.5, lies 224 right of and 336 above frameOrigin_.
    return frameOrigin_ + engine::Vec2(fx * 640 * FRAME_SCALE, fy * 960 * FRAME_SCALE);
}

// Undoes toScreen; points outside the frame give fractions below 0 or above 1, which insideFrame
// relies on.
engine::Vec2 levelEditorLayer::toFrame(engine::Vec2 screen) const {
    const engine::Vec2 inFrame = screen - frameOrigin_;
    return engine::Vec2(inFrame.x / (640 * FRAME_SCALE), inFrame.y / (960 * FRAME_SCALE));
}

bool levelEditorLayer::insideFrame(engine::Vec2 screen) const {
    const engine::Vec2 f = toFrame(screen);
    return f.x >= 0 && f.x <= 1 && f.y >= 0 && f.y <= 1;
}

void levelEditorLayer::say(const std::string& message) {
    message_->setString(message);
    engine::log("editor: %s", message.c_str());
}

void levelEditorLayer::update(float) {
    // Cleared before the early return, so that no bar stays behind once the solver has ended or
    // was cancelled.
    progress_->clear();
    if (solver_->state() != SolverRun::State::Running) return;
    // Headless frames do not wait for the clock; while the solver works they keep its pace.
    if (engine::Director::getInstance()->getOpenGLView()->isHeadless()) solver_->waitAFrame();
    // The wait above may already have collected the exit; poll then returns the stored state, and
    // as the running check came before the wait, the end still reaches solverEnded, once.
    const SolverRun::State state = solver_->poll();
    if (state != SolverRun::State::Running) {
        solverEnded(state);
        return;
    }
    const engine::Size win = winSize();
    const engine::Vec2 from(0.5f * (win.width - PROGRESS_WIDTH), PROGRESS_ROW - 6);
    progress_->drawSolidRect(from, from + engine::Vec2(PROGRESS_WIDTH, 12), engine::Color4F(1, 1, 1, 0.6f));
    // After 15 of 30 s the filled part is 210 of the 420 points.
    progress_->drawSolidRect(from, from + engine::Vec2(PROGRESS_WIDTH * solver_->progress(), 12),
                             engine::Color4F(0.95f, 0.55f, 0.1f, 1));
}
