#pragma once

#include <map>
#include <string>
#include <vector>

namespace host {

// A small "key = value" text: one pair a line, spaces around key and value ignored, blank lines and lines
// starting with '#' skipped. A value may itself hold '=' and '#'. Lines end in LF, CR LF or CR alone; a
// UTF-8 byte-order mark at the start is skipped.
struct KeyValueFile {
    std::map<std::string, std::string> values;
    // The line each key was (last) given on.
    std::map<std::string, int> lines;
    // 0 when every line was read; else the number of the first malformed line (a line without '=' or
    // with an empty key). The pairs of the other lines are kept.
    int badLine = 0;
    // Every malformed line, in order.
    std::vector<int> badLines;
};

KeyValueFile parseKeyValueText(const std::string& text);
// `text` without leading and trailing spaces, tabs and carriage returns.
std::string trimSpaces(const std::string& text);

}  // namespace host
