#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/Types.h"

class Box2DSprite;
class mainSceneLayer;

namespace solver {

// A rope that holds the hero: its rope point and its segments, from the rope point to the hero.
struct RopeView {
    Box2DSprite* point = nullptr;
    std::vector<b2Body*> chain;
};

// A slider on its rail, in metres: the rail's centre (where the slider was placed), its axis and travel.
struct RailView {
    Box2DSprite* slider = nullptr;
    b2Vec2 origin;
    b2Vec2 axis;
    float halfLength = 0;
    float along() const;
    b2Vec2 pointAt(float t) const { return origin + t * axis; }
};

// Reads the level layer the way a player looks at the screen: what hangs where.
class SceneProbe {
  public:
    explicit SceneProbe(mainSceneLayer* layer) : layer_(layer) {}

    mainSceneLayer* layer() const { return layer_; }
    Box2DSprite* hero() const;
    std::vector<RopeView> ropes() const;
    std::vector<RailView> rails() const;
    std::vector<Box2DSprite*> ropePoints() const;
    std::vector<Box2DSprite*> rewardsLeft() const;
    // Where the hero should go next, in metres: the nearest reward left, else the destination's sensor.
    b2Vec2 target() const;
    // Where a rope point was placed, in metres (a slider's rail centre).
    b2Vec2 homeOf(const Box2DSprite* ropePoint) const;
    // The window point (design units) under which a layer point in metres is drawn.
    engine::Vec2 toWindow(const b2Vec2& metres) const;
    // The slider a touch at this window point would grab, or null.
    Box2DSprite* sliderUnder(const engine::Vec2& window) const;
    // Whether spikes or boards slide back and forth, so that when to act matters even at rest.
    bool hasMovingObjects() const;
    // Metres a second of the fastest rope segment, cut pieces included.
    float fastestSegmentSpeed() const;
    bool passed() const;
    bool failed() const;

  private:
    mainSceneLayer* layer_;
};

}  // namespace solver
