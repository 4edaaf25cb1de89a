#pragma once

#include <string>
#include <vector>

#include "levels/LevelFile.h"

// The player's own levels: "levels/NAME.level" in the writable directory, each with, once the solver
// has found a way through it, "levels/NAME.solution" (an input script whose first line
// "# proves CHECKSUM" names the level text it was found for).
namespace levelLibrary {

constexpr size_t LONGEST_NAME = 32;
// The names the library lists at most.
constexpr size_t MOST_LEVELS = 200;

// 1 to 32 letters, digits, '_' or '-'.
bool isValidName(const std::string& name);
std::string directory();
std::string levelPath(const std::string& name);
std::string solutionPath(const std::string& name);
// The names of the levels in the folder, in the order a player counts them (level2 before level10).
std::vector<std::string> names();

// Writes the level atomically; false when it cannot.
bool save(const std::string& name, const LevelFile& level);
// Writes the solution found for the level as it is now.
bool saveSolution(const std::string& name, const LevelFile& level, const std::string& script);
// Gives the level NAME (saved or not yet) the name `to`, its solution with it; false with `error` set
// when `to` is no name or another level's.
bool rename(const std::string& from, const std::string& to, std::string* error);
// A solution exists and was found for exactly this level.
bool isProven(const std::string& name);

// The share code of a proven level; "" with `error` set otherwise.
std::string shareCode(const std::string& name, std::string* error);
// Reads a share code into the folder under its name (or NAME-2, NAME-3, ... when another level has the
// name); the name used, or "" with `error` set.
std::string import(const std::string& code, std::string* error);

}  // namespace levelLibrary
