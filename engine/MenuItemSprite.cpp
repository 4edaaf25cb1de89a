/*
 * Keeps up to three child images, one for each state, and shows at most one of them. Every setter
 * goes through replaceImage(), and every change of image or state ends in
 * updateImagesVisibility(), which picks the image afresh from the current flags.
 */
#include "engine/MenuItemSprite.h"

namespace engine {

namespace {

enum ImageZOrder { kNormalZ, kSelectedZ, kDisabledZ };

}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const MenuCallback& callback) {
    return createWith<MenuItemSprite>([&](MenuItemSprite* item) {
        return item->initWithNormalSprite(normal, selected, disabled, callback);
    });
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const MenuCallback& callback) {
    initWithCallback(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Puts `image` in the member that `slot` points to; nullptr just empties it.
void MenuItemSprite::replaceImage(Node** slot, Node* image, int zOrder) {
    // Setting the same image again must stop here, or the removal below would take out the node in
    // use.
    if (*slot == image) return;
    if (image) {
        addChild(image, zOrder);
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
    }
    if (*slot) removeChild(*slot, true);
    *slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(&normalImage_, image, kNormalZ);
    // Only the normal image sets the size, so the touch area does not change when another state is
    // shown.
    setContentSize(normalImage_ ? normalImage_->getContentSize() : Size::ZERO);
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(&selectedImage_, image, kSelectedZ);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(&disabledImage_, image, kDisabledZ);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // The normal image is the fallback for a state that has none of its own. The two tests exclude
    // each other, so a disabled item does not show its selected image even if it is still marked
    // selected.
    Node* shown = normalImage_;
    if (!isEnabled() && disabledImage_) shown = disabledImage_;
    if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_;
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace engine
