#pragma once

#include <string>

// The source tree's Resources/, found as a developer build of the game finds it (beside the test binary).
const std::string& gameResources();
