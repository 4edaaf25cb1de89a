#include "ui/ScreenListeners.h"

engine::RefPtr<engine::EventListenerKeyboard> addKeyReleaseListener(
    const std::function<void(engine::KeyCode)>& released, int priority) {
    engine::RefPtr<engine::EventListenerKeyboard> listener = engine::EventListenerKeyboard::create();
    listener->onKeyReleased = [released](engine::KeyCode key, engine::Event*) { released(key); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener.get(),
                                                                                             priority);
    return listener;
}

void removeScreenListeners(std::initializer_list<engine::EventListener*> listeners) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (engine::EventListener* listener : listeners) {
        if (listener) dispatcher->removeEventListener(listener);
    }
}
