#include "engine/Platform.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
// web/library_swingberry.js: the Web Share API, else the asynchronous clipboard.
extern "C" int swingberry_share(const char* text);
#endif

namespace engine {

bool openURL(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

bool setClipboardText(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string clipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return "";
    char* text = SDL_GetClipboardText();
    if (!text) return "";
    std::string copied = text;
    SDL_free(text);
    return copied;
}

std::string executableDirectory() {
    char* base = SDL_GetBasePath();
    if (!base) return "";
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
