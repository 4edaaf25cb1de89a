/*
 * Keeps the game's scene factories and commands in tables by name, plus one state writer, for
 * registrations to fill and finders to read. Each store is a static local to its accessor, so a
 * registration made from another file's static initialiser finds it built, whatever the
 * initialisation order. Looking up an unknown name adds nothing and gives an empty function, which
 * must be tested before it is called.
 */
#include "app/SceneRegistry.h"

#include <map>

namespace app {

namespace {

struct Factories {
    SceneFactory plain;
    SceneFactory faded;
};

// Built on first use: registrations run during static initialisation.
std::map<std::string, Factories>& factories() {
    static std::map<std::string, Factories> table;
    return table;
}

std::map<std::string, Command>& commands() {
    static std::map<std::string, Command> table;
    return table;
}

StateWriter& writer() {
    static StateWriter registered;
    return registered;
}

}  // namespace

bool registerScene(const std::string& name, SceneFactory factory) {
    // Replaces the whole entry, so the plain factory has to be registered before the faded one.
    factories()[name] = {std::move(factory), SceneFactory()};
    return true;
}

SceneFactory findScene(const std::string& name) {
    auto found = factories().find(name);
    return found == factories().end() ? SceneFactory() : found->second.plain;
}

bool registerFadedScene(const std::string& name, SceneFactory factory) {
    // With no plain factory yet this creates the entry with an empty one, which findScene() then
    // returns.
    factories()[name].faded = std::move(factory);
    return true;
}

SceneFactory findFadedScene(const std::string& name) {
    auto found = factories().find(name);
    if (found == factories().end()) return SceneFactory();
    return found->second.faded ? found->second.faded : found->second.plain;
}

bool registerStateWriter(StateWriter stateWriter) {
    writer() = std::move(stateWriter);
    return true;
}

const StateWriter& stateWriter() {
    return writer();
}

bool registerCommand(const std::string& name, Command command) {
    commands()[name] = std::move(command);
    return true;
}

Command findCommand(const std::string& name) {
    auto found = commands().find(name);
    return found == commands().end() ? Command() : found->second;
}

}  // namespace app
