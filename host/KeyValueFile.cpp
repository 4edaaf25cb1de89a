/*
 * Splits text into trimmed pairs in one pass, recording malformed lines and reading on, so each
 * caller decides whether they are fatal.
 */
#include "host/KeyValueFile.h"

namespace host {
std::string trimSpaces(const std::string& text) {
    const char* space = " \t\r";
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

KeyValueFile parseKeyValueText(const std::string& text) {
    KeyValueFile file;
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    // Without this the mark would become part of the first key.
    size_t start = text.compare(0, byteOrderMark.size(), byteOrderMark) == 0 ? byteOrderMark.size() : 0;
    for (int number = 1; start < text.size(); ++number) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string content = trimSpaces(text.substr(start, end - start));
        // CR LF counts as one break, which keeps line numbers right. At the end of the text, start
        // lands past it and the loop stops.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (content.empty() || content[0] == '#') continue;
        size_t equals = content.find('=');
        std::string key = equals == std::string::npos ? "" : trimSpaces(content.substr(0, equals));
        if (key.empty()) {
            if (file.badLine == 0) file.badLine = number;
            file.badLines.push_back(number);
            continue;
        }
        // Only the first '=' splits: "a=b=c" gives "b=c" for a. A repeated key overwrites value
        // and line together.
        file.values[key] = trimSpaces(content.substr(equals + 1));
        file.lines[key] = number;
    }
    return file;
}

}  // namespace host
