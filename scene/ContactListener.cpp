/*
 * Beginning contacts are queued as fixture pairs in a fixed array, of which only the first
 * pairCount entries are live.
 */
#include "scene/ContactListener.h"

#include <algorithm>

void ContactListener::BeginContact(b2Contact* contact) {
    if (pairCount >= MAX_PAIRS) return;
    pairs[pairCount] = {contact->GetFixtureA(), contact->GetFixtureB()};
    ++pairCount;
}

void ContactListener::forget(const b2Fixture* fixture) {
    // Survivors move to the front in their original order.
    auto end = std::remove_if(pairs.begin(), pairs.begin() + pairCount, [fixture](const Pair& pair) {
        return pair.fixtureA == fixture || pair.fixtureB == fixture;
    });
    pairCount = static_cast<int>(end - pairs.begin());
}
