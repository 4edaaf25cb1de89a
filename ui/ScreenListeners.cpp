/*
 * Builds keyboard listeners from handler functions and registers them with the dispatcher at a
 * fixed priority; the release-only form goes through the general one.
 */
#include "ui/ScreenListeners.h"

#include <utility>

engine::ListenerRegistration<engine::EventListenerKeyboard> addKeyListener(KeyHandler pressed,
                                                                           KeyHandler released,
                                                                           int priority) {
    engine::EventListenerKeyboard* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = std::move(pressed);
    listener->onKeyReleased = std::move(released);
    return engine::Director::getInstance()->getEventDispatcher()->listenWithFixedPriority(listener, priority);
}

// The lambda copies `released`, because the listener goes on calling it after this function's
// reference parameter is gone. The null `pressed` becomes an empty handler.
engine::ListenerRegistration<engine::EventListenerKeyboard> addKeyReleaseListener(
    const std::function<void(engine::KeyCode)>& released, int priority) {
    return addKeyListener(
        nullptr, [released](engine::KeyCode key, engine::Event*) { released(key); }, priority);
}
