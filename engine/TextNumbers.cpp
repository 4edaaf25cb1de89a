/*
 * Both parsers let the C library convert, then accept the number only if reading stopped at a
 * terminating zero with no range error; `*value` stays untouched on failure.
 */
#include "engine/TextNumbers.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

bool parseInteger(const std::string& text, long min, long max, long* value) {
    // strtol alone would skip leading spaces and take a plus sign.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return false;
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(text.c_str(), &end, 10);
    // A lone "-" converts nothing, leaving `end` on it.
    if (errno != 0 || *end != '\0' || parsed < min || parsed > max) return false;
    *value = parsed;
    return true;
}

bool parseFloat(const std::string& text, float* value) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    errno = 0;
    float parsed = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan".
    if (errno != 0 || *end != '\0' || !std::isfinite(parsed)) return false;
    *value = parsed;
    return true;
}

}  // namespace engine
