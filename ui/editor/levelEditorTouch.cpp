/*
 * Turns touches into edits of the draft and carries out the buttons that change it. A touch sets
 * drag_ when it begins, updates the ghost, the object or the rope line as it moves, and takes
 * effect when it ends. Edits become undo steps through commit, and refresh follows to show them.
 * dragEntry_ is a palette index while placing, but an index into the draft's objects while moving
 * or tying a rope.
 */
#include "engine/Touch.h"
#include "ui/editor/EditorPalette.h"
#include "ui/editor/EditorSession.h"
#include "ui/editor/levelEditorLayer.h"

namespace {
constexpr int GHOST_Z = 5;
}

// The ghost is a preview only; the draft gets no object until the touch ends inside the frame.
void levelEditorLayer::beginPlacing(int entry, engine::Vec2 screen) {
    drag_ = Drag::Place;
    dragEntry_ = entry;
    ghost_ = lookNode(objectFrom(editorPalette()[size_t(entry)], 0, 0), FRAME_SCALE);
    ghost_->setPosition(screen);
    addChild(ghost_, GHOST_Z);
}

bool levelEditorLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    dragPoint_ = at;
    // The palette is asked first, so a touch on one of its cells starts placing and leaves the
    // selection alone.
    const int entry = paletteAt(at);
    if (entry >= 0) {
        beginPlacing(entry, at);
        return true;
    }
    if (!insideFrame(at)) return false;
    const int chosen = objectAt(at);
    session_.selected = chosen;
    dragEntry_ = chosen;
    // With the rope tool on, objects that are not rope points can still be moved.
    drag_ = chosen < 0                                        ? Drag::None
            : ropeTool_ && session_.draft.isRopePoint(chosen) ? Drag::Rope
                                                              : Drag::Move;
    drawRopes();
    return true;
}

void levelEditorLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    dragPoint_ = touch->getLocation();
    if (drag_ == Drag::Place && ghost_) ghost_->setPosition(dragPoint_);
    // The draft changes during the move but is not committed until the touch ends, so a whole drag
    // is one undo step.
    if (drag_ == Drag::Move) {
        const engine::Vec2 f = toFrame(dragPoint_);
        DraftObject& object = session_.draft.objects[size_t(dragEntry_)];
        object.values[0] = snappedToGrid(f.x);
        object.values[1] = snappedToGrid(f.y);
        refresh();
    }
    if (drag_ == Drag::Rope) drawRopes();
}

void levelEditorLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    const Drag ended = std::exchange(drag_, Drag::None);
    if (ghost_) {
        ghost_->removeFromParent();
        ghost_ = nullptr;
    }
    LevelDraft& draft = session_.draft;
    if (ended == Drag::Place && insideFrame(at)) {
        const engine::Vec2 f = toFrame(at);
        draft.objects.push_back(
            objectFrom(editorPalette()[size_t(dragEntry_)], snappedToGrid(f.x), snappedToGrid(f.y)));
        session_.selected = int(draft.objects.size()) - 1;
        say(draft.objects.back().operation + " placed");
    } else if (ended == Drag::Rope) {
        const int hero = objectAt(at);
        // A second rope between the same pair is refused with the same message as a wrong target.
        if (draft.isHero(hero) && !draft.hasRope(dragEntry_, hero)) {
            draft.ropes.push_back({dragEntry_, hero});
            say("rope tied");
        } else {
            say("a rope goes from a rope point to a hero");
        }
    }
    // Runs for each kind of drag; after a plain tap the draft equals the last step and nothing is
    // recorded.
    session_.commit();
    refresh();
}

void levelEditorLayer::actionUndo() {
    say(session_.undo() ? "undone" : "nothing to undo");
    refresh();
}

void levelEditorLayer::actionRedo() {
    say(session_.redo() ? "redone" : "nothing to redo");
    refresh();
}

void levelEditorLayer::actionDelete() {
    if (session_.selected < 0) return say("choose an object first");
    session_.draft.remove(session_.selected);
    session_.selected = -1;
    session_.commit();
    say("deleted");
    refresh();
}

void levelEditorLayer::actionRopeTool() {
    ropeTool_ = !ropeTool_;
    ropeButton_->setString(ropeTool_ ? "Rope on" : "Rope");
    say(ropeTool_ ? "drag from a rope point to a hero" : "drag to move");
}

// change gets the object and direction and returns false when it does not apply, in which case
// nothing is committed. Changes without a direction come in as lambdas that ignore the int.
void levelEditorLayer::changeSelected(bool (*change)(DraftObject&, int), int direction, const char* what) {
    LevelDraft& draft = session_.draft;
    if (session_.selected < 0 || size_t(session_.selected) >= draft.objects.size())
        return say("choose an object first");
    DraftObject& object = draft.objects[size_t(session_.selected)];
    if (!change(object, direction)) return say(std::string("no ") + what + " to change here");
    session_.commit();
    std::string shown = object.operation;
    // Values 0 and 1 are the position and are left out; the rest lose their fraction, so 2.7 shows
    // as 2.
    for (size_t i = 2; i < object.values.size(); ++i) shown += " " + std::to_string(int(object.values[i]));
    if (object.segments > 0) shown += ", " + std::to_string(object.segments) + " segments";
    say(shown);
    refresh();
}

void levelEditorLayer::actionKind() {
    changeSelected([](DraftObject& o, int) { return nextKind(o); }, 0, "kind");
}

void levelEditorLayer::actionRail() {
    changeSelected([](DraftObject& o, int) { return otherRail(o); }, 0, "rail");
}

void levelEditorLayer::actionMore() {
    changeSelected(changeAmount, 1, "count or travel");
}

void levelEditorLayer::actionLess() {
    changeSelected(changeAmount, -1, "count or travel");
}

void levelEditorLayer::actionDirection() {
    changeSelected([](DraftObject& o, int) { return otherDirection(o); }, 0, "direction");
}

void levelEditorLayer::actionMoreSegments() {
    changeSelected(changeSegments, 1, "rope");
}

void levelEditorLayer::actionFewerSegments() {
    changeSelected(changeSegments, -1, "rope");
}

void levelEditorLayer::actionBackground() {
    // Goes round 1 to 5: 3 becomes 4, and 5 becomes 1.
    session_.draft.background = session_.draft.background % 5 + 1;
    session_.commit();
    say("background " + std::to_string(session_.draft.background));
    refresh();
}
