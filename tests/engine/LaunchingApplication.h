#pragma once

#include "engine/Engine.h"

// An application whose first scene is empty, for runs of the engine's own frame loop.
class LaunchingApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
};
