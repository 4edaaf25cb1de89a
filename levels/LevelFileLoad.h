#pragma once

#include <string>

#include "levels/LevelFile.h"

class mainSceneLayer;

// The level file at `path`, read and checked; the error names the file.
LevelParseResult readLevelFile(const std::string& path);

// A level layer that builds the level file at `path`, not yet built; null (and a log line) when the file
// cannot be used.
mainSceneLayer* createLevelLayerFromFile(const std::string& path);
