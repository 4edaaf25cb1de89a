/*
 * A hidden black overlay runs two timers: showMe decides whether it appears or leaves at once, and
 * clockIt later removes it and sends ad request 4. showMe has to come first, because it cancels
 * the clock when request 7 answers 0.
 */
#include "host/adTimeLayer.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "host/GameAds.h"

namespace {
const char* const SHOW_KEY = "showMe";
const char* const CLOCK_KEY = "clockIt";
}  // namespace

bool adTimeLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 255))) return false;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* notice = engine::Sprite::create(host::gameAds().localeImage("adtime.png"))) {
        notice->setPosition(win.width / 2, win.height / 2);
        addChild(notice);
    }
    schedule([this](float dt) { showMe(dt); }, 0.1f, SHOW_KEY);
    schedule([this](float dt) { clockIt(dt); }, 1.1f, CLOCK_KEY);
    setVisible(false);
    return true;
}

void adTimeLayer::showMe(float) {
    unschedule(SHOW_KEY);
    if (host::gameAds().geneADWrapper(7) != 0) {
        setVisible(true);
        return;
    }
    unschedule(CLOCK_KEY);
    // The parent may hold the last reference, so this one keeps the layer alive until the method
    // returns.
    engine::RefPtr<adTimeLayer> keepAlive(this);
    removeFromParentAndCleanup(true);
}

void adTimeLayer::clockIt(float) {
    engine::RefPtr<adTimeLayer> keepAlive(this);
    removeFromParentAndCleanup(true);
    host::gameAds().geneADWrapper(4);
}
