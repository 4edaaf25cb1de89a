/*
 * Registers this result screen's factory as "complete" during static initialisation.
 */
#include "app/SceneRegistry.h"
#include "ui/PassLevelLayer.h"

namespace {
const bool registered = app::registerScene("complete", [] { return PassLevelLayer::scene(); });
}
