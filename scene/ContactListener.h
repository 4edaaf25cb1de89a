#pragma once

#include <box2d/box2d.h>

#include <array>

// Collects the contacts that begin during the physics steps until the scene handles them.
class ContactListener : public b2ContactListener {
  public:
    static constexpr int MAX_PAIRS = 2048;

    struct Pair {
        b2Fixture* fixtureA;
        b2Fixture* fixtureB;
    };

    // Full: the contact is dropped.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact*) override {}
    void PreSolve(b2Contact*, const b2Manifold*) override {}
    void PostSolve(b2Contact*, const b2ContactImpulse*) override {}
    // Drops the pairs waiting with a fixture that is being destroyed.
    void forget(const b2Fixture* fixture);

    std::array<Pair, MAX_PAIRS> pairs{};
    int pairCount = 0;
};
