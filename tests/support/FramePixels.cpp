/*
 * Turns what the director draws into readable pixels and writes small two-colour test images. A
 * capture goes through a PNG on disk and comes back converted to RGBA32, the layout the pixel
 * lookup relies on.
 */
#include "support/FramePixels.h"

#include <SDL_image.h>

#include "engine/Director.h"
#include "engine/GLView.h"

Pixels captureFrame(const std::string& path) {
    if (!engine::Director::getInstance()->captureFrame(path)) return nullptr;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    // Conversion makes a new surface, so the loaded one is freed separately; if it fails, the
    // result is null.
    Pixels pixels(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    return pixels;
}

SDL_Color pixelAt(const SDL_Surface* frame, int x, int y) {
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return SDL_Color{0, 0, 0, 0};
    // Rows lie `pitch` bytes apart, which can exceed w * 4.
    const Uint8* p = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch + x * 4;
    return SDL_Color{p[0], p[1], p[2], p[3]};
}

SDL_Color designPixel(const SDL_Surface* frame, float x, float y) {
    engine::AffineTransform toPixels = engine::Director::getInstance()->getOpenGLView()->getDesignToPixels();
    engine::Vec2 p = toPixels.apply(engine::Vec2(x, y));
    return pixelAt(frame, static_cast<int>(p.x), static_cast<int>(p.y));
}

bool writePng(const std::string& path, int width, int height, SDL_Color left, SDL_Color right) {
    Pixels image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!image) return false;
    // The right half takes the odd column: width 5 splits into 2 and 3.
    SDL_Rect leftHalf{0, 0, width / 2, height}, rightHalf{width / 2, 0, width - width / 2, height};
    SDL_FillRect(image.get(), &leftHalf, SDL_MapRGBA(image->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(image.get(), &rightHalf, SDL_MapRGBA(image->format, right.r, right.g, right.b, right.a));
    return IMG_SavePNG(image.get(), path.c_str()) == 0;
}
