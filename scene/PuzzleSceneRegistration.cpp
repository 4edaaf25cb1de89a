/*
 * Static initialisation registers the level scene, its faded form and the state writer, stopping
 * at the first that returns false.
 */
#include "app/SceneRegistry.h"
#include "scene/StateWriter.h"
#include "scene/mainSceneLayer.h"

namespace {
const bool registered =
    app::registerScene("level", [] { return mainSceneLayer::scene2(); }) &&
    app::registerFadedScene("level",
                            [] { return mainSceneLayer::scene2(mainSceneLayer::Settling::DuringFade); }) &&
    app::registerStateWriter(writeRunningSceneState);
}
