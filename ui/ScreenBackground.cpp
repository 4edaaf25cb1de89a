/*
 * Measures the window through the director and centres a background picture in it.
 */
#include "ui/ScreenBackground.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Sprite.h"

engine::Size winSize() {
    return engine::Director::getInstance()->getWinSize();
}

engine::Sprite* addWindowBackground(engine::Node* parent, const std::string& image, bool cover) {
    engine::Sprite* background = engine::Sprite::create(image);
    if (!background) return nullptr;
    const engine::Size win = winSize();
    background->setPosition(0.5f * win.width, 0.5f * win.height);
    if (cover) {
        const engine::Size size = background->getContentSize();
        // The larger ratio leaves no gap on either axis: an 800x600 picture in a 960x640 window
        // gets max(1.2, 1.07) = 1.2 and becomes 960x720, overhanging in height.
        background->setScale(std::max(win.width / size.width, win.height / size.height));
    }
    parent->addChild(background);
    return background;
}
