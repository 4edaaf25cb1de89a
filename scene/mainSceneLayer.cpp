/*
 * Assembles a level scene with its physics world, then serves gravity changes, falling leaves and
 * debug drawing on it. scene2 picks the layer for the current level and hands it to initEx, which
 * sets up listeners, world and ground before the virtual createLevel places the objects. The new
 * world then takes its settling steps, either at once or in a WorldSettler while the rest of the
 * scene is built. From then on finishSettling is the gate to pass before the world is touched.
 */
#include "scene/mainSceneLayer.h"

#include "app/GameManager.h"
#include "engine/Animation.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/ParticleSystemQuad.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "scene/Blade.h"
#include "scene/GLESDebugDraw.h"
#include "scene/ObjectKind.h"
#include "scene/SceneNeighbours.h"

namespace {
const char* const SCENE_NAME = "mainSceneLayer";
constexpr int LEVEL_LAYER_Z = 5;
constexpr int FRAME_PICTURE_Z = 0;
constexpr float NARROW_WINDOW_SCALE = 0.9f;
constexpr float NARROW_WINDOW_RATIO = 2.0f;
constexpr int LISTENER_PRIORITY = 10;
constexpr float FACE_INTERVAL = 0.5f;
constexpr int BACKGROUND_Z = 10;
constexpr int LEAVES_Z = 11;
constexpr int LEAF_PARTICLES = 10;
}  // namespace

mainSceneLayer::mainSceneLayer() = default;

mainSceneLayer::~mainSceneLayer() {
    engine::logDebug("mainSceneLayer dealloc");
    // The order matters: the settler was built on the world, and the world keeps raw pointers to
    // both listeners and the debug draw. Each user goes before what it uses.
    settler.reset();
    world.reset();
    destructionListener.reset();
    contactListener.reset();
    debugDraw.reset();
}

engine::Scene* mainSceneLayer::scene2(Settling settling) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    int level = GameManager::sharedGameManager()->currentLevel;
    engine::Scene* scene = engine::Scene::create();
    scene->setName(SCENE_NAME);
    mainSceneLayer* layer = neighbours::createLevelLayerFor(level);
    // Without a layer the caller still gets an empty scene rather than null, so it can be handed
    // straight to a transition, as failedLevel does.
    if (!layer) {
        engine::logError("no level layer for level %d", level);
        return scene;
    }
    layer->initEx(settling);
    scene->addChild(layer, LEVEL_LAYER_Z);
    neighbours::attachHud(scene, layer);
    // The test is height over width: 900 by 1600 gives 1.78, so the layer shrinks to 0.9 and a
    // frame picture goes in behind it. 1080 by 2400 gives 2.22 and stays at full size.
    bool narrow = win.height / win.width < NARROW_WINDOW_RATIO;
    neighbours::attachHint(scene, layer, narrow ? NARROW_WINDOW_SCALE : 1.0f);
    if (narrow) {
        engine::Sprite* frame = engine::Sprite::create("backgroundOut.png");
        if (frame) {
            frame->setPosition(0.5f * win.width, 0.5f * win.height);
            scene->addChild(frame, FRAME_PICTURE_Z);
        }
        layer->setScale(NARROW_WINDOW_SCALE);
    }
    return scene;
}

bool mainSceneLayer::initEx(Settling settling) {
    if (!engine::Layer::init()) return false;
    setName(SCENE_NAME);
    GameManager::sharedGameManager()->playBgAudio(false);
    registerListeners();
    initWorld();
    // The ground must exist before createLevel, because sliders are joined to groundBody.
    groundBody = createGround();
    createRoleAnimatons();
    // A virtual call, so a level class's override runs here. It works because initEx is called on
    // a finished object and not from the constructor.
    createLevel();
    // Nothing below touches the world: a worker can start on it now.
    if (settling == Settling::DuringFade) settler = std::make_unique<WorldSettler>(*world);
    if (!GameManager::sharedGameManager()->debugMode) createBackground();
    scheduleUpdate();
    schedule([this](float dt) { clockIt(dt); }, FACE_INTERVAL, "clockIt");
    fallingLeaves();
    GameManager::sharedGameManager()->geneADWrapper(2);
    // No settler means the steps were not handed to a worker, so they are taken here, before the
    // scene is first shown.
    if (!settler) settling::settleAtOnce(*world);
    engine::Trace::getInstance()->write(
        "level_start", engine::TraceFields().add("level", GameManager::sharedGameManager()->currentLevel));
    return true;
}

void mainSceneLayer::finishSettling() {
    // Does nothing when the world settled at once. The settler is kept after it finishes, so
    // finish() is called again by each later caller.
    if (settler) settler->finish();
}

