/*
 * Splits text into trimmed pairs and remembers each key's line, giving up at the first malformed
 * line.
 */
#include "host/KeyValueFile.h"

#include <sstream>

namespace host {
std::string trimSpaces(const std::string& text) {
    const char* space = " \t\r";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    // For " a b\r" the first kept position is 1 and the last 3, so 3 - 1 + 1 = 3 characters
    // remain: "a b".
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

KeyValueFile parseKeyValueText(const std::string& text) {
    KeyValueFile file;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string content = trimSpaces(line);
        if (content.empty() || content[0] == '#') continue;
        // Only the first '=' splits: "a = b = c" gives "a" and "b = c".
        size_t equals = content.find('=');
        std::string key = equals == std::string::npos ? "" : trimSpaces(content.substr(0, equals));
        if (key.empty()) {
            file.badLine = number;
            // Pairs already read are dropped too, so a caller never gets half a file.
            file.values.clear();
            file.lines.clear();
            return file;
        }
        file.values[key] = trimSpaces(content.substr(equals + 1));
        file.lines[key] = number;
    }
    return file;
}

}  // namespace host
