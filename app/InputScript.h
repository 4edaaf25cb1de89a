#pragma once

#include <string>
#include <vector>

namespace app {

// Longer scripts are refused: hours of play at every frame fit well below it.
constexpr size_t MAX_SCRIPT_BYTES = 64 << 20;

// One line of an input script: what the player does at a frame (frames count from 0).
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, BackDown, BackUp, Accel };
    long frame = 0;
    Kind kind = Kind::TouchDown;
    int touchId = 0;
    // A touch location in design units (origin bottom-left), or an accelerometer reading in g.
    float x = 0;
    float y = 0;
};

struct InputScriptResult {
    bool ok = false;
    std::vector<InputEvent> events;  // in frame order; one frame keeps the order of its lines
    std::string error;               // "FILE:LINE: what is wrong"
};

InputScriptResult parseInputScript(const std::string& text, const std::string& fileName);

// The comment a found solution ends with: "# passes at frame N".
const std::string PASS_MARK = "# passes at frame ";
// The N of the script's PASS_MARK line, or -1 when it has none.
long declaredPassFrame(const std::string& text);
InputScriptResult loadInputScript(const std::string& path);

}  // namespace app
