#pragma once

#include <memory>
#include <string>

#include "tools/solver/Gestures.h"
#include "tools/solver/SceneProbe.h"

namespace solver {

// One move of a solution, in a form that a process can hand to another: rope points and sliders by their
// index in placement order (SceneProbe::ropePoints), so that a path of moves can be replayed from the
// start of the level.
struct Move {
    static constexpr int MAX_OBJECTS = 4;
    Gesture::Kind kind = Gesture::Kind::Wait;
    int waitFrames = 0;  // before the gesture starts
    int objects[MAX_OBJECTS] = {-1, -1, -1, -1};
    int objectCount = 0;
    float along = 0;  // drag: where to along the rail, -1 (one end) to 1 (the other), 0 its centre
    float speed = 0;  // drag: design units a frame
    float ax = 0, ay = 0;
    int frames = 0;  // tilt readings (a cut's too: held from its first frame on), or the longest wait
    bool untilChange = false;
    bool atOnce = false;  // cut: the state after it is the hero still swinging on its other rope
};

Move cutMove(int wait, const std::vector<int>& points);
Move dragMove(int slider, float along, float speed);
Move tiltMove(float ax, float ay, int frames, bool untilChange = false);
Move waitMove(int wait, int frames, bool untilChange);

// A short form for logs and plans: "cut 0 +15" (also "cut 0 +0 tilt 1.00 0.00 30": holding a tilt
// through the cut; "cut 0 +15 at-once"), "drag 2 0.50 12", "tilt 1.00 0.00 8 +0" (also "tilt 1.00 0.00 90
// until +15": held until a change), "wait 30", "until 600" (wait for a change).
std::string shortText(const Move& move);
// Reads one line of that form; false when it is not one.
bool parseMove(const std::string& line, Move* move);

std::unique_ptr<Gesture> gestureFor(const Move& move, const SceneProbe& probe);

}  // namespace solver
