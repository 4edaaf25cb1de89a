/*
 * Registers "menu" at static initialisation, plain first, then the variant settling during its
 * fade.
 */
#include "app/SceneRegistry.h"
#include "ui/mainMenuLayer.h"

namespace {
const bool registered =
    app::registerScene("menu", [] { return mainMenuLayer::scene(); }) &&
    app::registerFadedScene("menu", [] { return mainMenuLayer::scene(Settling::DuringFade); });
}
