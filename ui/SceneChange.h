#pragma once

#include <string>

namespace engine {
class Scene;
}

// Every screen change fades for half a second.
constexpr float SCENE_FADE_SECONDS = 0.5f;

// Replaces the running scene with `next` through a fade; false (and a log line) when there is no scene.
bool fadeToScene(engine::Scene* next, float seconds = SCENE_FADE_SECONDS);

// The same with a new scene of the screen registered as `name` ("menu", "level", ...), so that a screen
// need not know the header of the one it leads to.
bool fadeToRegisteredScene(const std::string& name, float seconds = SCENE_FADE_SECONDS);
