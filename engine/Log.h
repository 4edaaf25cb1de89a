#pragma once

namespace engine {

// One printf-style line on stderr; a newline is added.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
