/*
 * Draws the level editor from the session's draft and finds which palette cell or placed object
 * lies under a screen point. Icons and placed objects both go through lookNode, so they are built
 * from the same looksOf pieces and differ in scale. refresh rebuilds the background and the object
 * nodes and ends in drawRopes, which repaints the overlay alone and so can also follow a drag or a
 * new selection without a rebuild. addPalette records the cell centres that paletteAt tests, so it
 * has to run first.
 */
#include <algorithm>

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "ui/editor/EditorPalette.h"
#include "ui/editor/EditorSession.h"
#include "ui/editor/levelEditorLayer.h"

namespace {

constexpr float CELL = 46;
constexpr float ICON = 40;
constexpr int PER_ROW = 13;
constexpr float FIRST_ROW_BELOW_FRAME = 32;
constexpr float ROW_STEP = 48;
constexpr float SELECTION_RADIUS = 30;
const engine::Color4F ROPE_COLOR(0.55f, 0.35f, 0.15f, 1);
const engine::Color4F SELECTION_COLOR(1, 0.3f, 0.1f, 1);
const engine::Color4F FRAME_COLOR(0.3f, 0.2f, 0.1f, 1);

// How far the pictures reach across, in either direction, from the object's centre and back.
float reach(const std::vector<LookPiece>& pieces) {
    float longest = 0;
    for (const LookPiece& piece : pieces) {
        if (engine::Sprite* sprite = engine::Sprite::create(piece.picture)) {
            const engine::Size size = sprite->getContentSize();
            // The offset counts twice because the object's centre stays in the middle of the icon:
            // a piece 40 wide and 10 off centre reaches 30 to one side and counts as 60.
            longest = std::max({longest, 2 * std::abs(piece.offset.x) + size.width,
                                2 * std::abs(piece.offset.y) + size.height});
        }
    }
    return longest;
}

// The distance between neighbouring spikes, handed to looksOf: the picture's height for the two
// operations that stack them in a column, its width for the others, and 0 when there is no picture
// to measure.
float spikeStep(const DraftObject& object) {
    const std::string picture = spikePicture(object);
    if (picture.empty()) return 0;
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) return 0;
    const bool column = object.operation == "addNail5" || object.operation == "addNail6";
    return column ? sprite->getContentSize().height : sprite->getContentSize().width;
}

}  // namespace

// The pictures of an object on a node of their own at its centre, `scale` times their size.
engine::Node* levelEditorLayer::lookNode(const DraftObject& object, float scale) const {
    engine::Node* node = engine::Node::create();
    for (const LookPiece& piece : looksOf(object, spikeStep(object))) {
        engine::Sprite* sprite = engine::Sprite::create(piece.picture);
        if (!sprite) continue;
        // The offset shrinks with the picture, otherwise the pieces of a small icon would drift
        // apart.
        sprite->setPosition(piece.offset * scale);
        sprite->setRotation(piece.rotation);
        sprite->setScale(scale);
        node->addChild(sprite);
    }
    return node;
}

void levelEditorLayer::addPalette() {
    const std::vector<PaletteEntry>& entries = editorPalette();
    // The centre of the first column. Thirteen cells take 598, so a window 640 wide leaves 21 at
    // the side and the first centre falls at 44.
    const float left =
        0.5f * (engine::Director::getInstance()->getWinSize().width - CELL * PER_ROW) + 0.5f * CELL;
    for (size_t i = 0; i < entries.size(); ++i) {
        const engine::Vec2 cell(left + CELL * float(i % PER_ROW),
                                frameOrigin_.y - FIRST_ROW_BELOW_FRAME - ROW_STEP * float(i / PER_ROW));
        // Pushed in palette order, so the index paletteAt returns is also the index of the entry
        // in editorPalette().
        paletteCells_.push_back(cell);
        const DraftObject object = objectFrom(entries[i], 0, 0);
        const float longest = reach(looksOf(object, spikeStep(object)));
        // Large objects shrink to fit and small ones keep their size: a reach of 80 gives 0.5, a
        // reach of 20 gives 1. A reach of 0, when no picture loaded, must not become a divisor.
        engine::Node* icon = lookNode(object, longest > 0 ? std::min(1.0f, ICON / longest) : 1.0f);
        icon->setPosition(cell);
        addChild(icon, 1);
    }
}

