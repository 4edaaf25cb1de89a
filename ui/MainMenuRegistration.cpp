/*
 * Registers the main menu's factory as "menu", the name the back key handlers use.
 */
#include "app/SceneRegistry.h"
#include "ui/mainMenuLayer.h"

namespace {
const bool registered = app::registerScene("menu", [] { return mainMenuLayer::scene(); });
}
