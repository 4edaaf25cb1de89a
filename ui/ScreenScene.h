#pragma once

#include "engine/Scene.h"

// A new scene holding a new layer of the screen, made by its create(args...); the scene stays empty when
// the layer cannot be built.
template <class Screen, class... Args>
engine::Scene* sceneWithScreen(Args... args) {
    engine::Scene* scene = engine::Scene::create();
    if (Screen* layer = Screen::create(args...)) scene->addChild(layer);
    return scene;
}
