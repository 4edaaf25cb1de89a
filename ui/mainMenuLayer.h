#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/Animation.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Layer.h"
#include "engine/ListenerRegistration.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scene/WorldSettler.h"

namespace engine {
class Scene;
}  // namespace engine

class Box2DSprite;
class ZoomButton;

// The title screen: the button column, the about and social row, the sound toggle, turning stars, the
// exit notice on the back key, and a live demo of the hero swinging on a rope in a world of its own.
class mainMenuLayer : public engine::Layer {
  public:
    static constexpr int LISTENER_PRIORITY = 10;
    static constexpr float CLOCK_INTERVAL = 5.0f;
    static constexpr float SLIDE_SECONDS = 0.5f;
    static constexpr float SLIDE_EASE_RATE = 0.5f;

    // Through a fade the demo can settle on a worker while the fade runs.
    static engine::Scene* scene(Settling settling = Settling::AtOnce);
    ENGINE_CREATE_FUNC(mainMenuLayer)
    static mainMenuLayer* create(Settling settling);
    ~mainMenuLayer() override;
    void update(float dt) override;
    bool init() override;
    void keyPressed(engine::KeyCode key, engine::Event* event);
    void keyReleased(engine::KeyCode key, engine::Event* event);

    void actionPlay(engine::Ref* sender);
    void actionShop(engine::Ref* sender);
    void actionAbout(engine::Ref* sender);
    void actionMore(engine::Ref* sender);
    void actionShare(engine::Ref* sender);
    void actionFacebook(engine::Ref* sender);
    void actionTwitter(engine::Ref* sender);
    void musicButtonTapped(engine::Ref* sender);
    void displayMainMenu();
    void showFTMenu();
    void showStars(engine::Vec2 position, float scale);

    // The demo (mainMenuDemo.cpp).
    void initBox2dWorld();
    Box2DSprite* addSteady(engine::Vec2 position);
    Box2DSprite* addRole(engine::Vec2 position);
    engine::Sprite* addGlasses(engine::Vec2 position);
    engine::Sprite* addHeadPhone(engine::Vec2 position);
    void createRope(engine::Vec2 anchorPosition, Box2DSprite* anchor, Box2DSprite* hero);
    void clockIt(float dt);
    // Seconds of demo time not yet stepped, carried from one main menu to the next.
    static double& stepAccumulator();

    // The exit notice (mainMenuExit.cpp).
    void showExitNotice();
    void setMenuEnabled(bool enabled);
    void actionYes(engine::Ref* sender);
    void actionNo(engine::Ref* sender);

    engine::Menu* musicMenu = nullptr;
    engine::Menu* mainMenu = nullptr;
    std::unique_ptr<b2World> world;
    // The demo's settling steps until the first frame update; gone before the world.
    std::unique_ptr<WorldSettler> settler;
    engine::RefPtr<engine::Animation> roleAnimation;
    Box2DSprite* role = nullptr;
    ZoomButton* exitYesButton = nullptr;
    ZoomButton* exitNoButton = nullptr;
    engine::Sprite* exitNotice = nullptr;
    ZoomButton* playButton = nullptr;
    ZoomButton* moreGamesButton = nullptr;
    ZoomButton* shopButton = nullptr;
    ZoomButton* shareButton = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::ListenerRegistration<engine::EventListenerKeyboard> keyListener;

  private:
    using Action = void (mainMenuLayer::*)(engine::Ref*);
    ZoomButton* makeButton(const char* normal, const char* pressed, Action action);
    void showMusicToggle();
    void buildDemo();
    void showExitNoticeAndButtons(bool shown);
    engine::Vec2 titlePosition() const;
    // Moves the node there in half a second, slow at first.
    static void slideTo(engine::Node* node, engine::Vec2 target);

    Settling settling_ = Settling::AtOnce;
};
