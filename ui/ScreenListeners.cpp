/*
 * Creates keyboard listeners, registers them with the director's dispatcher at a fixed priority,
 * and later takes a screen's listeners off again. The caller should keep the returned reference,
 * because removal needs the same listener pointer.
 */
#include "ui/ScreenListeners.h"

#include <utility>

engine::RefPtr<engine::EventListenerKeyboard> addKeyListener(KeyHandler pressed, KeyHandler released,
                                                             int priority) {
    engine::RefPtr<engine::EventListenerKeyboard> listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = std::move(pressed);
    listener->onKeyReleased = std::move(released);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener.get(),
                                                                                             priority);
    return listener;
}

engine::RefPtr<engine::EventListenerKeyboard> addKeyReleaseListener(
    const std::function<void(engine::KeyCode)>& released, int priority) {
    // The handler is copied into the lambda, so the caller's function object need not outlive this
    // call.
    return addKeyListener(
        nullptr, [released](engine::KeyCode key, engine::Event*) { released(key); }, priority);
}

void removeScreenListeners(std::initializer_list<engine::EventListener*> listeners) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (engine::EventListener* listener : listeners) {
        // Null entries are skipped, so a screen that never registered a listener can still pass
        // its empty reference.
        if (listener) dispatcher->removeEventListener(listener);
    }
}
