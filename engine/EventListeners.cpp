/*
 * Creates the listeners as autoreleased objects and keeps the touch listener's record of claimed
 * touches, in which a touch is matched by its pointer and not by its id.
 */
#include <algorithm>

#include "engine/EventListenerAcceleration.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return makeAutoreleased<EventListenerTouchOneByOne>();
}

bool EventListenerTouchOneByOne::claimsTouch(const Touch* touch) const {
    return std::find(claimedTouches_.begin(), claimedTouches_.end(), touch) != claimedTouches_.end();
}

void EventListenerTouchOneByOne::releaseTouch(const Touch* touch) {
    // remove() moves the kept pointers forward and erase() cuts off the rest, so releasing an
    // unclaimed touch changes nothing.
    claimedTouches_.erase(std::remove(claimedTouches_.begin(), claimedTouches_.end(), touch),
                          claimedTouches_.end());
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    return makeAutoreleased<EventListenerKeyboard>();
}

EventListenerAcceleration* EventListenerAcceleration::create(
    std::function<void(Acceleration*, Event*)> callback) {
    EventListenerAcceleration* listener = makeAutoreleased<EventListenerAcceleration>();
    listener->onAccelerationEvent = std::move(callback);
    return listener;
}

}  // namespace engine
