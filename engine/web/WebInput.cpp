// What the page (web/page.js) hands the game: device motion as the accelerometer events a phone's SDL
// sends, the browser's back button as the back key, and what a phone's keyboard typed as text input.
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Held in the hand a phone reads at most about 1 g along an axis; shakes beyond it are cut off.
float clampToGravity(double value) {
    return float(std::clamp(value, -double(SDL_STANDARD_GRAVITY), double(SDL_STANDARD_GRAVITY)));
}

}  // namespace

// x, y, z in m/s^2 along the device's axes, gravity included, with Android's signs.
extern "C" EMSCRIPTEN_KEEPALIVE void swingberry_motion(double x, double y, double z) {
    SDL_Event event = {};
    event.type = SDL_SENSORUPDATE;
    event.sensor.timestamp = SDL_GetTicks();
    event.sensor.data[0] = clampToGravity(x);
    event.sensor.data[1] = clampToGravity(y);
    event.sensor.data[2] = clampToGravity(z);
    SDL_PushEvent(&event);
}

// The browser's back button: the back key pressed and released.
extern "C" EMSCRIPTEN_KEEPALIVE void swingberry_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event = {};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_AC_BACK;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&event);
    }
}

// UTF-8 typed into the page's hidden text input (web/library_swingberry.js), as text input events; each
// holds at most 31 bytes, so longer text is cut between characters.
extern "C" EMSCRIPTEN_KEEPALIVE void swingberry_text(const char* text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        SDL_Event event = {};
        size_t size = std::min(rest.size(), sizeof(event.text.text) - 1);
        while (size > 1 && size < rest.size() && (rest[size] & 0xC0) == 0x80) --size;
        event.type = SDL_TEXTINPUT;
        event.text.timestamp = SDL_GetTicks();
        std::memcpy(event.text.text, rest.data(), size);
        SDL_PushEvent(&event);
        rest.remove_prefix(size);
    }
}
