#pragma once

#include <string>

namespace engine {

// The desktop window's size and fullscreen state, kept between runs as one line ("540x810 windowed").
struct WindowSettings {
    int width = 0;  // 0: nothing kept
    int height = 0;
    bool fullscreen = false;

    bool kept() const { return width > 0 && height > 0; }
    // The settings in `path`; nothing kept when the file is missing or not of that form.
    static WindowSettings load(const std::string& path);
    bool save(const std::string& path) const;
};

// The largest frame of the shape `shapeWidth` x `shapeHeight` that fits in `width` x `height` pixels.
void fitShape(int width, int height, int shapeWidth, int shapeHeight, int* frameWidth, int* frameHeight);

}  // namespace engine
