/*
 * Registers "shop" as a plain scene and, if that succeeds, as a faded one.
 */
#include "app/SceneRegistry.h"
#include "ui/shopLayer.h"

namespace {
const bool registered =
    app::registerScene("shop", [] { return shopLayer::scene(); }) &&
    app::registerFadedScene("shop", [] { return shopLayer::scene(Settling::DuringFade); });
}
