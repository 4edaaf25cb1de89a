/*
 * Builds the title screen and answers its buttons. init lays out the pictures, sound toggle, link
 * row, button column and stars, then has the demo built and hands its world to a settler, which
 * must be let go before the world is. Taps on the plain buttons arrive through the member
 * functions bound in makeButton: some fade to a scene registered under a name, others pass to
 * GameManager or the host. The sound toggle has its own path, which sets the global volume and
 * records the choice in GameState; its first position is read back from that volume.
 */
#include "ui/mainMenuLayer.h"

#include <cstdlib>
#include <ctime>
#include <initializer_list>

#include "app/GameManager.h"
#include "app/GameState.h"
#include "audio/AudioManager.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/MenuItemToggle.h"
#include "engine/Scene.h"
#include "host/Config.h"
#include "host/HostBridge.h"
#include "ui/DemoWorld.h"
#include "ui/SceneChange.h"
#include "ui/ScreenBackground.h"
#include "ui/ScreenListeners.h"
#include "ui/ScreenScene.h"
#include "ui/ZoomButton.h"

namespace {

constexpr const char* CLICK = "audio/click.mp3";
constexpr const char* CLOCK_KEY = "clockIt";
constexpr int BANNER = 2;
constexpr int SOUND_SWITCH = 0;
constexpr float TITLE_SCALE = 0.8f;
// The title stands this many of its heights above the middle.
constexpr float TITLE_RAISE = 0.45f;

// Compares the build's version type with each listed number; an empty list gives false.
bool versionIsOneOf(std::initializer_list<int> types) {
    const int type = GameManager::sharedGameManager()->getVerType();
    for (int t : types) {
        if (t == type) return true;
    }
    return false;
}

}  // namespace

engine::Scene* mainMenuLayer::scene(Settling settling) {
    // showStars draws its angles and speeds from rand, so the seed is set before the layer is
    // built. The clock counts whole seconds, so two menus opened within one second start from the
    // same seed.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return sceneWithScreen<mainMenuLayer>(settling);
}

mainMenuLayer* mainMenuLayer::create(Settling settling) {
    return engine::createWith<mainMenuLayer>([settling](mainMenuLayer* layer) {
        // init reads settling_ when it starts the settling, so it has to be set first. A layer
        // made by the create without arguments keeps AtOnce.
        layer->settling_ = settling;
        return layer->init();
    });
}

mainMenuLayer::~mainMenuLayer() {
    // The settler steps the world, so it goes first. Spelling the order out keeps it independent
    // of the order in which the members are declared.
    settler.reset();
    world.reset();
}

bool mainMenuLayer::init() {
    if (!engine::Layer::init()) return false;
    setName("mainMenuLayer");
    GameManager::sharedGameManager()->playBgAudio(true);
    const engine::Size win = winSize();
    if (engine::Sprite* background = engine::Sprite::create("background_menu.png")) {
        background->setPosition(0.5f * win.width, 0.5f * win.height);
        addChild(background, 0);
    }
    titleSprite = engine::Sprite::create(GameManager::localeImage("swingberry2_title.png"));
    if (titleSprite) {
        // titlePosition reads the height from titleSprite, so the sprite must already be assigned
        // here.
        titleSprite->setPosition(titlePosition());
        titleSprite->setScale(TITLE_SCALE);
        addChild(titleSprite, 0);
    }
    showMusicToggle();
    showFTMenu();
    displayMainMenu();
    showStars(engine::Vec2(0.18f * win.width, 0.5f * win.height), 1.5f);
    showStars(engine::Vec2(0.15f * win.width, 0.85f * win.height), 1.0f);
    showStars(engine::Vec2(0.92f * win.width, 0.75f * win.height), 0.8f);
    buildDemo();
    schedule([this](float dt) { clockIt(dt); }, CLOCK_INTERVAL, CLOCK_KEY);
    keyListener = addScreenKeyListener(this, LISTENER_PRIORITY);
    GameManager::sharedGameManager()->geneADWrapper(BANNER);
    // Nothing after the settling touches the world until the first frame update finishes it.
    if (world) settler = demo::settle(*world, settling_);
    return true;
}