void mainSceneLayer::registerListeners() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // The handlers capture this, so they must not outlive the layer. The registrations are
    // therefore kept in its members.
    touches->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return touchBegan(t, e); };
    touches->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { touchMoved(t, e); };
    touches->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { touchEnded(t, e); };
    touches->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { touchCancelled(t, e); };
    touchListener = dispatcher->listenWithFixedPriority(touches, LISTENER_PRIORITY);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::KeyCode, engine::Event*) {};
    keys->onKeyReleased = [](engine::KeyCode, engine::Event*) {};
    keyListener = dispatcher->listenWithFixedPriority(keys, LISTENER_PRIORITY);

    engine::Device::setAccelerometerEnabled(true);
    auto* accel = engine::EventListenerAcceleration::create(
        [this](engine::Acceleration* reading, engine::Event*) { tilt(reading->x, reading->y); });
    accelListener = dispatcher->listenWithSceneGraphPriority(accel, this);
}

void mainSceneLayer::createLevel() {
    engine::logDebug("mainscenelayer createlevel");
}

void mainSceneLayer::initWorld() {
    world = std::make_unique<b2World>(b2Vec2(0, -GameManager::sharedGameManager()->getGravity()));
    // SetGravity does not wake sleeping bodies in Box2D. With sleeping off, a change of gravity
    // acts on resting bodies too.
    world->SetAllowSleeping(false);
    world->SetContinuousPhysics(true);
    contactListener = std::make_unique<ContactListener>();
    world->SetContactListener(contactListener.get());
    // Takes the contact listener by dereferencing it, so that one has to be created first.
    destructionListener = std::make_unique<DestructionListener>(mouseJoint, *contactListener);
    world->SetDestructionListener(destructionListener.get());
    // Outside debug mode debugDraw stays null, which is what draw() tests.
    if (!GameManager::sharedGameManager()->debugMode) return;
    debugDraw = std::make_unique<GLESDebugDraw>(PTM);
    world->SetDebugDraw(debugDraw.get());
    debugDraw->SetFlags(b2Draw::e_shapeBit | b2Draw::e_centerOfMassBit);
    addChild(debugDraw->getDrawNode(), GLESDebugDraw::LAYER_Z);
}

b2Body* mainSceneLayer::createGround() {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(0, 0);
    groundBody = world->CreateBody(&def);
    return groundBody;
}

void mainSceneLayer::createBackground() {
    // Number 3 asks for "background3.png". If the picture cannot be created, the level goes on
    // without a background.
    std::string name = "background" + std::to_string(backgroundNumber) + ".png";
    engine::Sprite* background = engine::Sprite::create(name);
    if (!background) return;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    background->setPosition(0.5f * win.width, 0.5f * win.height);
    addChild(background, BACKGROUND_Z);
}

// Writes to the world without waiting for settling steps, so the caller must have finished them
// first.
void mainSceneLayer::setGravity(float x, float y) {
    world->SetGravity(b2Vec2(x, y));
    engine::Trace::getInstance()->write("gravity",
                                        engine::TraceFields().add("x", double(x)).add("y", double(y)));
}

// An arrow sets the direction alone, the strength comes from GameManager: with g = 10 a left arrow
// gives (-10, 0), whether it is an anchor or a slider. Kinds that are not arrows leave gravity as
// it is.
void mainSceneLayer::setGravityType(int kind) {
    float g = GameManager::sharedGameManager()->getGravity();
    switch (kind) {
        case Kind::ARROW_DOWN:
        case Kind::SLIDER_ARROW_DOWN:
            setGravity(0, -g);
            break;
        case Kind::ARROW_UP:
        case Kind::SLIDER_ARROW_UP:
            setGravity(0, g);
            break;
        case Kind::ARROW_LEFT:
        case Kind::SLIDER_ARROW_LEFT:
            setGravity(-g, 0);
            break;
        case Kind::ARROW_RIGHT:
        case Kind::SLIDER_ARROW_RIGHT:
            setGravity(g, 0);
            break;
        default:
            break;
    }
}

// The first call creates the effect and later calls restart the same one, so a single emitter
// exists per layer. If creation fails, leavesEffect stays null and the next call tries again.
void mainSceneLayer::fallingLeaves() {
    if (!leavesEffect) {
        leavesEffect = neighbours::createLeafEffect(LEAF_PARTICLES);
        if (!leavesEffect) return;
        addChild(leavesEffect, LEAVES_Z);
    } else {
        leavesEffect->resetSystem();
    }
    engine::Size win = engine::Director::getInstance()->getWinSize();
    leavesEffect->setPosition(0.5f * win.width, win.height);
}

void mainSceneLayer::draw(engine::Renderer* renderer, const engine::AffineTransform& nodeToWorld) {
    engine::Layer::draw(renderer, nodeToWorld);
    // Leaving before finishSettling matters: a frame without debug drawing does not read the world
    // here, so it need not wait for the worker during the fade.
    if (!debugDraw) return;
    finishSettling();
    // Last frame's shapes go first, otherwise the drawings would pile up in the node.
    debugDraw->clear();
    world->DebugDraw();
    debugDraw->drawJoints(*world);
}
