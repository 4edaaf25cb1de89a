/*
 * Switches screens by wrapping the next scene in a fade transition and handing that to the
 * director; a registered name is first turned into a scene by its factory.
 */
#include "ui/SceneChange.h"

#include "app/SceneRegistry.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TransitionFade.h"

bool fadeToScene(engine::Scene* next, float seconds) {
    if (!next) return false;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(seconds, next));
    return true;
}

// An unknown name and a factory that returns null end alike: a log line, false, and the running
// scene stays.
bool fadeToRegisteredScene(const std::string& name, float seconds) {
    app::SceneFactory factory = app::findFadedScene(name);
    engine::Scene* next = factory ? factory() : nullptr;
    if (!next) {
        engine::logError("no %s screen to go to", name.c_str());
        return false;
    }
    return fadeToScene(next, seconds);
}
