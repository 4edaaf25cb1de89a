/*
 * Lets the player page through rope skins and dresses and choose one by way of a rewarded video.
 * Paging changes just the index on show and the preview; the choice in GameState is written by
 * grantRope and grantDress, which run as callbacks of the video request. The markers appear when
 * the index on show matches the choice in GameState. In init the world comes before the previews,
 * the previews before the calls that refresh them, and the video offer after both choose buttons
 * exist.
 */
#include "ui/shopLayer.h"

#include "app/GameManager.h"
#include "app/GameState.h"
#include "audio/AudioManager.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "host/RewardedVideo.h"
#include "scene/Box2DSprite.h"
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
// Asks geneADWrapper whether a rewarded video is ready; offerVideos takes an answer of 1 as yes.
constexpr int VIDEO_AVAILABLE = 8;
constexpr int DRESS_Z = 50;
// Serves both as the parallax ratio, so that page items do not shift with the page, and as the
// lower left anchor point of a sprite.
const engine::Vec2 FIXED(0, 0);
// From the first anchor of the rope to the second, in design units.
const engine::Vec2 ROPE_SPAN(192, -228);

// Dress 1 and 3 wear the sunglasses, 2 and 3 the headphones.
bool dressHasGlasses(int dress) {
    return dress % 2 == 1;
}
bool dressHasHeadphones(int dress) {
    return dress >= 2;
}
// Packs the two saved flags into a dress index, the reverse of the two tests above: glasses add 1
// and headphones add 2, so both together give 3 and neither gives 0.
int wornDress() {
    const GameState* state = GameState::sharedGameState();
    return (state->wearGlasses != 0 ? 1 : 0) + (state->wearHeadphones != 0 ? 2 : 0);
}

}  // namespace

engine::Scene* shopLayer::scene(Settling settling) {
    return sceneWithScreen<shopLayer>(settling);
}

shopLayer* shopLayer::create(Settling settling) {
    return engine::createWith<shopLayer>([settling](shopLayer* layer) {
        // init reads settling_ in its last step, so it is set before init runs.
        layer->settling_ = settling;
        return layer->init();
    });
}

shopLayer::~shopLayer() {
    // The settler works on the world and must be gone before the world is destroyed.
    settler.reset();
    world.reset();
}

bool shopLayer::init() {
    if (!engine::Layer::init()) return false;
    setName("shopLayer");
    GameManager::sharedGameManager()->playBgAudio(true);
    initWorld();
    scheduleUpdate();
    // showBack, showNotice and addActived put their items into this node, so it has to exist
    // before they are called.
    pageNode = engine::ParallaxNode::create();
    if (engine::Sprite* background = engine::Sprite::create("background_level.png")) {
        background->setAnchorPoint(FIXED);
        pageNode->addChild(background, 0, FIXED, FIXED);
    }
    showBack();
    showNotice();
    addActived();
    addChild(pageNode, 0);
    showRopes();
    showDress();
    // Opens the page on the skin in use instead of the first one. showRopes sets ropeIndex to 0,
    // so this has to come after it.
    showRopeSkin(GameState::sharedGameState()->ropeSkinInUse());
    refreshRopeMarker();
    schedule([this](float dt) { clockIt(dt); }, CLOCK_INTERVAL, CLOCK_KEY);
    keyListener = addScreenKeyListener(this, LISTENER_PRIORITY);
    // Needs the choose buttons made by showRopes and showDress.
    offerVideos();
    // Nothing after the settling touches the world until the first frame update finishes it.
    settler = demo::settle(*world, settling_);
    return true;
}

ZoomButton* shopLayer::makeButton(const char* normal, const char* pressed, Action action) {
    return ZoomButton::itemFromNormalImage4(normal, pressed,
                                            [this, action](engine::Ref* sender) { (this->*action)(sender); });
}

// Unlike makeButton it also takes a disabled picture, because offerVideos switches these buttons
// off when no video is ready.
ZoomButton* shopLayer::makeChooseButton(Action action) {
    return ZoomButton::initFromNormalImage2(GameManager::localeImage("choose.png"),
                                            GameManager::localeImage("choose_focus.png"),
                                            GameManager::localeImage("choose_disabled.png"),
                                            [this, action](engine::Ref* sender) { (this->*action)(sender); });
}

// Accepts a null button and does nothing, so callers can pass a button straight from makeButton.
// With parallax the position becomes the offset inside pageNode; otherwise the menu is a direct
// child of the layer.
void shopLayer::addInMenu(ZoomButton* button, engine::Vec2 position, bool parallax) {
    if (!button) return;
    engine::Menu* menu = engine::Menu::createWithItem(button);
    if (parallax) {
        pageNode->addChild(menu, 0, FIXED, position);
        return;
    }
    menu->setPosition(position);
    addChild(menu);
}

