/*
 * Registers the about screen's factory as "about" during static initialisation, before any lookup
 * from main().
 */
#include "app/SceneRegistry.h"
#include "ui/AboutLayer.h"

namespace {
const bool registered = app::registerScene("about", [] { return AboutLayer::scene(); });
}
