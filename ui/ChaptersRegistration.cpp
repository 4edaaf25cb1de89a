/*
 * Registers the level selection's factory as "chapters", the name PassLevelLayer fades to.
 */
#include "app/SceneRegistry.h"
#include "ui/levelLayer.h"

namespace {
const bool registered = app::registerScene("chapters", [] { return levelLayer::scene(); });
}
