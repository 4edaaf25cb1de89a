#include "scene/ContactListener.h"

#include <algorithm>

void ContactListener::BeginContact(b2Contact* contact) {
    add(contact->GetFixtureA(), contact->GetFixtureB());
}

void ContactListener::add(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    if (pairCount >= MAX_PAIRS) return;
    pairs[pairCount] = {fixtureA, fixtureB};
    ++pairCount;
}

void ContactListener::forget(const b2Fixture* fixture) {
    auto end = std::remove_if(pairs.begin(), pairs.begin() + pairCount, [fixture](const Pair& pair) {
        return pair.fixtureA == fixture || pair.fixtureB == fixture;
    });
    pairCount = static_cast<int>(end - pairs.begin());
}
