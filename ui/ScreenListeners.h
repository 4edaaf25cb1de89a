#pragma once

#include <functional>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"

// A screen's listeners, registered with the screens' fixed priorities (after the menus on the screen). The
// screen keeps the registrations, which take the listeners off the dispatcher when the screen goes.

using KeyHandler = std::function<void(engine::KeyCode, engine::Event*)>;

// A screen's own touch listener: one touch at a time, swallowing, calling the screen's onTouchBegan,
// onTouchMoved and onTouchEnded.
template <class Screen>
engine::ListenerRegistration<engine::EventListenerTouchOneByOne> addScreenTouchListener(Screen* screen,
                                                                                        int priority) {
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [screen](engine::Touch* touch, engine::Event* event) {
        return screen->onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [screen](engine::Touch* touch, engine::Event* event) {
        screen->onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [screen](engine::Touch* touch, engine::Event* event) {
        screen->onTouchEnded(touch, event);
    };
    return engine::Director::getInstance()->getEventDispatcher()->listenWithFixedPriority(listener, priority);
}

// A keyboard listener calling `pressed` and `released` (either may be empty).
engine::ListenerRegistration<engine::EventListenerKeyboard> addKeyListener(KeyHandler pressed,
                                                                           KeyHandler released, int priority);

// A screen's own keyboard listener, calling the screen's keyPressed and keyReleased.
template <class Screen>
engine::ListenerRegistration<engine::EventListenerKeyboard> addScreenKeyListener(Screen* screen,
                                                                                 int priority) {
    return addKeyListener(
        [screen](engine::KeyCode key, engine::Event* event) { screen->keyPressed(key, event); },
        [screen](engine::KeyCode key, engine::Event* event) { screen->keyReleased(key, event); }, priority);
}

// A keyboard listener that hears key releases only.
engine::ListenerRegistration<engine::EventListenerKeyboard> addKeyReleaseListener(
    const std::function<void(engine::KeyCode)>& released, int priority);
