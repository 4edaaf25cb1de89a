/*
 * Builds the about screen and sends its buttons and links to the host, the game manager or the
 * menu scene. init picks one of two Placement tables by the window's shape, and showLayout hands
 * its numbers to the helpers that add the buttons, links and pictures, so both layouts share one
 * building path. Positions are mostly fractions of the window size. Language and build type decide
 * which images, captions and links appear. Touches have no effect of their own here, while the
 * back key does the same as the menu button.
 */
#include "ui/AboutLayer.h"

#include "app/GameManager.h"
#include "app/Version.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "host/Config.h"
#include "host/HostBridge.h"
#include "ui/SceneChange.h"
#include "ui/ScreenListeners.h"
#include "ui/ScreenScene.h"
#include "ui/ZoomButton.h"

namespace {

constexpr const char* FONT = "fonts/minijianhupo.ttf";
constexpr float TEXT_SIZE = 20;
const engine::Color3B TEXT_COLOR(100, 100, 100);
constexpr int MENU_Z = 1;
constexpr int BANNER_REQUEST = 2;
constexpr float ICON_SCALE = 1.2f;
constexpr const char* HOST_PRIVACY_KEY = "exurl_privacypolicy";

// Builds without a more-games button, and builds that show the support contact under the links.
bool leavesOutMoreGames(int versionType) {
    return versionType == 4 || versionType == 6 || versionType == 12;
}
// Type 6 answers true to both tests, type 5 to this one only.
bool showsSupportContact(int versionType) {
    return versionType == 5 || versionType == 6;
}

engine::Label* greyText(const std::string& text) {
    engine::Label* label = engine::Label::createWithTTF(text, FONT, TEXT_SIZE);
    label->setColor(TEXT_COLOR);
    return label;
}

}  // namespace

engine::Scene* AboutLayer::scene() {
    return sceneWithScreen<AboutLayer>();
}

// The version part holds the number and the date, so number 1.2, date D and vendor letter a give
// "Version 1.2 (D)-a".
std::string AboutLayer::versionLine() {
    std::string version = std::string(app::versionNumber()) + " (" + app::versionDate() + ")";
    return "Version " + version + "-" + GameManager::getVendorCh();
}

bool AboutLayer::init() {
    if (!Layer::init()) return false;
    setName("AboutLayer");
    if (engine::Sprite* background = engine::Sprite::create("background_game.png")) {
        // Anchored by its lower left corner, the picture starts at the window's origin and is not
        // scaled to the window.
        background->setAnchorPoint(engine::Vec2(0, 0));
        background->setPosition(0, 0);
        addChild(background);
    }
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // A square window gets the portrait layout, since only a strictly wider one counts as
    // landscape.
    if (win.width > win.height) {
        showMenu();
    } else {
        showMenuP();
    }
    GameManager::sharedGameManager()->geneADWrapper(BANNER_REQUEST);
    listenToInput();
    return true;
}

void AboutLayer::showMenuP() {
    // In order: column gap by window width, gap by button height, then the heights of buttons,
    // links and pictures. Here the gap depends on the width alone: 0.05 of a 640 wide window is
    // 32.
    showLayout({0.05f, 0, 0.4f, 0.2f, 0.7f});
}

void AboutLayer::showMenu() {
    // Here the gap depends on the share button alone: half its height, so 40 for a button 80 tall.
    // The pictures sit at mid-height, below the centre of the column at 0.6.
    showLayout({0, 0.5f, 0.6f, 0.3f, 0.5f});
}

void AboutLayer::showLayout(const Placement& placement) {
    addButtonColumn(placement);
    addLinks(placement.linksY);
    addVersionLine();
    addPictures(placement.pictureY);
}

void AboutLayer::addButtonColumn(const Placement& placement) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    GameManager* manager = GameManager::sharedGameManager();
    const bool cn = manager->isCN();
    // The English buttons share one blank board and differ only in their caption, so the caption
    // must be empty in Chinese or it would be drawn over the image's own text.
    const int fontSize = manager->getBigFontSize();
    // In Chinese the images carry their own text.
    ZoomButton* share =
        ZoomButton::initFromNormalImage3(cn ? "about_share.png" : "board1.png", cn ? "" : "Share", fontSize,
                                         [this](engine::Ref* s) { actionShare(s); });
    ZoomButton* more =
        ZoomButton::initFromNormalImage3(cn ? "about_more.png" : "board1.png", cn ? "" : "More games",
                                         fontSize, [this](engine::Ref* s) { actionMore(s); });
    ZoomButton* menuButton =
        ZoomButton::initFromNormalImage3(cn ? "about_menu.png" : "board1.png", cn ? "" : "Menu", fontSize,
                                         [this](engine::Ref* s) { actionMainMenu(s); });
    if (leavesOutMoreGames(manager->getVerType())) more = nullptr;
    engine::Menu* column = engine::Menu::create(share, more, menuButton, nullptr);
    // Without a share button there is no height to measure, and the gap falls back to its width
    // part.
    float shareHeight = share ? share->getContentSize().height : 0;
    // Each layout sets one of the two factors to zero, so the sum is really a choice between two
    // ways to measure the gap.
    column->alignItemsVerticallyWithPadding(placement.spacingOfWidth * win.width +
                                            placement.spacingOfButtonHeight * shareHeight);
    column->setPosition(0.5f * win.width, placement.buttonsY * win.height);
    addChild(column, MENU_Z);
}

