#pragma once

#include "levels/LevelFile.h"

// Built-in level `level` (1..48) as a level file, read from the calls its script makes in a window of
// the running height; an empty level for any other number.
LevelFile exportBuiltInLevel(int level);
