#pragma once

#include <string>

#include "levels/LevelFile.h"

// A level as a short text to pass on: "SBL1:" + base64 of the zlib-packed name and level text + ":" +
// the checksum of that base64 text (8 hex digits), so that a mistyped or cut code is told at once.
std::string shareCodeFor(const std::string& name, const LevelFile& level);

struct SharedLevel {
    bool ok = false;
    std::string name;
    LevelFile level;
    // What is wrong with the code (or, for a level that does not read, its line and field).
    std::string error;
};

SharedLevel readShareCode(const std::string& code);
