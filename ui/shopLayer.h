#pragma once

#include <box2d/box2d.h>

#include <memory>

#include "engine/Animation.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/Layer.h"
#include "engine/ListenerRegistration.h"
#include "engine/ParallaxNode.h"
#include "engine/Sprite.h"
#include "scene/WorldSettler.h"

namespace engine {
class Scene;
}  // namespace engine

class Box2DSprite;
class ZoomButton;

// The shop: the upper page dresses the hero (sunglasses, headphones), the lower page shows a live rope in
// each of the eight skins. Paging only looks; a choice is stored once the host reports a watched video.
class shopLayer : public engine::Layer {
  public:
    static constexpr int LISTENER_PRIORITY = 10;
    static constexpr float CLOCK_INTERVAL = 5.0f;
    static constexpr int DRESS_COUNT = 4;
    static constexpr int ROPE_SEGMENTS = 30;

    // Through a fade the rope demo can settle on a worker while the fade runs.
    static engine::Scene* scene(Settling settling = Settling::AtOnce);
    ENGINE_CREATE_FUNC(shopLayer)
    static shopLayer* create(Settling settling);
    ~shopLayer() override;
    void update(float dt) override;
    bool init() override;
    void keyPressed(engine::KeyCode key, engine::Event* event);
    void keyReleased(engine::KeyCode key, engine::Event* event);

    void actionBack(engine::Ref* sender);
    void actionPrev(engine::Ref* sender);
    void actionNext(engine::Ref* sender);
    void actionPrevChar(engine::Ref* sender);
    void actionNextChar(engine::Ref* sender);
    void actionChoose(engine::Ref* sender);
    void actionChooseChar(engine::Ref* sender);
    void showBack();
    void showNotice();
    void addActived();
    void showRopes();
    void showDress();
    void addActivedChar();
    void updateChar();

    // The rope demo (shopRope.cpp).
    void initWorld();
    Box2DSprite* addSteady(engine::Vec2 position);
    Box2DSprite* createRope(engine::Vec2 position, Box2DSprite* anchorA, Box2DSprite* anchorB);
    Box2DSprite* addRole(engine::Vec2 position);
    void clockIt(float dt);
    // Seconds of rope time not yet stepped, the shop's own.
    static double& stepAccumulator();

    engine::ParallaxNode* pageNode = nullptr;
    int ropeIndex = 0;
    std::unique_ptr<b2World> world;
    // The demo's settling steps until the first frame update; gone before the world.
    std::unique_ptr<WorldSettler> settler;
    Box2DSprite* ropeAnchorA = nullptr;
    Box2DSprite* ropeAnchorB = nullptr;
    Box2DSprite* ropeEnd = nullptr;
    int lastKick = 0;
    ZoomButton* ropeChooseButton = nullptr;
    engine::Sprite* ropeMarker = nullptr;
    ZoomButton* dressChooseButton = nullptr;
    int dressIndex = 0;
    Box2DSprite* role = nullptr;
    engine::RefPtr<engine::Animation> roleAnimation;
    engine::Sprite* dressMarker = nullptr;
    engine::ListenerRegistration<engine::EventListenerKeyboard> keyListener;

  private:
    using Action = void (shopLayer::*)(engine::Ref*);
    ZoomButton* makeButton(const char* normal, const char* pressed, Action action);
    ZoomButton* makeChooseButton(Action action);
    // The button in a menu of its own; `parallax` puts the menu on the page node at that offset instead.
    void addInMenu(ZoomButton* button, engine::Vec2 position, bool parallax = false);
    void addPageSprite(const char* image, engine::Vec2 offset, engine::Sprite** kept = nullptr);
    void offerVideos();
    // Shows skin `index` on every segment in place of the skin shown now.
    void showRopeSkin(int index);
    void pageRope(int index);
    void kickRope();
    void pageDress(int index);
    void grantRope();
    void grantDress();
    void refreshRopeMarker();

    Settling settling_ = Settling::AtOnce;
};
