#pragma once

#include <functional>
#include <string>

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

// Writes the running puzzle scene's state as one JSON object into `path`; false when it cannot.
// The puzzle scene registers it the same way.
using StateWriter = std::function<bool(const std::string& path)>;
bool registerStateWriter(StateWriter writer);
const StateWriter& stateWriter();

}  // namespace app
