#pragma once

#include <string>
#include <vector>

// The operations a level file may use and the fields each takes, shared by its reader and writer.

enum class FieldType {
    Fraction,      // a position in the level frame, 0..1
    Number,        // a length or time within [min, max]
    Whole,         // a whole number within [min, max] (or one of `allowed` when given)
    Choice,        // one of two words: the first is 1, the second 0
    RopePointRef,  // the number of an earlier line that placed a rope point
    HeroRef,       // the number of an earlier line that placed a hero
};

struct FieldSpec {
    const char* name;     // as messages name it
    const char* keyword;  // the word written before the value, or null
    FieldType type;
    float min = 0;
    float max = 0;
    std::vector<int> allowed;
    const char* choices[2] = {nullptr, nullptr};
};

// What a line adds to the level, for references and limits.
enum class Makes { Nothing, Item, RopePoint, Hero, Destination };

struct OperationSpec {
    const char* name;
    std::vector<FieldSpec> fields;
    Makes makes;
};

const OperationSpec* findOperation(const std::string& name);
// The fields as a line writes them ("x y rail R kind K").
std::string fieldsSynopsis(const OperationSpec& operation);

namespace levelLimits {
constexpr size_t FILE_BYTES = 16384;
constexpr size_t LINE_CHARS = 256;
constexpr int ITEMS = 128;
constexpr int HEROES = 16;
constexpr int DESTINATIONS = 1;
}  // namespace levelLimits