void shopLayer::addPageSprite(const char* image, engine::Vec2 offset, engine::Sprite** kept) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    // Stored before the null test, so a missing picture leaves the caller's pointer null and not
    // stale.
    if (kept) *kept = sprite;
    if (sprite) pageNode->addChild(sprite, 0, FIXED, offset);
}

void shopLayer::showBack() {
    ZoomButton* back = makeButton("back.png", "back_focus.png", &shopLayer::actionBack);
    if (!back) return;
    const engine::Size size = back->getContentSize();
    // Half the size on each axis puts the button into the lower left corner: one of 100 by 80 is
    // centred at 50, 40.
    addInMenu(back, engine::Vec2(0.5f * size.width, 0.5f * size.height), true);
}

void shopLayer::showNotice() {
    const engine::Size win = winSize();
    addPageSprite(GameManager::localeImage("ropenotice.png"),
                  engine::Vec2(0.5f * win.width, 0.85f * win.height));
    addPageSprite(GameManager::localeImage("hintnotice.png"),
                  engine::Vec2(0.5f * win.width, 0.1f * win.height));
}

void shopLayer::addActived() {
    const engine::Size win = winSize();
    addPageSprite("active.png", engine::Vec2(0.6f * win.width, 0.4f * win.height), &ropeMarker);
    // Stays hidden until refreshRopeMarker has compared the rope on show with the one in use.
    if (ropeMarker) ropeMarker->setVisible(false);
}

void shopLayer::showRopes() {
    const engine::Size win = winSize();
    addInMenu(makeButton("prevbtn.png", "prevbtn_focus.png", &shopLayer::actionPrev),
              engine::Vec2(0.2f * win.width, 0.4f * win.height));
    addInMenu(makeButton("nextbtn.png", "nextbtn_focus.png", &shopLayer::actionNext),
              engine::Vec2(0.8f * win.width, 0.4f * win.height));
    const engine::Vec2 firstAnchor(0.35f * win.width, 0.5f * win.height);
    ropeAnchorA = addSteady(firstAnchor);
    // In a window 480 by 800 the first anchor is at 168, 400 and the second at 360, 172, so the
    // rope hangs from upper left to lower right.
    ropeAnchorB = addSteady(firstAnchor + ROPE_SPAN);
    // The rope needs both ends; if either anchor is missing, none is made.
    if (ropeAnchorA && ropeAnchorB) {
        ropeAnchorA->ropeSegmentCount = ROPE_SEGMENTS;
        ropeEnd = createRope(engine::Vec2(0.5f * win.width, 0.5f * win.height), ropeAnchorA, ropeAnchorB);
    }
    ropeIndex = 0;
    ropeChooseButton = makeChooseButton(&shopLayer::actionChoose);
    addInMenu(ropeChooseButton, engine::Vec2(0.5f * win.width, 0.2f * win.height));
}

void shopLayer::showDress() {
    const engine::Size win = winSize();
    addInMenu(makeButton("prevbtn.png", "prevbtn_focus.png", &shopLayer::actionPrevChar),
              engine::Vec2(0.2f * win.width, 0.7f * win.height));
    addInMenu(makeButton("nextbtn.png", "nextbtn_focus.png", &shopLayer::actionNextChar),
              engine::Vec2(0.8f * win.width, 0.7f * win.height));
    dressChooseButton = makeChooseButton(&shopLayer::actionChooseChar);
    addInMenu(dressChooseButton, engine::Vec2(0.5f * win.width, 0.6f * win.height));
    role = addRole(engine::Vec2(0.5f * win.width, 0.7f * win.height));
    if (role) {
        // Each pair joins a picture to the address of the role's field for it, so one loop body
        // fills both fields. The sprites become children of the layer, not of the role, and are
        // therefore placed at the role's own position.
        for (auto [image, kept] : {std::pair{"sunglasses.png", &role->glassesSprite},
                                   std::pair{"headphone.png", &role->headphoneSprite}}) {
            *kept = engine::Sprite::create(image);
            // A missing picture leaves the field null, which updateChar tests for.
            if (!*kept) continue;
            (*kept)->setPosition(role->getPosition());
            addChild(*kept, DRESS_Z);
        }
    }
    addActivedChar();
    // Opens on the dress now worn. The index and the marker must both be in place before
    // updateChar, which reads them.
    dressIndex = wornDress();
    updateChar();
}

void shopLayer::addActivedChar() {
    const engine::Size win = winSize();
    dressMarker = engine::Sprite::create("active.png");
    if (!dressMarker) return;
    dressMarker->setPosition(0.6f * win.width, 0.7f * win.height);
    dressMarker->setVisible(false);
    addChild(dressMarker, DRESS_Z);
}

