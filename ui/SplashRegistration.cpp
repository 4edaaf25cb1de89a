/*
 * Registers the splash scene's factory under "splash" during static initialisation.
 */
#include "app/SceneRegistry.h"
#include "ui/splashLayer.h"

namespace {
const bool registered = app::registerScene("splash", [] { return splashLayer::scene(); });
}
