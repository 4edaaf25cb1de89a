/*
 * Wraps the few system services the engine needs: opening a link, the clipboard, sharing and the
 * program's directory. Browser builds go through functions of the page's JavaScript, other builds
 * through SDL. Text that arrives as a C buffer is copied into a std::string and the buffer freed
 * before returning.
 */
#include "engine/Platform.h"

#include <SDL.h>

#include <cstdlib>

#ifdef __EMSCRIPTEN__
// web/library_swingberry.js: the Web Share API, else the asynchronous clipboard.
extern "C" int swingberry_share(const char* text);
// The browser's clipboard is written and read asynchronously; the page keeps the text it last could read.
extern "C" int swingberry_copy(const char* text);
extern "C" char* swingberry_clipboard();
#endif

namespace engine {

bool openURL(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

#ifdef __EMSCRIPTEN__
bool setClipboardText(const std::string& text) {
    return swingberry_copy(text.c_str()) != 0;
}

std::string clipboardText() {
    char* text = swingberry_clipboard();
    if (!text) return "";
    std::string copied = text;
    std::free(text);
    return copied;
}
#else
bool setClipboardText(const std::string& text) {
    // SDL's clipboard belongs to its video subsystem, so it is not touched before that is up.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string clipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return "";
    char* text = SDL_GetClipboardText();
    if (!text) return "";
    std::string copied = text;
    // Memory handed out by SDL goes back through SDL_free, not std::free.
    SDL_free(text);
    return copied;
}
#endif

std::string executableDirectory() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
    // SDL ends the path with a separator: "/opt/game/" becomes "/opt/game", while a bare "/" is
    // kept.
    std::string dir = base;
    SDL_free(base);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool shareText(const std::string& text) {
#ifdef __EMSCRIPTEN__
    return swingberry_share(text.c_str()) != 0;
#else
    return setClipboardText(text);
#endif
}

}  // namespace engine
