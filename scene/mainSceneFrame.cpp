#include <cmath>

#include "app/GameManager.h"
#include "engine/Director.h"
#include "scene/ObjectKind.h"
#include "scene/mainSceneLayer.h"

namespace {
// Shared by every puzzle scene of the process: a new level starts with what the last one left.
double pendingStepTime = 0;
// Flipped after each sub-step, so slowRoleSpeed runs on every second one, even across frames.
bool dampNextStep = false;

constexpr double LONGEST_FRAME = 0.041666668839752674;
constexpr double CLAMPED_FRAME = 0.01666666753590107;
constexpr double SUB_STEP = 0.008333333767950535;
constexpr float SUB_STEP_SECONDS = 0.008333334f;
constexpr int SUB_STEPS_PER_FRAME = 2;
constexpr int VELOCITY_ITERATIONS = 3;
constexpr int POSITION_ITERATIONS = 2;
constexpr float OUT_OF_WINDOW_MARGIN = 128.0f;
}  // namespace

double mainSceneLayer::stepAccumulator() {
    return pendingStepTime;
}

bool mainSceneLayer::dampToggle() {
    return dampNextStep;
}

// Long frames are not caught up: at most two sub-steps of 1/120 s per frame.
void mainSceneLayer::worldStep(float dt) {
    finishSettling();
    pendingStepTime += dt;
    if (pendingStepTime > LONGEST_FRAME) pendingStepTime = CLAMPED_FRAME;
    for (int i = 0; i < SUB_STEPS_PER_FRAME; ++i) {
        if (pendingStepTime < SUB_STEP) break;
        pendingStepTime -= SUB_STEP;
        settling::step(*world, SUB_STEP_SECONDS, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        if (dampNextStep) slowRoleSpeed();
        dampNextStep = !dampNextStep;
    }
}

void mainSceneLayer::update(float dt) {
    worldStep(dt);
    // A world gone to NaN or infinity can report any contact, the goal's too: it fails the level and is
    // no longer drawn from.
    if (!worldIsFinite()) {
        failedLevel(FAILED_BROKEN_WORLD);
        return;
    }
    handleCollision();
    forEachBodySprite(*world,
                      [this](b2Body& body, Box2DSprite& sprite) { syncSpriteAndBody(&body, &sprite); });
}

bool mainSceneLayer::worldIsFinite() const {
    for (const b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2& p = body->GetPosition();
        const b2Vec2& v = body->GetLinearVelocity();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(body->GetAngle()) ||
            !std::isfinite(v.x) || !std::isfinite(v.y)) {
            return false;
        }
    }
    return true;
}

void mainSceneLayer::syncSpriteAndBody(b2Body* body, Box2DSprite* sprite) {
    const int k = sprite->kind();
    // The sprite's pose is the source here: a rotation of 90 degrees clockwise becomes an angle of
    // about -1.57 radians.
    if (k == Kind::ROTATING_SPIKE) {
        engine::Vec2 p = sprite->getPosition() / PTM;
        body->SetTransform(b2Vec2(p.x, p.y), sprite->getRotation() * RADIANS_PER_DEGREE);
        return;
    }
    const b2Vec2& p = body->GetPosition();
    sprite->setPosition(p.x * PTM, p.y * PTM);
    // A reward is turned by its own endless action while its static body stays still; copying the
    // body's angle would undo the spin each frame.
    if (k != Kind::REWARD) sprite->setRotation(body->GetAngle() * DEGREES_PER_RADIAN);
    if (k == Kind::HERO) {
        leaveWindowTest(sprite);
        for (engine::Sprite* dress : {sprite->glassesSprite, sprite->headphoneSprite}) {
            if (!dress) continue;
            dress->setPosition(sprite->getPosition());
            dress->setRotation(sprite->getRotation());
        }
    }
    if (Kind::isDraggable(k)) pushSliderAgainstSidewaysGravity(body);
}

// A slider that is dragged under sideways gravity is not pushed along its own x axis.
void mainSceneLayer::pushSliderAgainstSidewaysGravity(b2Body* body) {
    const float gx = world->GetGravity().x;
    if (gx == 0 || body->GetType() != b2_dynamicBody || !body->IsAwake()) return;
    // With gravity x of 10 and a mass of 2 the force is -20 along the body's own x axis. It acts
    // at the centre of mass, so it adds no spin, and `false` keeps it from waking the body.
    body->ApplyForce(body->GetWorldVector(b2Vec2(-gx * body->GetMass(), 0)),
                     body->GetWorldPoint(body->GetLocalCenter()), false);
}

void mainSceneLayer::leaveWindowTest(const Box2DSprite* hero) {
    engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2& p = hero->getPosition();
    // The hero may go two metres past any edge: in a window 640 units wide it fails below x = -128
    // or above x = 768.
    if (p.y < -OUT_OF_WINDOW_MARGIN || p.x < -OUT_OF_WINDOW_MARGIN ||
        p.y > win.height + OUT_OF_WINDOW_MARGIN || p.x > win.width + OUT_OF_WINDOW_MARGIN) {
        failedLevel(FAILED_OUT_OF_WINDOW);
    }
}
