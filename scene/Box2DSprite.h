#pragma once

#include <box2d/box2d.h>

#include <array>

#include "engine/Sprite.h"

// A sprite bound to one Box2D body. The node tag holds the object kind (see ObjectKind.h); the body's
// user data points back to the sprite.
class Box2DSprite final : public engine::Sprite {
  public:
    static constexpr int PLANK_COPY_SLOTS = 8;
    static constexpr int CONNECT_SLOTS = 16;

    // Null when the image cannot be loaded. The body is made by the placement operation.
    static Box2DSprite* create(const char* file);

    // The sprite of a body, or null for a body without one.
    static Box2DSprite* fromBody(b2Body* body) {
        return body ? reinterpret_cast<Box2DSprite*>(body->GetUserData().pointer) : nullptr;
    }
    int kind() const { return getTag(); }

    // Sprites made earlier come first: the order in which one frame's removals are dealt with.
    unsigned long creationOrder() const { return creationOrder_; }

    void setPlankCopy(int index, engine::Node* sprite);
    engine::Node* getPlankCopy(int index) const;

    // Hero: the last segment of each rope tied to it. A 17th rope end is refused.
    void addConnectNodes(Box2DSprite* segment);
    void removeConnectNodes(Box2DSprite* segment);
    // The first rope end held, or null.
    Box2DSprite* getConnectNodes() const;

    b2Body* body = nullptr;
    // Rope segment: the last segment of its rope (null once cut), the one before it (null for the first),
    // the rope point it hangs from, and the rope's length joint.
    Box2DSprite* lastSegment = nullptr;
    Box2DSprite* prevSegment = nullptr;
    // Rope segment: its rope point. Rope point: the hero its rope holds.
    Box2DSprite* tiedTo = nullptr;
    b2Joint* ropeJoint = nullptr;
    // Board or moving spike: its motorised slide.
    b2PrismaticJoint* slideJoint = nullptr;
    // Rope point: segments of a rope grown from it; 0 means the default.
    int ropeSegmentCount = 0;
    // Slider: its "touch_circle.png" marker.
    engine::Sprite* touchCircle = nullptr;
    // Hero state.
    int ropeCount = 0;
    int faceState = 0;
    bool faceAnimating = false;
    int lastBlinkTick = 0;
    std::array<engine::Node*, PLANK_COPY_SLOTS> plankCopies{};
    std::array<Box2DSprite*, CONNECT_SLOTS> connectNodes{};
    engine::Sprite* glassesSprite = nullptr;
    engine::Sprite* headphoneSprite = nullptr;

  private:
    unsigned long creationOrder_ = 0;
};

// True when a touching contact of `body` joins it to a body whose sprite has `kind`.
bool isBodyCollidingWithObjectType(b2Body* body, int kind);

// Calls `visit(body, sprite)` for each body of the world that carries a sprite, in the world's order.
template <class Visit>
void forEachBodySprite(b2World& world, Visit&& visit) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (Box2DSprite* sprite = Box2DSprite::fromBody(body)) visit(*body, *sprite);
    }
}
