#pragma once

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/Types.h"
#include "scene/BodyBuilder.h"
#include "scene/Box2DSprite.h"

namespace engine {
class Node;
}

// How the segments of a rope look, weigh and stack.
struct RopeLook {
    std::string image;
    int z;
    Material material;
};

// Segments of a rope grown from `ropePoint`: its own count, 20 when that is not set.
int ropeSegmentCountOf(const Box2DSprite* ropePoint);

// The segment image of a rope skin: "rope.png" for 0, else "rope<skin + 1>.png".
std::string ropeSkinImage(int skin);

// A chain of `count` segments on `layer`, all made at `pos`, from `from` to `to`: revolute joints 0.3 of a
// segment's width either side of each centre (at the centres of `from` and `to`), and a length joint that
// keeps `to` within the chain's length plus half its width of `from`, carrying the last segment. Every
// segment knows its last segment, the one before it, its rope point and the length joint; `from` is tied to
// `to`. Nothing is built, and the result is empty, when a segment image cannot be loaded.
std::vector<Box2DSprite*> buildRope(b2World& world, engine::Node* layer, engine::Vec2 pos, Box2DSprite* from,
                                    Box2DSprite* to, int count, const RopeLook& look);

// Box2D is destroying `joint` with one of its bodies. When it is a rope's length joint, the rope no longer
// holds anything: its segments forget the joint and their rope point, the rope point and the hero forget
// the rope. The segments stay and can still be cut.
void forgetLengthJoint(b2Joint* joint);
