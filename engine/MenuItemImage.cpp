/*
 * Turns file names and sprite frames into sprites and hands them to MenuItemSprite, which owns the
 * handling of the three states. The create() overloads lead to initWithNormalImage(), while the
 * frame setters replace one state's image at a time. A state without a file or frame is passed on
 * as nullptr.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace engine {

namespace {

// An empty name is caught here, so no load is attempted for a state that has no image.
Sprite* spriteOrNone(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

Sprite* spriteOrNone(SpriteFrame* frame) {
    return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}

}  // namespace

MenuItemImage* MenuItemImage::create() {
    return createWith<MenuItemImage>(
        [](MenuItemImage* item) { return item->initWithNormalImage("", "", "", nullptr); });
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const MenuCallback& callback) {
    return create(normal, selected, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const MenuCallback& callback) {
    return createWith<MenuItemImage>(
        [&](MenuItemImage* item) { return item->initWithNormalImage(normal, selected, disabled, callback); });
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, const MenuCallback& callback) {
    return initWithNormalSprite(spriteOrNone(normal), spriteOrNone(selected), spriteOrNone(disabled),
                                callback);
}

// A nullptr frame removes the state's image. For the normal state, setNormalImage() also resets
// the item's size.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    setNormalImage(spriteOrNone(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(spriteOrNone(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(spriteOrNone(frame));
}

}  // namespace engine
