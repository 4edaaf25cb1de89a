#pragma once

#include <SDL.h>

#include <memory>
#include <string>

// Frames the director draws, read back as pixels, and images the tests write themselves.

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
// RGBA32 frame pixels, origin top-left.
using Pixels = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Draws the running scene into the PNG at `path` and reads it back; null when either fails.
Pixels captureFrame(const std::string& path);
// The pixel at (x, y); transparent black outside the frame.
SDL_Color pixelAt(const SDL_Surface* frame, int x, int y);
// The pixel under a design-unit point of the window (origin bottom-left).
SDL_Color designPixel(const SDL_Surface* frame, float x, float y);
// A width x height PNG: left half `left`, right half `right`; false when it cannot be written.
bool writePng(const std::string& path, int width, int height, SDL_Color left, SDL_Color right);
