#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Types.h"

class Box2DSprite;

// One placement operation as a level script called it: the operation's name, the position it was given,
// its other arguments in order, what it made and, for a rope, its two ends.
struct Placement {
    const char* operation = "";
    engine::Vec2 pos;
    std::vector<float> arguments;
    const Box2DSprite* made = nullptr;
    const Box2DSprite* from = nullptr;
    const Box2DSprite* to = nullptr;
};

// Told of every placement a level layer makes while it is set (the level file writer listens).
class PlacementObserver {
  public:
    virtual ~PlacementObserver() = default;
    virtual void placed(const Placement& placement) = 0;
};
