#pragma once

#include <string>

namespace solver {

// Plays the script through the game binary at 640 x 960, and moved up by 88 units at 640 x 1136, and
// tells whether both runs pass the level with every reward taken.
// A level file is played with --level-file when `levelFile` is set (its pass names level 0).
bool verifyWithBinary(int level, const std::string& levelFile, const std::string& scriptPath, long passFrame);

// Where the game binary is: SWINGBERRY_SOLVER_BINARY if set, else the one built beside the solver.
std::string gameBinary();

}  // namespace solver
