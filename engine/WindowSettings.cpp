/*
 * Turns the window's size and state into a line of text and back, and fits a frame to a shape.
 * Loading fills its result only after the line has passed every check, so a caller gets either all
 * three values or the defaults.
 */
#include "engine/WindowSettings.h"

#include <algorithm>
#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr int LARGEST_SIDE = 16384;
}  // namespace

WindowSettings WindowSettings::load(const std::string& path) {
    WindowSettings settings;
    std::string text;
    if (!FileUtils::getInstance()->getContents(path, &text)) return settings;
    std::istringstream in(text);
    int width = 0, height = 0;
    char by = 0;
    std::string state, rest;
    in >> width >> by >> height >> state;
    bool known = state == "fullscreen" || state == "windowed";
    // Reading `rest` has to fail: another word after the state rejects the line, while the newline
    // that save writes is skipped as white space.
    if (!in || by != 'x' || !known || (in >> rest) || width < 1 || height < 1 || width > LARGEST_SIDE ||
        height > LARGEST_SIDE) {
        logWarning("window settings in %s are not of the form 540x810 windowed: not used", path.c_str());
        return settings;
    }
    settings.width = width;
    settings.height = height;
    settings.fullscreen = state == "fullscreen";
    return settings;
}

bool WindowSettings::save(const std::string& path) const {
    std::string line =
        std::to_string(width) + "x" + std::to_string(height) + (fullscreen ? " fullscreen\n" : " windowed\n");
    if (writeFileAtomically(path, line) == WriteResult::Written) return true;
    logWarning("can not write the window settings to %s", path.c_str());
    return false;
}

// For 1920 x 1080 and a 2 x 3 shape, the height allows a width of 720, which gives 1080 high.
void fitShape(int width, int height, int shapeWidth, int shapeHeight, int* frameWidth, int* frameHeight) {
    *frameWidth = std::max(std::min(width, height * shapeWidth / shapeHeight), 1);
    *frameHeight = std::max(*frameWidth * shapeHeight / shapeWidth, 1);
}

}  // namespace engine