void AboutLayer::addLinks(float y) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    GameManager* manager = GameManager::sharedGameManager();
    const int fontSize = manager->getBigFontSize();
    engine::Vec2 at(0.5f * win.width, y * win.height);
    // Outside Chinese there is a single policy link, and the early return means the support
    // contact is not shown there whatever the build type.
    if (!manager->isCN()) {
        ZoomButton* policy = ZoomButton::initFromNormalImage3("privacypolicy.png", "", fontSize,
                                                              [this](engine::Ref* s) { actionPolicy(s); });
        engine::Menu* links = engine::Menu::create(policy, nullptr);
        links->setPosition(at);
        addChild(links, MENU_Z);
        return;
    }
    ZoomButton* user = ZoomButton::initFromNormalImage3("userrule.png", "", fontSize,
                                                        [this](engine::Ref* s) { actionUser(s); });
    ZoomButton* privacy = ZoomButton::initFromNormalImage3("privacy.png", "", fontSize,
                                                           [this](engine::Ref* s) { actionPrivacy(s); });
    engine::Menu* links = engine::Menu::create(user, privacy, nullptr);
    // The gap between the two links is taken from the window's height, not its width: 48 in a
    // window 960 high.
    links->alignItemsHorizontallyWithPadding(0.05f * win.height);
    links->setPosition(at);
    addChild(links, MENU_Z);
    if (!showsSupportContact(manager->getVerType())) return;
    engine::Label* contact = greyText(host::Config::shared().get(host::link::kSupportContactCn));
    // One link's height below the row: with the links at y 192 and a link 40 tall, the contact is
    // centred at 152.
    contact->setPosition(at.x, at.y - (user ? user->getContentSize().height : 0));
    addChild(contact, MENU_Z);
}

void AboutLayer::addVersionLine() {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Label* version = greyText(versionLine());
    version->setPosition(0.5f * win.width, 0.1f * win.height);
    addChild(version);
}

void AboutLayer::addPictures(float y) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* logo = engine::Sprite::create("logo.png")) {
        // Placed by its own width, not the window's: a logo 200 wide has its centre at 150, which
        // leaves a quarter of its width, 50, free at the left edge.
        logo->setPosition(0.75f * logo->getContentSize().width, y * win.height);
        addChild(logo);
    }
    if (engine::Sprite* icon = engine::Sprite::create("icon.png")) {
        icon->setScale(ICON_SCALE);
        // Unlike the logo, the icon follows the window's width; both share the same height.
        icon->setPosition(0.8f * win.width, y * win.height);
        addChild(icon);
    }
}

void AboutLayer::listenToInput() {
    touchListener = addScreenTouchListener(this, TOUCH_PRIORITY);
    keyListener = addKeyReleaseListener([this](engine::KeyCode key) { onKeyReleased(key); }, KEY_PRIORITY);
}

// Accepts the touch but does nothing with it; the two handlers below are empty.
bool AboutLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void AboutLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void AboutLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void AboutLayer::onKeyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::KEY_BACK) fadeToRegisteredScene("menu");
}

void AboutLayer::actionShare(engine::Ref*) {
    host::shareMEJNI();
}

void AboutLayer::actionMore(engine::Ref*) {
    GameManager::MoreGames();
}

void AboutLayer::actionMainMenu(engine::Ref*) {
    fadeToRegisteredScene("menu");
}

void AboutLayer::actionUser(engine::Ref*) {
    host::openConfiguredURL(host::link::kUserAgreementCn);
}

void AboutLayer::actionPrivacy(engine::Ref*) {
    host::openConfiguredURL(host::link::kPrivacyCn);
}

// Gives the host a configuration key in place of an address, while the two Chinese links go
// through openConfiguredURL.
void AboutLayer::actionPolicy(engine::Ref*) {
    host::openURLJNI(HOST_PRIVACY_KEY);
}
