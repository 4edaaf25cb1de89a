#pragma once

#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

// What the installed game and the Debian package are checked with.
namespace installed {

// The checkout and the build tree, which no installed file may name.
std::string sourceDir();
std::string buildDir();

struct Shell {
    int status = -1;
    std::string output;  // standard output and error together
};
Shell shell(const std::string& command);
// Where `program` is on the PATH, "" when it is not.
std::string which(const std::string& program);

// The installed files under `root` whose bytes contain `text`.
std::vector<std::string> filesContaining(const std::string& root, const std::string& text);

// Expects no file under `root` to name the checkout or the build tree. Sanitizer builds keep their sources'
// paths for their reports and are never shipped, so only other builds are held to it.
void expectNoCheckoutPath(const std::string& root);

// Runs the game at `game` with the source tree's Resources/ hidden behind an empty directory when the
// system lets a test mount one (root, or user namespaces), and without $SWINGBERRY_RESOURCES.
GameRun runHidingSourceResources(const TempDir& dir, const std::string& game,
                                 const std::vector<std::string>& args);

// Plays level 1's solution headless with the game at `game`; true when its trace holds level 1's pass.
// `why` receives the run's standard error otherwise.
bool passesLevelOne(const TempDir& dir, const std::string& game, std::string* why);

}  // namespace installed
