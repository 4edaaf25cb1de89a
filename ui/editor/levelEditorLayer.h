#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/DrawNode.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ListenerRegistration.h"
#include "engine/MenuItemLabel.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/editor/SolverRun.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

class EditorSession;
EditorSession& sessionOfEditor();
struct DraftObject;

// The level editor: the 640 x 960 level frame drawn smaller, a palette of every object to drag into it,
// buttons down both sides for the selected object and the history, and a bottom row to play, save,
// verify (the solver in a process of its own, its time budget as a bar), watch the proof and share; the
// level's name is typed after Name.
class levelEditorLayer : public engine::Layer {
  public:
    static constexpr float FRAME_SCALE = 0.7f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(levelEditorLayer)
    bool init() override;
    void update(float dt) override;
    void onExit() override;

    // The frame on the screen: fractions of the level frame to layer points and back.
    engine::Vec2 toScreen(float fx, float fy) const;
    engine::Vec2 toFrame(engine::Vec2 screen) const;
    bool insideFrame(engine::Vec2 screen) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

  private:
    enum class Drag { None, Place, Move, Rope };
    using Action = void (levelEditorLayer::*)();

    void addButtons();
    engine::MenuItemLabel* addButton(const std::string& text, engine::Vec2 at, Action action);
    void addPalette();
    engine::Node* lookNode(const DraftObject& object, float scale) const;
    void refresh();
    void drawRopes();
    void say(const std::string& message);

    int objectAt(engine::Vec2 screen) const;
    int paletteAt(engine::Vec2 screen) const;
    void beginPlacing(int entry, engine::Vec2 screen);

    // Buttons.
    void actionUndo();
    void actionRedo();
    void actionDelete();
    void actionRopeTool();
    void actionKind();
    void actionRail();
    void actionMore();
    void actionLess();
    void actionDirection();
    void actionMoreSegments();
    void actionFewerSegments();
    void actionBackground();
    void actionBudget();
    void actionPlay();
    void actionSave();
    void actionVerify();
    void actionWatch();
    void actionShare();
    void actionLevels();
    void actionName();
    void showTypedName();
    void applyName();
    // Applies a property change to the selected object and records it.
    void changeSelected(bool (*change)(DraftObject&, int), int direction, const char* what);
    void solverEnded(SolverRun::State state);
    std::string foundPath() const;
    void playLevelFile(const std::string& path);

    EditorSession& session_ = sessionOfEditor();
    engine::Vec2 frameOrigin_;
    engine::Node* objects_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::DrawNode* overlay_ = nullptr;
    engine::DrawNode* progress_ = nullptr;
    engine::Label* message_ = nullptr;
    engine::MenuItemLabel* ropeButton_ = nullptr;
    engine::MenuItemLabel* verifyButton_ = nullptr;
    engine::MenuItemLabel* budgetButton_ = nullptr;
    engine::Node* ghost_ = nullptr;
    std::vector<engine::Vec2> paletteCells_;
    Drag drag_ = Drag::None;
    int dragEntry_ = -1;
    engine::Vec2 dragPoint_;
    bool ropeTool_ = false;
    int budgetSeconds_ = 30;
    bool naming_ = false;
    std::string typedName_;
    std::unique_ptr<SolverRun> solver_;
    engine::ListenerRegistration<engine::EventListenerTouchOneByOne> touchListener_;
    engine::ListenerRegistration<engine::EventListenerKeyboard> keyListener_;
};
