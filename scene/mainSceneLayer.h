#pragma once

#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/Animation.h"
#include "engine/EventDispatcher.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "scene/Box2DSprite.h"
#include "scene/ContactListener.h"
#include "scene/DestructionListener.h"
#include "scene/PlacementObserver.h"
#include "scene/WorldSettler.h"

namespace engine {
class Event;
class ParticleSystemQuad;
class Scene;
class Touch;
}  // namespace engine

class Blade;
struct RailShape;
class GLESDebugDraw;
class mainSceneHint;
class mainSceneHud;

// One swipe in progress: the touch and its trail; a free slot has touchId -1 and no blade.
struct TouchSlot {
    int touchId = -1;
    Blade* blade = nullptr;
};

// The puzzle scene's level layer: the physics world and everything in it. The level classes derive from it
// and place their objects in createLevel().
class mainSceneLayer : public engine::Layer {
  public:
    static constexpr int TOUCH_SLOTS = 128;
    static constexpr int ROLE_SLOTS = 16;
    static constexpr int DEFAULT_ROPE_SEGMENTS = 20;
    static constexpr int PRESETTLE_STEPS = settling::PRESETTLE_STEPS;
    // Failure reasons.
    static constexpr int FAILED_OUT_OF_WINDOW = 1;
    static constexpr int FAILED_ON_SPIKE = 2;
    static constexpr int FAILED_BROKEN_WORLD = 3;
    enum class Outcome { Playing, Passed, Failed };
    // When the new world takes its settling steps: at once, or on a worker while the fade into the scene
    // begins (finished before anything of the scene touches its world).
    using Settling = ::Settling;

    ENGINE_CREATE_FUNC(mainSceneLayer)
    mainSceneLayer();
    ~mainSceneLayer() override;

    // Assembly, world and frame loop.
    static engine::Scene* scene2(Settling settling = Settling::AtOnce);
    bool initEx(Settling settling = Settling::AtOnce);
    // Waits for settling steps still under way; every use of the world after building starts with it.
    void finishSettling();
    bool isSettling() const { return settler && !settler->isFinished(); }
    virtual void createLevel();
    void initWorld();
    b2Body* createGround();
    void createBackground();
    void setGravity(float x, float y);
    void setGravityType(int kind);
    void fallingLeaves();
    void worldStep(float dt);
    void update(float dt) override;
    // False once a body's position or speed is no longer a finite number.
    bool worldIsFinite() const;
    void clockIt(float dt);
    void draw(engine::Renderer* renderer, const engine::AffineTransform& nodeToWorld) override;
    // Cancelled touches end like lifted ones.
    void touchCancelled(engine::Touch* touch, engine::Event* event);

