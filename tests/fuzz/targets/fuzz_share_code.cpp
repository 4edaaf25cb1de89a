// The share code reader (--import-level, IMPORT): any text gives either a named level that the writer
// packs into a code reading back the same, or one error saying what is wrong with the code.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "levels/LevelShareCode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const SharedLevel shared = readShareCode(text);
    if (!shared.ok) {
        if (shared.error.rfind("the code ", 0) != 0) std::abort();
        return 0;
    }
    const SharedLevel again = readShareCode(shareCodeFor(shared.name, shared.level));
    if (!again.ok || again.name != shared.name || writeLevelFile(again.level) != writeLevelFile(shared.level)) {
        std::abort();
    }
    return 0;
}