// In a window 480 by 800 with a title 200 high this gives x 240 and y 400 + 0.45 * 200 = 490.
// Without a title picture the height counts as 0 and the result is the middle of the window.
engine::Vec2 mainMenuLayer::titlePosition() const {
    const engine::Size win = winSize();
    const float titleHeight = titleSprite ? titleSprite->getContentSize().height : 0;
    return engine::Vec2(0.5f * win.width, 0.5f * win.height + TITLE_RAISE * titleHeight);
}

// Binds a member function to this layer as the tap callback. The lambda holds a bare this, so the
// button must not fire once the layer is gone. Callers test the result for null before they use
// it.
ZoomButton* mainMenuLayer::makeButton(const char* normal, const char* pressed, Action action) {
    return ZoomButton::itemFromNormalImage4(normal, pressed,
                                            [this, action](engine::Ref* sender) { (this->*action)(sender); });
}

void mainMenuLayer::showMusicToggle() {
    // Neither item has a callback of its own; the tap is reported by the toggle that holds them
    // both.
    ZoomButton* on = ZoomButton::itemFromNormalImage4("musicOnNormal.png", "musicOnSelected.png", nullptr);
    ZoomButton* off = ZoomButton::itemFromNormalImage4("musicOffNormal.png", "musicOffSelected.png", nullptr);
    if (!on || !off) return;
    auto* toggle = engine::MenuItemToggle::createWithCallback(
        [this](engine::Ref* sender) { musicButtonTapped(sender); }, on, off, nullptr);
    // The items were passed as on, then off, so index 1 shows the off picture. musicButtonTapped
    // relies on the same order.
    if (AudioManager::getGlobalVolume() == 0) toggle->setSelectedIndex(1);
    const engine::Size onSize = on->getContentSize();
    musicMenu = engine::Menu::create(toggle, nullptr);
    musicMenu->alignItemsHorizontallyWithPadding(0.5f * onSize.width);
    musicMenu->setPosition(0.8f * winSize().width, 0.6f * onSize.height);
    addChild(musicMenu, 0);
}

void mainMenuLayer::displayMainMenu() {
    playButton = makeButton(GameManager::localeImage("play.png"), GameManager::localeImage("play_focus.png"),
                            &mainMenuLayer::actionPlay);
    shopButton = makeButton(GameManager::localeImage("shop.png"), GameManager::localeImage("shop_focus.png"),
                            &mainMenuLayer::actionShop);
    shareButton = makeButton(GameManager::localeImage("share.png"),
                             GameManager::localeImage("share_focus.png"), &mainMenuLayer::actionShare);
    moreGamesButton = makeButton(GameManager::localeImage("moregames.png"),
                                 GameManager::localeImage("moregames_focus.png"), &mainMenuLayer::actionMore);
    // The column appears with all four buttons or not at all, since the layout below reads the
    // play button's size and the menu takes all of them.
    if (!playButton || !shopButton || !shareButton || !moreGamesButton) return;
    const engine::Size win = winSize();
    mainMenu = engine::Menu::create(playButton, shopButton, shareButton, moreGamesButton, nullptr);
    mainMenu->alignItemsVerticallyWithPadding(0.25f * playButton->getContentSize().height);
    // Starts below the bottom edge and slides up: in a window 800 high from y -240 to y 240.
    mainMenu->setPosition(0.5f * win.width, -0.3f * win.height);
    slideTo(mainMenu, engine::Vec2(0.5f * win.width, 0.3f * win.height));
    addChild(mainMenu, 1);
    // Hidden only after the column has been laid out, so the other three buttons keep their
    // places.
    if (versionIsOneOf({4, 5, 6, 12})) moreGamesButton->setVisible(false);
}