    // Ropes, cutting and dragging.
    void createRope(engine::Vec2 pos, Box2DSprite* from, Box2DSprite* to);
    void removeJoint(b2Body* segmentBody, bool withSound);
    void removeRoleRopes(Box2DSprite* hero);
    void removePlank(Box2DSprite* segment);
    void insertToMap(engine::Touch* touch, Blade* blade);
    void removeFromMap(engine::Touch* touch);
    // A null result means the touch has no trail; touchMoved and touchEnded then turn to the drag
    // joint.
    Blade* getFromMap(engine::Touch* touch) const;
    // Returns true on every path, even when neither a drag nor a trail could start.
    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);

    // The hero.
    Box2DSprite* addRole(engine::Vec2 pos);
    // Needs the sprite's content size, since the radius of the body comes from its width.
    void addRoleInBox2d(Box2DSprite* hero);
    engine::Sprite* addGlasses(engine::Vec2 pos);
    engine::Sprite* addHeadPhone(engine::Vec2 pos);
    // The animations made here stay referenced until the destructor releases them.
    void createRoleAnimatons();
    // Each of these three ends a face change by clearing faceAnimating. Fear leaves the hero
    // scared; blink and smile leave it calm.
    void blinkComplete(Box2DSprite* hero);
    void fearComplete(Box2DSprite* hero);
    void smileComplete(Box2DSprite* hero);
    void slowRoleSpeed();

    // Rope points: addSteady kinds 2 left, 3 right, 4 up, 5 down, 6 anchor; sliders likewise on a rail.
    Box2DSprite* addSteady(engine::Vec2 pos, int kind);
    Box2DSprite* addSteady2(engine::Vec2 pos, int rail, int kind);
    Box2DSprite* addSteady3(engine::Vec2 pos, int rail, int kind);
    Box2DSprite* addSteady4(engine::Vec2 pos, int rail, int kind);
    Box2DSprite* addSteady5(engine::Vec2 pos, int rail, int kind);
    void addSteadyInBox2d(Box2DSprite* steady);
    void addSteady2InBox2d(Box2DSprite* slider, float halfLength);
    void addSteady3InBox2d(Box2DSprite* slider, float halfLength);
    void addSteady4InBox2d(Box2DSprite* slider, float halfLength);
    void addSteady5InBox2d(Box2DSprite* slider, float halfLength);

    // Spikes.
    void addNail(engine::Vec2 pos, int count);
    void addNail4(engine::Vec2 pos, int count);
    void addNail5(engine::Vec2 pos, int count);
    void addNail6(engine::Vec2 pos, int count);
    Box2DSprite* addNail2(engine::Vec2 pos, float travel, bool vertical, float period);
    Box2DSprite* addNail3(engine::Vec2 pos, float travel, bool startPositive, float period);
    void addRotateNail(engine::Vec2 pos);
    void addGradientNail(engine::Vec2 pos, float angle);
    void addNailInBox2d(Box2DSprite* spike);
    void addNail4InBox2d(Box2DSprite* spike);
    void addNail5InBox2d(Box2DSprite* spike);
    void addNail6InBox2d(Box2DSprite* spike);
    void addRotateNailInBox2d(Box2DSprite* spike);
    void addGradientNailInBox2d(Box2DSprite* spike, float angle);
    void addNail2InBox2d(Box2DSprite* spike, float travel2, bool vertical);
    void addNail3InBox2d(Box2DSprite* spike, float travel2, bool startPositive);
    void moveNail2Again(engine::Node* sender);
    void moveNail3Again(engine::Node* sender);

    // Moving boards.
    Box2DSprite* addBoard2(engine::Vec2 pos, float travel, float period);
    Box2DSprite* addBoard3(engine::Vec2 pos, float travel, float period);
    Box2DSprite* addBoard7(engine::Vec2 pos, float travel, float period);
    Box2DSprite* addBoard8(engine::Vec2 pos, float travel, float period);
    void addBoard2InBox2d(Box2DSprite* board, float travel2);
    void addBoard3InBox2d(Box2DSprite* board, float travel2);
    void addBoard7InBox2d(Box2DSprite* board, float travel2);
    void addBoard8InBox2d(Box2DSprite* board, float travel2);
    void moveBoard2Again(engine::Node* sender);
    void moveBoard3Again(engine::Node* sender);
    void moveBoard7Again(engine::Node* sender);
    void moveBoard8Again(engine::Node* sender);

    // Goal, rewards and outcome.
    Box2DSprite* addReward(engine::Vec2 pos);
    void addRewardInBox2d(Box2DSprite* reward);
    Box2DSprite* addDestination(engine::Vec2 pos);
    void addDestinationInBox2d(Box2DSprite* destination);
    void handleCollision();
    void passLevel(Box2DSprite* hero, Box2DSprite* other);
    void switchScene(engine::Node* sender);
    void failedLevel(int reason);
    void removeReward(Box2DSprite* reward);
    // The hero's end: its body, dress and sprite go, a splurt stays.
    void killHero(Box2DSprite* hero);

    // Tilt and help overlays.
    void tilt(double ax, double ay);
    void showHelpCut(engine::Vec2 pos);
    void showHelpDrag(engine::Vec2 pos);
    void showHelpTilt(engine::Vec2 pos);

    // Seconds of physics time not yet simulated and the damping toggle, shared by every scene.
    static double stepAccumulator();
    static bool dampToggle();

    // Its step may run on a worker while nothing else touches the world: the contact listener then records
    // plain pairs there and no engine object is touched; everything else here is main thread only.
    std::unique_ptr<b2World> world;
    // The settling steps under way on a worker; null when they were taken at once.
    std::unique_ptr<WorldSettler> settler;
    b2Body* groundBody = nullptr;
    mainSceneHud* hud = nullptr;
    b2MouseJoint* mouseJoint = nullptr;
    std::array<TouchSlot, TOUCH_SLOTS> touchMap{};
    std::unique_ptr<ContactListener> contactListener;
    std::unique_ptr<DestructionListener> destructionListener;
    bool levelOver = false;
    int rewardsCollected = 0;
    int rewardsPlaced = 0;
    Box2DSprite* destination = nullptr;
    engine::Sprite* goalWindow = nullptr;
    std::array<Box2DSprite*, ROLE_SLOTS> roles{};
    int roleCount = 0;
    // The body of every hero still in the world, however many there are: the damping's list.
    std::vector<b2Body*> heroBodies;
    engine::ParticleSystemQuad* flowerEffect = nullptr;
    engine::RefPtr<engine::Animation> blinkAnimation;
    engine::RefPtr<engine::Animation> fearAnimation;
    engine::RefPtr<engine::Animation> smileAnimation;
    int tick = 0;
    int backgroundNumber = 0;
    bool goalOpened = false;
    engine::ParticleSystemQuad* leavesEffect = nullptr;
    mainSceneHint* hint = nullptr;
    engine::Sprite* helpPointer = nullptr;
    engine::Sprite* helpCutPath = nullptr;
    engine::Sprite* helpDragPath = nullptr;
    engine::Sprite* helpTiltImage = nullptr;
    std::unique_ptr<GLESDebugDraw> debugDraw;
    engine::ListenerRegistration<engine::EventListenerTouchOneByOne> touchListener;
    engine::ListenerRegistration<engine::EventListenerKeyboard> keyListener;
    engine::ListenerRegistration<engine::EventListenerAcceleration> accelListener;
    // How the level ended, once levelOver is set.
    Outcome outcome = Outcome::Playing;
    // Told of each placement while set; not owned.
    PlacementObserver* placementObserver = nullptr;

    // The slot of a hero in `roles`, or -1.
    int roleSlotOf(const Box2DSprite* hero) const;

  private:
    void notePlacement(const char* operation, engine::Vec2 pos, std::initializer_list<float> arguments,
                       const Box2DSprite* made, const Box2DSprite* from = nullptr,
                       const Box2DSprite* to = nullptr);
    void registerListeners();
    void syncSpriteAndBody(b2Body* body, Box2DSprite* sprite);
    void pushSliderAgainstSidewaysGravity(b2Body* body);
    void leaveWindowTest(const Box2DSprite* hero);

    static int ropeSegmentsOf(const Box2DSprite* ropePoint);
    void fadeHelpOverlays();
    // The target is in metres, in world coordinates. The slider is dynamic from here until endDrag
    // makes it static again.
    void startDrag(b2Body* slider, const b2Vec2& target);
    void endDrag();

    // An accessory that is not worn is still created, only hidden; null means its picture could
    // not be loaded.
    engine::Sprite* addDress(const char* image, bool worn, engine::Vec2 pos);
    // The callback must clear faceAnimating, or clockIt would skip this hero from then on.
    void playFace(Box2DSprite* hero, engine::Animation* animation,
                  void (mainSceneLayer::*done)(Box2DSprite*));

    Box2DSprite* addKindSprite(const char* picture, int kind, engine::Vec2 pos, int z);
    Box2DSprite* addSlider(engine::Vec2 pos, int rail, int kind, const RailShape& shape);
    void addSliderInBox2d(Box2DSprite* slider, float halfLength, const b2Vec2& axis);
    void addFixedSpikeBody(Box2DSprite* spike);
    void addSpikeLine(const char* picture, int kind, engine::Vec2 pos, int count, bool column);
    void addSlidingSpikeBody(Box2DSprite* spike, float travel2, const b2Vec2& axis, float speed);
    void addBoardBody(Box2DSprite* board, float travel2, const b2Vec2* outline, const b2Vec2& axis);
    Box2DSprite* addSliding(const char* picture, int kind, engine::Vec2 pos, float period,
                            void (mainSceneLayer::*reverse)(engine::Node*));
    void reverseSlide(engine::Node* sender);

    float goalWindowOffset() const;
    void takeReward(Box2DSprite* reward);
    void showFlowerAt(engine::Vec2 pos);
    void openGoal();
    void handleSpritePair(Box2DSprite* sA, Box2DSprite* sB, std::vector<b2Body*>& removals);
    void heroTouchesRopePoint(Box2DSprite* hero, Box2DSprite* ropePoint);
    void queueReward(b2Body* reward, std::vector<b2Body*>& removals);
    void dealWithRemoved(b2Body* body);

    engine::Vec2 pointerAt(engine::Vec2 corner) const;
    bool placeHelpPath(const char* pathImage, engine::Sprite*& path, engine::Vec2 pos);
};
