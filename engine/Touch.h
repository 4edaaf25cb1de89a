/*
 * Tracks one finger from its first contact through its moves, keeping the start, the last and the
 * current position.
 */
#pragma once

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

// One finger; locations in design units of the window, origin bottom-left.
class Touch : public Ref {
  public:
    Touch(int id, const Vec2& location)
        : id_(id), start_(location), previous_(location), location_(location) {}

    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // previous_ must be saved before location_ changes, or getDelta would be zero. From (10, 10),
    // moving to (13, 14) gives a delta of (3, 4); start_ stays (10, 10).
    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

  private:
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace engine
