/*
 * Turns a level into its text and makes the checksum of such a text. The writer looks up the field
 * list of each line's operation and spells every value by its field's type, so the same level
 * gives the same text, which proofs and share codes build on.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "levels/LevelFile.h"
#include "levels/LevelOperations.h"

namespace {

// The shortest text that reads back as the same float (by hand: the browser build's C++ library has no
// std::to_chars for floats).
std::string exactText(float value) {
    char text[32];
    // 0.1f stops at one digit, "0.1"; nine digits, the fallback, are enough for any float.
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value) return text;
    }
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

std::string valueText(const FieldSpec& field, float value) {
    switch (field.type) {
        case FieldType::Fraction:
        case FieldType::Number:
            return exactText(value);
        case FieldType::Choice:
            // The first word stands for 1, so a non-zero value picks index 0.
            return field.choices[value != 0.0f ? 0 : 1];
        default:
            return std::to_string(int(value));
    }
}

}  // namespace

std::string writeLevelFile(const LevelFile& level) {
    std::string text = "swingberry-level 1\n";
    for (const LevelLine& line : level.lines) {
        const OperationSpec* operation = findOperation(line.operation);
        // Skipping such a line keeps values[i] paired with fields[i].
        if (!operation || operation->fields.size() != line.values.size()) continue;
        text += line.operation;
        for (size_t i = 0; i < line.values.size(); ++i) {
            const FieldSpec& field = operation->fields[i];
            if (field.keyword) text += std::string(" ") + field.keyword;
            text += " " + valueText(field, line.values[i]);
        }
        text += '\n';
    }
    return text;
}

std::string levelChecksum(const std::string& text) {
    // 64-bit FNV-1a: xor first, then a multiplication that wraps.
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : text) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    char hex[17];
    // Leading zeros are kept: isProven() counts on 16 digits.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}
