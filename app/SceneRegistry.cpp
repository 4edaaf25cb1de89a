#include "app/SceneRegistry.h"

#include <map>

namespace app {

namespace {

// Built on first use: registrations run during static initialisation.
std::map<std::string, SceneFactory>& factories() {
    static std::map<std::string, SceneFactory> table;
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
    factories()[name] = std::move(factory);
    return true;
}

SceneFactory findScene(const std::string& name) {
    auto found = factories().find(name);
    return found == factories().end() ? SceneFactory() : found->second;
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