// Brings the preview and the marker into line with dressIndex. With dress 3 worn and 2 on show,
// the glasses are hidden, the headphones stay visible and the marker is off.
void shopLayer::updateChar() {
    if (role && dressIndex >= 0 && dressIndex < DRESS_COUNT) {
        if (role->glassesSprite) role->glassesSprite->setVisible(dressHasGlasses(dressIndex));
        if (role->headphoneSprite) role->headphoneSprite->setVisible(dressHasHeadphones(dressIndex));
    }
    if (dressMarker) dressMarker->setVisible(dressIndex == wornDress());
}

void shopLayer::offerVideos() {
    GameManager* manager = GameManager::sharedGameManager();
    manager->geneADWrapper(BANNER);
    const bool videoReady = manager->geneADWrapper(VIDEO_AVAILABLE) == 1;
    for (ZoomButton* button : {ropeChooseButton, dressChooseButton}) {
        if (!button) continue;
        if (!videoReady) {
            // Without a video there is no way to earn the choice, so the button is disabled and
            // gets no badge. Paging still works.
            button->setEnabled(false);
            continue;
        }
        engine::Sprite* badge = engine::Sprite::create("video.png");
        if (!badge) continue;
        badge->setAnchorPoint(FIXED);
        // The badge's lower left corner sits at nine tenths of the button's width: at x 180 on a
        // button 200 wide.
        badge->setPosition(0.9f * button->getContentSize().width, 0);
        button->addChild(badge);
    }
}

void shopLayer::refreshRopeMarker() {
    if (ropeMarker) ropeMarker->setVisible(ropeIndex == GameState::sharedGameState()->ropeSkinInUse());
}

void shopLayer::pageRope(int index) {
    AudioManager::playEffect(CLICK);
    // Paging stops at the ends and does not wrap: a step back from 0 asks for -1 and is held at 0.
    index = std::max(0, std::min(index, GameState::ROPE_SKIN_COUNT - 1));
    // At either end the click still sounds, but the rope is neither rebuilt nor kicked. ropeIndex
    // is not assigned here; paging relies on showRopeSkin to move it on.
    if (index != ropeIndex) {
        showRopeSkin(index);
        kickRope();
    }
    refreshRopeMarker();
}

void shopLayer::pageDress(int index) {
    AudioManager::playEffect(CLICK);
    // Held within the range like the rope index, which keeps updateChar and grantDress inside
    // their own range checks.
    dressIndex = std::max(0, std::min(index, DRESS_COUNT - 1));
    updateChar();
}

void shopLayer::actionPrev(engine::Ref*) {
    pageRope(ropeIndex - 1);
}

void shopLayer::actionNext(engine::Ref*) {
    pageRope(ropeIndex + 1);
}

void shopLayer::actionPrevChar(engine::Ref*) {
    pageDress(dressIndex - 1);
}

void shopLayer::actionNextChar(engine::Ref*) {
    pageDress(dressIndex + 1);
}

// One wait at a time on this layer: a tap on either choose button during a wait is ignored.
void shopLayer::actionChoose(engine::Ref*) {
    host::requestRewardedVideo(this, "choose rope", static_cast<float>(ropeIndex), [this] { grantRope(); });
}

void shopLayer::actionChooseChar(engine::Ref*) {
    const float level = static_cast<float>(GameManager::sharedGameManager()->currentLevel);
    host::requestRewardedVideo(this, "game skip", level, [this] { grantDress(); });
}

// Makes the rope on show the chosen one and saves it at once. The marker can then be switched on
// without another comparison.
void shopLayer::grantRope() {
    GameState* state = GameState::sharedGameState();
    state->ropeSkin = ropeIndex;
    state->save();
    if (ropeMarker) ropeMarker->setVisible(true);
}

// Splits the dress index back into the two flags: dress 2 stores glasses 0 and headphones 1, which
// wornDress reads as 2 again. That is why updateChar, called after the flags are set, shows the
// marker. An index out of range changes and saves nothing.
void shopLayer::grantDress() {
    if (dressIndex < 0 || dressIndex >= DRESS_COUNT) return;
    GameState* state = GameState::sharedGameState();
    state->wearGlasses = dressHasGlasses(dressIndex) ? 1 : 0;
    state->wearHeadphones = dressHasHeadphones(dressIndex) ? 1 : 0;
    state->save();
    updateChar();
}

// The sender is not used, so keyReleased can call this with null.
void shopLayer::actionBack(engine::Ref*) {
    fadeToRegisteredScene("menu");
}

// A press does nothing; the back key takes effect on release, in keyReleased.
void shopLayer::keyPressed(engine::KeyCode, engine::Event*) {}

void shopLayer::keyReleased(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::KEY_BACK) actionBack(nullptr);
}
