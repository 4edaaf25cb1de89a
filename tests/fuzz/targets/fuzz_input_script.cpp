// The input script reader (--script): any text gives either events a run can use or one error naming the
// file and line.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    app::InputScriptResult result = app::parseInputScript(text, "fuzz.txt");
    if (!result.ok) {
        if (result.error.rfind("fuzz.txt:", 0) != 0) std::abort();
        return 0;
    }
    long previous = 0;
    for (const app::InputEvent& event : result.events) {
        if (event.frame < previous || !std::isfinite(event.x) || !std::isfinite(event.y)) std::abort();
        previous = event.frame;
    }
    return 0;
}
