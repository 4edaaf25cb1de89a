#pragma once

#include <utility>

#include "engine/EventListener.h"

namespace engine {

class EventDispatcher;

namespace detail {
void removeRegisteredListener(EventDispatcher* dispatcher, EventListener* listener);
}

// A listener's place in the dispatcher, held by the object the listener calls back: the listener comes
// off when the registration goes (with its owner) or is reset, so no destructor has to remember it.
template <class T = EventListener>
class ListenerRegistration {
  public:
    ListenerRegistration() = default;
    ListenerRegistration(EventDispatcher* dispatcher, T* listener)
        : dispatcher_(dispatcher), listener_(listener) {}
    ListenerRegistration(ListenerRegistration&& other) noexcept
        : dispatcher_(other.dispatcher_), listener_(std::move(other.listener_)) {}
    ListenerRegistration& operator=(ListenerRegistration&& other) noexcept {
        if (this != &other) {
            reset();
            dispatcher_ = other.dispatcher_;
            listener_ = std::move(other.listener_);
        }
        return *this;
    }
    ListenerRegistration(const ListenerRegistration&) = delete;
    ListenerRegistration& operator=(const ListenerRegistration&) = delete;
    ~ListenerRegistration() { reset(); }

    // Takes the listener off now.
    void reset() {
        if (!listener_) return;
        RefPtr<T> listener = std::move(listener_);
        detail::removeRegisteredListener(dispatcher_, listener.get());
    }

    T* get() const { return listener_.get(); }
    T* operator->() const { return listener_.get(); }
    explicit operator bool() const { return bool(listener_); }

  private:
    EventDispatcher* dispatcher_ = nullptr;
    RefPtr<T> listener_;
};

}  // namespace engine
