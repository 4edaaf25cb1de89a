/*
 * Keeps scene factories by name and one slot for the state writer; start-up registrations fill
 * them and later lookups read them.
 */
#include "app/SceneRegistry.h"

#include <map>

namespace app {

namespace {

// Built on first use: registrations run during static initialisation.
std::map<std::string, SceneFactory>& factories() {
    static std::map<std::string, SceneFactory> table;
    return table;
}

// Empty until something registers, so a caller must test the function before calling it.
StateWriter& writer() {
    static StateWriter registered;
    return registered;
}

}  // namespace

// Returns true just to give a static initialiser a value. A repeated name replaces the earlier
// factory.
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

}  // namespace app
