/*
 * Asks before leaving the game when the back key is released. keyReleased builds the notice once
 * through showExitNotice; later presses flip it while setMenuEnabled moves the button column and
 * the title the opposite way. The state is read from the notice's own visibility, so no separate
 * flag has to be kept in step. The no button takes the same two steps as a press that closes the
 * notice.
 */
#include "app/GameManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "host/HostBridge.h"
#include "ui/ZoomButton.h"
#include "ui/mainMenuLayer.h"

namespace {
constexpr int HOST_HANDLES_BACK = 52;
constexpr int NOTICE_Z = 91;
constexpr int INTERSTITIAL_MODE = 1;
}  // namespace

// A null node is passed over, so callers need not check whether the menu or the title was built.
void mainMenuLayer::slideTo(engine::Node* node, engine::Vec2 target) {
    if (!node) return;
    node->runAction(engine::EaseIn::create(engine::MoveTo::create(SLIDE_SECONDS, target), SLIDE_EASE_RATE));
}

// Not built -> built hidden (the first back key only tries an interstitial) -> shown -> hidden -> ...
void mainMenuLayer::keyReleased(engine::KeyCode key, engine::Event*) {
    if (key != engine::KeyCode::KEY_BACK) return;
    if (host::hasGSJNI(HOST_HANDLES_BACK) != 0) return;
    if (!exitNotice) {
        GameManager::sharedGameManager()->showITWrapper(INTERSTITIAL_MODE, this);
        // Built and hidden within one call, so this press shows no notice. If its picture fails to
        // load, exitNotice stays null and the next press takes this branch again.
        showExitNotice();
        showExitNoticeAndButtons(false);
        return;
    }
    // Read before the flip, because the menu needs the old value: a notice that was showing (true)
    // gives way to the menu, a hidden one (false) sends the menu off.
    const bool shown = exitNotice->isVisible();
    showExitNoticeAndButtons(!shown);
    setMenuEnabled(shown);
}

void mainMenuLayer::showExitNotice() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    exitNotice = engine::Sprite::create(GameManager::localeImage("exitnotice.png"));
    if (!exitNotice) return;
    exitNotice->setPosition(0.5f * win.width, 0.6f * win.height);
    addChild(exitNotice, NOTICE_Z);
    const int captionSize = GameManager::sharedGameManager()->getBigFontSize();
    exitYesButton = ZoomButton::initFromNormalImage3("exit_yes.png", "", captionSize,
                                                     [this](engine::Ref* sender) { actionYes(sender); });
    exitNoButton = ZoomButton::initFromNormalImage3("exit_no.png", "", captionSize,
                                                    [this](engine::Ref* sender) { actionNo(sender); });
    if (!exitYesButton || !exitNoButton) return;
    engine::Menu* choice = engine::Menu::create(exitYesButton, exitNoButton, nullptr);
    choice->alignItemsHorizontallyWithPadding(exitYesButton->getContentSize().width);
    choice->setPosition(0.5f * win.width, 0.45f * win.height);
    addChild(choice, NOTICE_Z);
}

void mainMenuLayer::showExitNoticeAndButtons(bool shown) {
    for (engine::Node* node :
         {static_cast<engine::Node*>(exitNotice), static_cast<engine::Node*>(exitYesButton),
          static_cast<engine::Node*>(exitNoButton)}) {
        if (node) node->setVisible(shown);
    }
}

// The buttons stay enabled: while the notice shows they are only out of sight.
void mainMenuLayer::setMenuEnabled(bool enabled) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    if (enabled) {
        slideTo(mainMenu, engine::Vec2(0.5f * win.width, 0.32f * win.height));
        slideTo(titleSprite, titlePosition());
    } else {
        // Both targets lie outside the window: at a height of 480 the column goes to y -153.6 and
        // the title to y 576.
        slideTo(mainMenu, engine::Vec2(0.5f * win.width, -0.32f * win.height));
        slideTo(titleSprite, engine::Vec2(0.5f * win.width, 1.2f * win.height));
    }
}

void mainMenuLayer::actionYes(engine::Ref*) {
    engine::Director::getInstance()->end();
}

void mainMenuLayer::actionNo(engine::Ref*) {
    showExitNoticeAndButtons(false);
    setMenuEnabled(true);
}
