/*
 * Queues the fixture pairs of beginning contacts, up to MAX_PAIRS.
 */
#include "scene/ContactListener.h"

void ContactListener::BeginContact(b2Contact* contact) {
    if (pairCount >= MAX_PAIRS) return;
    pairs[pairCount] = {contact->GetFixtureA(), contact->GetFixtureB()};
    ++pairCount;
}
