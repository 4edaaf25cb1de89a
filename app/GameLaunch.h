#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs the game as the options ask; the process exit status (2 for input that cannot be used).
int launchGame(const CommandLineOptions& options);

// The name of the registered scene the options start on.
std::string firstSceneName(const CommandLineOptions& options);

}  // namespace app
