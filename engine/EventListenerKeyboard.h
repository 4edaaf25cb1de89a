/*
 * Defines the key codes and a listener with separate press and release callbacks, either of which
 * is enough to make it available.
 */
#pragma once

#include <functional>

#include "engine/EventListener.h"

namespace engine {

enum class KeyCode {
    KEY_NONE,
    KEY_BACK,
    // Shares the value 1 with KEY_BACK, so one switch cannot have a case for both.
    KEY_ESCAPE = KEY_BACK,
    KEY_MENU,
    KEY_ENTER,
    KEY_SPACE,
    KEY_LEFT_ARROW,
    KEY_RIGHT_ARROW,
    KEY_UP_ARROW,
    KEY_DOWN_ARROW,
    KEY_F11,
};

class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Event::Type::KEYBOARD) {}
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace engine
