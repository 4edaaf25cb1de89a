#pragma once

#include <string>

#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/ListenerRegistration.h"
#include "engine/Scene.h"

class ZoomButton;

// The about screen: logo and icon, share / more games / menu buttons, the legal links and the version line.
// A window wider than it is tall gets the landscape layout.
class AboutLayer : public engine::Layer {
  public:
    static constexpr int TOUCH_PRIORITY = 9;
    static constexpr int KEY_PRIORITY = 10;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(AboutLayer);
    bool init() override;

    // Portrait and landscape layouts.
    void showMenuP();
    void showMenu();

    void actionShare(engine::Ref* sender);
    void actionMore(engine::Ref* sender);
    void actionMainMenu(engine::Ref* sender);
    void actionUser(engine::Ref* sender);
    void actionPrivacy(engine::Ref* sender);
    void actionPolicy(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Key presses do nothing.
    void onKeyReleased(engine::KeyCode key);

    // "Version <version>-<vendor letter>".
    static std::string versionLine();

    engine::ListenerRegistration<engine::EventListenerTouchOneByOne> touchListener;
    engine::ListenerRegistration<engine::EventListenerKeyboard> keyListener;

  private:
    // Where the two layouts differ: the column's spacing as fractions of the window's width and of the share
    // button's height, the heights as fractions of the window's.
    struct Placement {
        float spacingOfWidth;
        float spacingOfButtonHeight;
        float buttonsY;
        float linksY;
        float pictureY;
    };
    void showLayout(const Placement& placement);
    void addButtonColumn(const Placement& placement);
    void addLinks(float y);
    void addVersionLine();
    void addPictures(float y);
    void listenToInput();
};
