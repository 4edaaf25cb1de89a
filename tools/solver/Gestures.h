#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "tools/solver/InputSink.h"
#include "tools/solver/SceneProbe.h"

namespace solver {

// One thing a player does with the fingers or the phone, spread over frames. step() is called once a
// frame, from the gesture's first frame on, and feeds that frame's input; it returns true once the
// gesture is over.
class Gesture {
  public:
    enum class Kind { Cut, Drag, Tilt, Wait };
    virtual ~Gesture() = default;
    virtual bool step(long frame, const SceneProbe& probe, InputSink& sink) = 0;
    virtual Kind kind() const = 0;
    virtual std::string describe(const SceneProbe& probe) const = 0;
    // The rope points or the slider the gesture works on.
    virtual std::vector<Box2DSprite*> objects() const { return {}; }
    // The gesture could not be done as meant (nothing to grab, the wrong rope cut).
    bool failed() const { return failed_; }

  protected:
    bool failed_ = false;
};

// Accelerometer readings of (ax, ay) g sent every frame, `frames` of them.
struct HeldTilt {
    float ax = 0, ay = 0;
    int frames = 0;
};

// A swipe across the ropes of the given rope points (one finger for each), all at once, just above the
// hero, so that few segments stay on it; the phone may be held tilted from the swipe's first frame on.
std::unique_ptr<Gesture> makeCut(std::vector<Box2DSprite*> points, const HeldTilt& tilt = HeldTilt());
// Takes the slider and moves the finger along its rail to `along` metres from the rail's centre at up to
// `speed` units a frame, holds it there until the slider has followed, and lets go.
std::unique_ptr<Gesture> makeDrag(Box2DSprite* slider, float along, float speed);
// `frames` accelerometer readings of (ax, ay) g, one a frame; with untilChange, only until a rope grows
// or goes or a reward is taken.
std::unique_ptr<Gesture> makeTilt(float ax, float ay, int frames, bool untilChange);
// Waits `frames` frames; with untilChange, only until a rope grows or goes or a reward is taken.
std::unique_ptr<Gesture> makeWait(int frames, bool untilChange);

// "(0.50, 0.80)": where a rope point was placed, as fractions of the level frame.
std::string framePlaceOf(const SceneProbe& probe, const Box2DSprite* point);

}  // namespace solver
