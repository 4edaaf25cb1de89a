#pragma once

#include <functional>
#include <vector>

#include "engine/EventListener.h"
#include "engine/Touch.h"

namespace engine {

// Touches one at a time. A touch is followed (moved/ended/cancelled) only by the listeners whose
// onTouchBegan returned true; a swallowing one that did keeps it from the listeners after it.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Event::Type::TOUCH) {}

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    bool checkAvailable() const override { return bool(onTouchBegan); }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

  private:
    friend class EventDispatcher;
    bool claimsTouch(const Touch* touch) const;
    void releaseTouch(const Touch* touch);
    bool swallowTouches_ = false;
    std::vector<const Touch*> claimedTouches_;
};

}  // namespace engine