int levelEditorLayer::paletteAt(engine::Vec2 screen) const {
    for (size_t i = 0; i < paletteCells_.size(); ++i) {
        const engine::Vec2 d = screen - paletteCells_[i];
        // Cells touch sideways, and a point on a shared border goes to the lower index. Rows are
        // 48 apart but cells are 46 high, so a strip of 2 between rows hits nothing.
        if (std::abs(d.x) <= 0.5f * CELL && std::abs(d.y) <= 0.5f * CELL) return int(i);
    }
    return -1;
}

int levelEditorLayer::objectAt(engine::Vec2 screen) const {
    const LevelDraft& draft = session_.draft;
    // From the last object to the first, because refresh adds later objects after earlier ones;
    // where two circles overlap the later one is picked.
    for (int i = int(draft.objects.size()) - 1; i >= 0; --i) {
        const DraftObject& object = draft.objects[size_t(i)];
        const engine::Vec2 d = screen - toScreen(object.values[0], object.values[1]);
        if (d.x * d.x + d.y * d.y <= SELECTION_RADIUS * SELECTION_RADIUS) return i;
    }
    return -1;
}

void levelEditorLayer::refresh() {
    const LevelDraft& draft = session_.draft;
    if (background_) background_->removeFromParentAndCleanup(true);
    background_ = engine::Sprite::create("background" + std::to_string(draft.background) + ".png");
    // A missing picture leaves background_ null, which the removal at the next refresh allows for.
    if (background_) {
        background_->setAnchorPoint(engine::Vec2(0, 0));
        background_->setPosition(frameOrigin_);
        // Width and height are stretched separately, so a picture of another shape still fills the
        // frame exactly.
        background_->setScaleX(640 * FRAME_SCALE / background_->getContentSize().width);
        background_->setScaleY(960 * FRAME_SCALE / background_->getContentSize().height);
        addChild(background_, 1);
    }
    objects_->removeAllChildrenWithCleanup(true);
    for (const DraftObject& object : draft.objects) {
        engine::Node* node = lookNode(object, FRAME_SCALE);
        node->setPosition(toScreen(object.values[0], object.values[1]));
        objects_->addChild(node);
    }
    drawRopes();
}

void levelEditorLayer::drawRopes() {
    overlay_->clear();
    const LevelDraft& draft = session_.draft;
    overlay_->drawRect(frameOrigin_, toScreen(1, 1), FRAME_COLOR);
    for (const DraftRope& rope : draft.ropes) {
        // Ropes hold indices into draft.objects and are not range-checked here, so whatever
        // removes or reorders objects must keep them in step.
        const DraftObject& point = draft.objects[size_t(rope.point)];
        const DraftObject& hero = draft.objects[size_t(rope.hero)];
        overlay_->drawSegment(toScreen(point.values[0], point.values[1]),
                              toScreen(hero.values[0], hero.values[1]), 2, ROPE_COLOR);
    }
    if (drag_ == Drag::Rope && draft.isRopePoint(dragEntry_)) {
        const DraftObject& point = draft.objects[size_t(dragEntry_)];
        overlay_->drawSegment(toScreen(point.values[0], point.values[1]), dragPoint_, 2, SELECTION_COLOR);
    }
    // A selection that is negative or past the end of the list draws no ring. The ring has the
    // radius objectAt uses, so it shows the area that reacts to a touch.
    if (session_.selected >= 0 && size_t(session_.selected) < draft.objects.size()) {
        const DraftObject& chosen = draft.objects[size_t(session_.selected)];
        overlay_->drawCircle(toScreen(chosen.values[0], chosen.values[1]), SELECTION_RADIUS, 0, 32, false,
                             SELECTION_COLOR);
    }
}
