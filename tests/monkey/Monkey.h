#pragma once

#include <random>
#include <vector>

#include "engine/Types.h"

// Seeded random play, one frame at a time, through the director's event dispatcher as the window would
// send it: up to ten fingers that tap, swipe and drag, some far outside the window, some cancelled; tilt
// readings, extreme and non-finite ones among them; back keys.
class Monkey {
  public:
    static constexpr size_t MOST_FINGERS = 10;

    Monkey(unsigned seed, engine::Size window) : random_(seed), window_(window) {}

    // What the hand does before the next frame.
    void act();
    // Every finger still down lifted where it is.
    void liftAll();
    size_t fingersDown() const { return fingers_.size(); }

  private:
    struct Finger {
        int id;
        engine::Vec2 at;
    };

    bool chance(double probability);
    float between(float low, float high);
    // Mostly on the window, now and then anywhere a float reaches.
    engine::Vec2 somewhere();
    double tiltReading();
    int freeId();
    void moveFingers();
    void putFingerDown();
    void tilt();
    void backKey();

    std::mt19937 random_;
    engine::Size window_;
    std::vector<Finger> fingers_;
    bool backHeld_ = false;
};