void mainMenuLayer::showFTMenu() {
    ZoomButton* facebook =
        makeButton("facebookNormal.png", "facebookSelected.png", &mainMenuLayer::actionFacebook);
    ZoomButton* twitter =
        makeButton("twitterNormal.png", "twitterSelected.png", &mainMenuLayer::actionTwitter);
    ZoomButton* about = makeButton("aboutus.png", "aboutus.png", &mainMenuLayer::actionAbout);
    if (!facebook || !twitter || !about) return;
    const engine::Size size = facebook->getContentSize();
    engine::Menu* row = engine::Menu::create(facebook, twitter, about, nullptr);
    // Gaps and position follow the first button's size: at 50 wide the gaps are 20 and the row is
    // placed at x 100.
    row->alignItemsHorizontallyWithPadding(0.4f * size.width);
    row->setPosition(2.0f * size.width, 0.6f * size.height);
    addChild(row, 1);
    // Types 4, 5 and 6 lose these two and the more-games button, 2 and 3 only these two, and 12
    // only more games. The about button stays in its place.
    if (versionIsOneOf({2, 3, 4, 5, 6})) {
        facebook->setVisible(false);
        twitter->setVisible(false);
    }
}

void mainMenuLayer::showStars(engine::Vec2 position, float scale) {
    engine::Sprite* star = engine::Sprite::create("reward.png");
    if (!star) return;
    star->setPosition(position);
    star->setRotation(static_cast<float>(std::rand() % 360));
    star->setScale(scale);
    // Gives 3, 4, 5 or 6 seconds for 180 degrees, so a full turn takes 6 to 12 seconds and the
    // stars seldom turn in step.
    const float halfTurnSeconds = static_cast<float>(std::rand() % 4 + 3);
    star->runAction(engine::RepeatForever::create(engine::RotateBy::create(halfTurnSeconds, 180)));
    addChild(star, 0);
}

void mainMenuLayer::actionPlay(engine::Ref*) {
    AudioManager::playEffect(CLICK);
    // The target is looked up by its registered name, so this screen needs no header of the scene
    // it opens.
    fadeToRegisteredScene("chapters");
}

void mainMenuLayer::actionShop(engine::Ref*) {
    AudioManager::playEffect(CLICK);
    fadeToRegisteredScene("shop");
}

void mainMenuLayer::actionAbout(engine::Ref*) {
    AudioManager::playEffect(CLICK);
    fadeToRegisteredScene("about");
}

void mainMenuLayer::actionMore(engine::Ref*) {
    AudioManager::playEffect(CLICK);
    GameManager::MoreGames();
}

void mainMenuLayer::actionShare(engine::Ref*) {
    host::shareMEJNI();
}

void mainMenuLayer::actionFacebook(engine::Ref*) {
    host::openConfiguredURL(host::link::kFacebook);
}

void mainMenuLayer::actionTwitter(engine::Ref*) {
    host::openConfiguredURL(host::link::kTwitter);
}

// The toggle has already moved on to the item it now shows: 0 is on, 1 is off.
void mainMenuLayer::musicButtonTapped(engine::Ref* sender) {
    // A null sender, or one that is not a toggle, is ignored and leaves the sound as it was.
    auto* toggle = dynamic_cast<engine::MenuItemToggle*>(sender);
    if (!toggle) return;
    const bool on = toggle->getSelectedIndex() == 0;
    // The volume is set to exactly 0 or 1, which lets showMusicToggle recognise the off state by
    // comparing with 0.
    AudioManager::setGlobalVolume(on ? 1.0f : 0.0f);
    GameState::sharedGameState()->setParams(SOUND_SWITCH, on ? 1 : 0);
}

void mainMenuLayer::keyPressed(engine::KeyCode, engine::Event*) {}
