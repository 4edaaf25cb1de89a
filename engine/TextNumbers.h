#pragma once

#include <string>

namespace engine {

// Whole-text number parsing for command-line values and script lines: no sign tricks, no trailing rubbish.
bool parseInteger(const std::string& text, long min, long max, long* value);
// A finite decimal number.
bool parseFloat(const std::string& text, float* value);

}  // namespace engine
