/*
 * Registers the scenes of the editor and the level list under their names during static
 * initialisation.
 */
#include "app/SceneRegistry.h"
#include "ui/editor/levelEditorLayer.h"
#include "ui/editor/yourLevelsLayer.h"

namespace {
const bool registered = app::registerScene("editor", [] { return levelEditorLayer::scene(); }) &&
                        app::registerScene("levels", [] { return yourLevelsLayer::scene(); });
}
