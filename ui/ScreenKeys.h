#pragma once

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"

// Sends the keys to the screen's keyPressed and keyReleased through a listener of the screens' fixed
// priority; the screen keeps the listener and removes it when it goes.
template <class Screen>
engine::EventListener* listenToKeys(Screen* screen, int priority) {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [screen](engine::KeyCode key, engine::Event* event) {
        screen->keyPressed(key, event);
    };
    keys->onKeyReleased = [screen](engine::KeyCode key, engine::Event* event) {
        screen->keyReleased(key, event);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, priority);
    return keys;
}

inline void stopListening(engine::EventListener* listener) {
    if (listener) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}
