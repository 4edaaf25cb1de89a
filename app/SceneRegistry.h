#pragma once

#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class Scene;
}

namespace app {

// The scenes the game can start on, by the names of --screen ("splash", "menu", "chapters", "shop",
// "about", "complete") and "level" for the puzzle scene of GameManager::currentLevel. A screen registers
// itself from a static initialiser in a file of its own named <Something>Registration.cpp, which the
// executable compiles in directly (cmake/app.cmake):
//     const bool registered = app::registerScene("menu", [] { return mainMenuLayer::scene(); });
using SceneFactory = std::function<engine::Scene*()>;
bool registerScene(const std::string& name, SceneFactory factory);
// The factory of `name`, or an empty function.
SceneFactory findScene(const std::string& name);
// A second factory of `name` for when a fade leads into the scene, which may leave work for the fade's
// frames (the puzzle scene settles its world then); registerScene() of the same name drops it.
bool registerFadedScene(const std::string& name, SceneFactory factory);
// That factory, else the plain one.
SceneFactory findFadedScene(const std::string& name);

// Writes the running puzzle scene's state as one JSON object into `path`; false when it cannot.
// The puzzle scene registers it the same way.
using StateWriter = std::function<bool(const std::string& path)>;
bool registerStateWriter(StateWriter writer);
const StateWriter& stateWriter();

// Work an option asks for besides a scene ("export-level", "check-level-file"), registered the same way
// by the part of the game that does it: the exit status, with what went wrong written to stderr.
using Command = std::function<int(const CommandLineOptions& options)>;
bool registerCommand(const std::string& name, Command command);
// The command `name`, or an empty function.
Command findCommand(const std::string& name);

}  // namespace app
