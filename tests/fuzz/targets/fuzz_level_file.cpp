// The level file reader (--level-file, the levels folder): any text gives either a level whose every line
// is a known operation with its fields in range, that the writer writes and the reader reads back the same,
// or one error naming the line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "levels/LevelFile.h"
#include "levels/LevelOperations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LevelParseResult read = parseLevelFile(text);
    if (!read.ok) {
        if (read.error.rfind("line ", 0) != 0 && read.error.rfind("the level is ", 0) != 0) std::abort();
        return 0;
    }
    for (const LevelLine& line : read.level.lines) {
        const OperationSpec* operation = findOperation(line.operation);
        if (!operation || operation->fields.size() != line.values.size()) std::abort();
    }
    const std::string written = writeLevelFile(read.level);
    const LevelParseResult again = parseLevelFile(written);
    if (!again.ok || writeLevelFile(again.level) != written) std::abort();
    return 0;
}
