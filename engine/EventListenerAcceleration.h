#pragma once

#include <functional>

#include "engine/EventListener.h"

namespace engine {

// One accelerometer reading in g.
// Readings beyond this many g on an axis are taken as this much.
constexpr double MAX_READING_G = 4.0;

// One accelerometer reading in g.
struct Acceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

class EventListenerAcceleration : public EventListener {
  public:
    static EventListenerAcceleration* create(std::function<void(Acceleration*, Event*)> callback);
    EventListenerAcceleration() : EventListener(Event::Type::ACCELERATION) {}
    // False while the std::function is empty.
    bool checkAvailable() const override { return bool(onAccelerationEvent); }

    std::function<void(Acceleration*, Event*)> onAccelerationEvent;
};

}  // namespace engine
