/*
 * Shows the launch screen while the resources of later screens are prepared, then fades to the
 * menu when the host agrees. init starts the preloading and two named timers: clockIt2 reports to
 * the host after one second, and clockIt asks from the third second on whether to continue.
 * Touches feed a counter that outlives the layer, and the tapped flag they set is read only when
 * clockIt leaves the screen.
 */
#include "ui/splashLayer.h"

#include <set>
#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/GameState.h"
#include "app/Version.h"
#include "audio/AudioManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/ImagePreloader.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "engine/Sprite.h"
#include "engine/TextPreloader.h"
#include "host/Config.h"
#include "host/HostBridge.h"
#include "ui/SceneChange.h"
#include "ui/ScreenListeners.h"
#include "ui/ScreenScene.h"
#include "ui/levelLayer.h"

namespace {

constexpr const char* FONT = "fonts/minijianhupo.ttf";
// The two timer names must differ, since clockIt2 stops its own timer by name and must leave the
// other running.
constexpr const char* ASK_HOST_KEY = "clockIt";
constexpr const char* SPLASH_UP_KEY = "clockIt2";
constexpr int QUERY_GO_ON = 51;
constexpr int QUERY_SPLASH_UP = 91;
constexpr int SOUND_SWITCH = 0;
const engine::Color4B BACKGROUND(235, 235, 235, 255);
const engine::Color3B TEXT_COLOR(100, 100, 100);

// Touches ended on the splash screen since launch.
int splashTaps = 0;

// Version types 4, 5 and 6 show the notices; 3 and 7 do not.
bool showsNotices(int versionType) {
    return versionType >= 4 && versionType <= 6;
}

engine::Label* smallText(const std::string& text) {
    engine::Label* label =
        engine::Label::createWithTTF(text, FONT, float(GameManager::sharedGameManager()->getSmallFontSize()));
    label->setColor(TEXT_COLOR);
    return label;
}

void addPicture(engine::Node* parent, const char* file, const engine::Vec2& position) {
    engine::Sprite* picture = engine::Sprite::create(file);
    // A picture that cannot be loaded is left out and the screen goes on without it.
    if (!picture) return;
    picture->setPosition(position);
    parent->addChild(picture);
}

// The size test keeps the subtraction below from wrapping round on short names. "menu-cn.png" has
// 11 characters and the suffix 7, so the comparison starts at 4; a name that is only the suffix
// does not count.
bool isLocaleTwin(const std::string& name) {
    static const std::string suffix = "-cn.png";
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Every picture of the resource set in the device's language: a name's -cn twin where it has one on a
// Chinese-language device.
std::vector<std::string> screenImages() {
    std::vector<std::string> files = engine::FileUtils::getInstance()->listPackageFiles(".png");
    std::set<std::string> present(files.begin(), files.end());
    std::vector<std::string> images;
    for (const std::string& file : files) {
        // Twins are not listed for themselves, so a picture and its twin give one entry and only
        // one of them is decoded.
        if (isLocaleTwin(file)) continue;
        std::string shown = GameManager::localeImage(file.c_str());
        // The localised name is used only if the package holds it; otherwise the plain file stands
        // in.
        images.push_back(present.count(shown) ? shown : file);
    }
    return images;
}

}  // namespace

engine::Scene* splashLayer::scene() {
    return sceneWithScreen<splashLayer>();
}

int splashLayer::tapsSinceLaunch() {
    return splashTaps;
}

void splashLayer::resetTapsForNewLaunch() {
    splashTaps = 0;
}

bool splashLayer::init() {
    if (!initWithColor(BACKGROUND)) return false;
    setName("splashLayer");
    // The flag belongs to this layer, while the touch counter carries on.
    tapped = false;
    addPictures();
    // The splash stays at least 3 s: time to decode the other screens' images, prepare their music and
    // rasterise the chapter screen's texts.
    // Listing the package is only worth it where the images are decoded ahead.
    engine::ImagePreloader* images = engine::ImagePreloader::getInstance();
    if (images->acceptsPreloads()) images->preload(screenImages());
    engine::TextPreloader::getInstance()->preload(levelLayer::textsShown());
    GameManager::sharedGameManager()->prepareMusicAhead();
    applySoundSwitch();
    addPrivacyLinkAndVersion();
    // This timer repeats, so a host that refuses at 3 s is asked again at 6 s, 9 s and so on.
    schedule([this](float dt) { clockIt(dt); }, ASK_HOST_SECONDS, ASK_HOST_KEY);
    schedule([this](float dt) { clockIt2(dt); }, SPLASH_UP_SECONDS, SPLASH_UP_KEY);
    touchListener = addScreenTouchListener(this, TOUCH_PRIORITY);
    return true;
}

void splashLayer::addPictures() {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    if (!showsNotices(GameManager::sharedGameManager()->getVerType())) {
        addPicture(this, "Default.png", engine::Vec2(0.5f * win.width, 0.5f * win.height));
        return;
    }
    // The main picture moves up from 0.5 to 0.6 of the height to leave room for the notices below
    // it.
    addPicture(this, "Default.png", engine::Vec2(0.5f * win.width, 0.6f * win.height));
    engine::Sprite* notice = engine::Sprite::create("game_notice.png");
    engine::Sprite* age = engine::Sprite::create("agenotice.png");
    // The two notices appear together or not at all, because the second is placed by the width of
    // the first.
    if (!notice || !age) return;
    notice->setPosition(0.5f * win.width, 0.2f * win.height);
    addChild(notice);
    // The age sign stands right of the notice with a gap of a tenth of its own width. In a window
    // 1000 wide, with a notice of 400 and a sign of 100, its centre is at 500 + 200 + 60 = 760, so
    // it starts at 710 and the notice ends at 700.
    age->setPosition(
        0.5f * win.width + 0.5f * notice->getContentSize().width + 0.6f * age->getContentSize().width,
        0.2f * win.height);
    addChild(age);
}

// A switch never set counts as on, and is stored as on from now on.
void splashLayer::applySoundSwitch() {
    int soundSwitch = GameState::sharedGameState()->getParams(SOUND_SWITCH);
    if (soundSwitch == -1) soundSwitch = 1;
    AudioManager::setGlobalVolume(float(soundSwitch));
}

// Bottom right: the privacy link with the version under it, both ending at 0.99 of the width.
void splashLayer::addPrivacyLinkAndVersion() {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Label* privacy = smallText("Privacy Policy");
    engine::Size link = privacy->getContentSize();
    engine::MenuItemLabel* item =
        engine::MenuItemLabel::create(privacy, [this](engine::Ref* sender) { actionPrivacy(sender); });
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    // The factor 1.6 keeps the link clear of the version. With a window 1000 high and both texts
    // 20 high, the version covers 10 to 30 and the link, centred at 42, covers 32 to 52.
    menu->setPosition(0.99f * win.width - 0.5f * link.width, 0.01f * win.height + 1.6f * link.height);
    addChild(menu);

    engine::Label* version =
        smallText(std::string("Ver ") + app::versionNumber() + " (" + app::versionDate() + ")");
    engine::Size text = version->getContentSize();
    version->setPosition(0.99f * win.width - 0.5f * text.width, 0.01f * win.height + 0.5f * text.height);
    addChild(version);
}

// Claims the touch, as a one-by-one listener gets the end of a touch only if it accepted the
// beginning.
bool splashLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void splashLayer::onTouchMoved(engine::Touch*, engine::Event*) {}

void splashLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // The count is compared before it is raised, so the tenth touch finds 9 and sets the flag.
    if (splashTaps++ >= TAPS_BEFORE_DEVELOPER_MODE) tapped = true;
}

void splashLayer::clockIt(float) {
    // Zero means not yet: nothing changes, and the timer asks again.
    if (host::hasGSJNI(QUERY_GO_ON) == 0) return;
    // Read only at the moment of leaving, so touches count for as long as the host holds the
    // splash.
    if (tapped) {
        engine::Director::getInstance()->setDisplayStats(true);
        GameManager::sharedGameManager()->debugMode = true;
    }
    fadeToRegisteredScene("menu");
}

void splashLayer::clockIt2(float) {
    // The timer would repeat each second, so it is stopped on its first run to report just once.
    // The answer to the query is not used.
    unschedule(SPLASH_UP_KEY);
    host::hasGSJNI(QUERY_SPLASH_UP);
}

void splashLayer::actionPrivacy(engine::Ref*) {
    host::openConfiguredURL(GameManager::sharedGameManager()->isCN() ? host::link::kPrivacyCn
                                                                     : host::link::kPrivacy);
}
