#pragma once

#include "engine/Scene.h"

// A new scene holding a new layer of the screen; the scene stays empty when the layer cannot be built.
template <class Screen>
engine::Scene* sceneWithScreen() {
    engine::Scene* scene = engine::Scene::create();
    if (Screen* layer = Screen::create()) scene->addChild(layer);
    return scene;
}
