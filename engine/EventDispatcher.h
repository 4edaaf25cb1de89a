#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/EventListener.h"
#include "engine/EventListenerAcceleration.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/ListenerRegistration.h"
#include "engine/Touch.h"
#include "engine/Types.h"

namespace engine {

// Delivers touches, keys and accelerometer readings. Order: fixed priorities below 0 ascending, then
// scene-graph listeners front to back (drawn last first), then fixed priorities above 0 ascending; ties
// in the order of adding. Scene-graph listeners hear nothing while their node is not running, paused or
// hidden (itself or an ancestor).
class EventDispatcher {
  public:
    ~EventDispatcher();

    // Whether the listener was added; it stays until removed (a scene-graph one at the latest with its node).
    bool addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0.
    bool addEventListenerWithFixedPriority(EventListener* listener, int priority);
    // The same, held by a registration that takes the listener off when it goes; empty when the listener
    // cannot be added.
    template <class T>
    ListenerRegistration<T> listenWithSceneGraphPriority(T* listener, Node* node) {
        if (!addEventListenerWithSceneGraphPriority(listener, node)) return {};
        return {this, listener};
    }
    template <class T>
    ListenerRegistration<T> listenWithFixedPriority(T* listener, int priority) {
        if (!addEventListenerWithFixedPriority(listener, priority)) return {};
        return {this, listener};
    }
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Injection (window, input script, tests). Locations in design units of the window.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchAcceleration(const Acceleration& reading);
    // Cancels every touch still down (e.g. when the window loses focus).
    void cancelAllTouches();
    std::size_t getActiveTouchCount() const { return touches_.size(); }

  private:
    void addListener(EventListener* listener);
    using Ordered = std::shared_ptr<const std::vector<RefPtr<EventListener>>>;
    // Listeners of a type in delivery order, kept alive while they are called; worked out again only
    // when the listeners or the scene graph have changed.
    Ordered orderedListeners(Event::Type type);
    std::vector<RefPtr<EventListener>> workOutOrder(Event::Type type);
    void listenersChanged() { ordered_.clear(); }
    void collectSceneGraph(Node* node, const std::vector<Node*>& targets, std::vector<Node*>& out) const;
    bool isAccepting() const;
    bool isDeliverable(const EventListener* listener) const;
    void deliverTouch(TouchPhase phase, Touch* touch);
    void deliverToAll(Event::Type type, const std::function<void(EventListener*, Event*)>& call);
    void beginDispatch() { ++dispatchDepth_; }
    void endDispatch();
    void removeListenerAt(std::size_t index);
    // Erases the listeners marked removed; they are released after leaving the list.
    void eraseRemoved();

    struct KnownOrder {
        Ordered listeners;
        unsigned long graphChanges;
        const Node* scene;
    };
    std::vector<RefPtr<EventListener>> listeners_;
    std::map<Event::Type, KnownOrder> ordered_;
    std::map<int, RefPtr<Touch>> touches_;
    int dispatchDepth_ = 0;
    unsigned long nextOrder_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
