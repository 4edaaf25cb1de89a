/*
 * Zooms a label while its item is pressed and swaps its colour when the item is disabled.
 * restScale_ is the scale to return to, and a tagged action marks a zoom still running.
 */
#include "engine/MenuItemLabel.h"

#include "engine/Actions.h"
#include "engine/Label.h"

namespace engine {

namespace {

constexpr int kZoomActionTag = 0x4d4c5a;  // one tag of its own, to find a zoom in progress
constexpr float kZoomFactor = 1.2f;
constexpr float kZoomSeconds = 0.1f;

}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuCallback& callback) {
    return createWith<MenuItemLabel>(
        [&](MenuItemLabel* item) { return item->initWithLabel(label, callback); });
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuCallback& callback) {
    initWithCallback(callback);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_) return;
    if (label) {
        // The label sits at the item's origin, so the item's box and the label's coincide once the
        // size is copied below.
        addChild(label);
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(Vec2::ZERO);
        enabledColor_ = label->getColor();
    }
    if (label_) removeChild(label_, true);
    label_ = label;
    setContentSize(label_ ? label_->getContentSize() : Size::ZERO);
}

void MenuItemLabel::setString(const std::string& text) {
    if (Label* label = dynamic_cast<Label*>(label_)) {
        label->setString(text);
        // Touches are tested against the item's own size, so it has to follow the new text.
        setContentSize(label->getContentSize());
    }
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    disabledColor_ = color;
    if (!isEnabled() && label_) label_->setColor(color);
}

void MenuItemLabel::zoomTo(float scale) {
    stopActionByTag(kZoomActionTag);
    Action* zoom = ScaleTo::create(kZoomSeconds, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

// The menu calls unselected() just before this, which starts a zoom back; it is cut short so the
// callback sees the item at its resting scale.
void MenuItemLabel::activate() {
    if (isEnabled()) {
        stopActionByTag(kZoomActionTag);
        setScale(restScale_);
    }
    MenuItem::activate();
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    MenuItem::selected();
    // A press during the zoom back keeps the scale the item rests at.
    if (!getActionByTag(kZoomActionTag)) restScale_ = getScale();
    zoomTo(restScale_ * kZoomFactor);
}

void MenuItemLabel::unselected() {
    if (!isEnabled()) return;
    MenuItem::unselected();
    zoomTo(restScale_);
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Without this return, disabling twice would save the disabled colour as the enabled one.
    if (enabled == isEnabled()) return;
    if (label_) {
        if (!enabled) enabledColor_ = label_->getColor();
        label_->setColor(enabled ? enabledColor_ : disabledColor_);
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace engine
