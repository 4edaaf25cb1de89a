#pragma once

#include "engine/EventListenerTouch.h"
#include "engine/Layer.h"
#include "engine/ListenerRegistration.h"
#include "engine/Scene.h"

// The first scene: the splash picture, the privacy link and the version. It applies the stored sound switch
// and waits for the host to let the game go on to the main menu. Ten taps switch on the developer mode.
class splashLayer : public engine::LayerColor {
  public:
    static constexpr float ASK_HOST_SECONDS = 3.0f;
    static constexpr float SPLASH_UP_SECONDS = 1.0f;
    // Touches ended before the one that switches on the developer mode.
    static constexpr int TAPS_BEFORE_DEVELOPER_MODE = 9;
    static constexpr int TOUCH_PRIORITY = 9;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(splashLayer);
    bool init() override;

    // Every 3 s: leaves for the main menu once the host allows it (query 51).
    void clockIt(float dt);
    // Once, 1 s after creation: tells the host the splash is up (query 91).
    void clockIt2(float dt);
    void actionPrivacy(engine::Ref* sender);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // The taps counted since launch; a new launch (tests) starts again from none.
    static int tapsSinceLaunch();
    static void resetTapsForNewLaunch();

    bool tapped = false;
    engine::ListenerRegistration<engine::EventListenerTouchOneByOne> touchListener;

  private:
    void addPictures();
    void applySoundSwitch();
    void addPrivacyLinkAndVersion();
};
