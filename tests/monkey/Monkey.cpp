/*
 * Plays at random by sending touches, tilt readings and back keys to the director's dispatcher.
 * All choices draw from one seeded generator, so adding or reordering a draw changes everything
 * the same seed plays afterwards. Each frame first moves or lifts the fingers already down, then
 * may add a finger, a tap, a tilt or a key. The list of fingers mirrors the touches begun and not
 * yet ended, which keeps ids unique and lets the rest be lifted at the end.
 */
#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace {

// Per frame.
constexpr double NEW_FINGER = 0.04;
constexpr double TAP = 0.01;
constexpr double FINGER_MOVES = 0.7;
constexpr double FINGER_LIFTS = 0.04;
// A share of the lifts, not of the frames: 0.04 * 0.2 = 0.8% a frame for each finger.
constexpr double LIFT_IS_CANCEL = 0.2;
constexpr double FINGER_JUMPS = 0.01;
constexpr double TILT = 0.03;
constexpr double BACK_KEY = 0.002;
// A swipe's fastest step, in design units a frame.
constexpr float SWIPE_STEP = 90;

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

void Monkey::act() {
    moveFingers();
    if (chance(NEW_FINGER)) putFingerDown();
    // A tap begins and ends within the frame, so it never enters the list, but it still needs a
    // finger to spare.
    if (chance(TAP) && fingers_.size() < MOST_FINGERS) {
        const int id = freeId();
        const engine::Vec2 at = somewhere();
        dispatcher()->dispatchTouch(engine::TouchPhase::BEGAN, id, at);
        dispatcher()->dispatchTouch(engine::TouchPhase::ENDED, id, at);
    }
    if (chance(TILT)) tilt();
    // A held key is let go in the next frame without a draw.
    if (backHeld_ || chance(BACK_KEY)) backKey();
}

void Monkey::liftAll() {
    for (const Finger& finger : fingers_)
        dispatcher()->dispatchTouch(engine::TouchPhase::ENDED, finger.id, finger.at);
    fingers_.clear();
}

bool Monkey::chance(double probability) {
    return std::uniform_real_distribution<double>(0, 1)(random_) < probability;
}

float Monkey::between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

engine::Vec2 Monkey::somewhere() {
    if (!chance(0.05)) return {between(0, window_.width), between(0, window_.height)};
    static const float far[] = {-1e3f, 2e3f, 1e5f, -1e7f, 1e7f, 3e38f, -3e38f};
    const float x = far[random_() % std::size(far)];
    const float y = far[random_() % std::size(far)];
    // Only one coordinate is far out; the other stays within the window.
    return chance(0.5) ? engine::Vec2(x, between(0, window_.height))
                       : engine::Vec2(between(0, window_.width), y);
}

double Monkey::tiltReading() {
    static const double extreme[] = {5,
                                     -40,
                                     1e3,
                                     3e38,
                                     -3e38,
                                     std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity()};
    if (chance(0.8)) return between(-1, 1);
    return extreme[random_() % std::size(extreme)];
}

int Monkey::freeId() {
    // Ends because at most ten of the 32 ids are in use.
    for (;;) {
        const int id = int(random_() % 32);
        if (std::none_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }))
            return id;
    }
}

void Monkey::moveFingers() {
    for (auto finger = fingers_.begin(); finger != fingers_.end();) {
        if (chance(FINGER_LIFTS)) {
            const engine::TouchPhase phase =
                chance(LIFT_IS_CANCEL) ? engine::TouchPhase::CANCELLED : engine::TouchPhase::ENDED;
            dispatcher()->dispatchTouch(phase, finger->id, finger->at);
            // Erasing yields the next finger, so the loop must not advance again.
            finger = fingers_.erase(finger);
            continue;
        }
        if (chance(FINGER_JUMPS)) {
            finger->at = somewhere();
        } else if (chance(FINGER_MOVES)) {
            // Steps are not clamped, so a swipe can wander out of the window.
            finger->at += engine::Vec2(between(-SWIPE_STEP, SWIPE_STEP), between(-SWIPE_STEP, SWIPE_STEP));
        } else {
            ++finger;
            continue;
        }
        dispatcher()->dispatchTouch(engine::TouchPhase::MOVED, finger->id, finger->at);
        ++finger;
    }
}

void Monkey::putFingerDown() {
    if (fingers_.size() >= MOST_FINGERS) return;
    Finger finger{freeId(), somewhere()};
    dispatcher()->dispatchTouch(engine::TouchPhase::BEGAN, finger.id, finger.at);
    fingers_.push_back(finger);
}

void Monkey::tilt() {
    engine::Acceleration reading;
    reading.x = tiltReading();
    reading.y = tiltReading();
    // Mostly the steady -1, with an odd reading one time in ten.
    reading.z = chance(0.9) ? -1 : tiltReading();
    dispatcher()->dispatchAcceleration(reading);
}

void Monkey::backKey() {
    backHeld_ = !backHeld_;
    dispatcher()->dispatchKey(engine::KeyCode::KEY_BACK, backHeld_);
}
