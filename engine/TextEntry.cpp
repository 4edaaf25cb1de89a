#include "engine/TextEntry.h"

#include <SDL.h>

#include <optional>
#include <utility>

#ifdef __EMSCRIPTEN__
// web/library_swingberry.js: the page's hidden text input, focused so that a phone shows its keyboard.
extern "C" void swingberry_keyboard(int shown);
#endif

namespace engine {

namespace {

std::optional<TextEntry::Field>& openField() {
    static std::optional<TextEntry::Field> field;
    return field;
}

// Headless runs have no keyboard to show.
void showKeyboard(bool show) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
#ifdef __EMSCRIPTEN__
    swingberry_keyboard(show ? 1 : 0);
#endif
    if (show) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

void TextEntry::open(Field field) {
    if (isOpen()) finish(false);
    openField() = std::move(field);
    showKeyboard(true);
}

void TextEntry::close() {
    if (!isOpen()) return;
    openField().reset();
    showKeyboard(false);
}

bool TextEntry::isOpen() {
    return openField().has_value();
}

void TextEntry::type(const std::string& text) {
    if (isOpen() && openField()->typed) openField()->typed(text);
}

void TextEntry::erase() {
    if (isOpen() && openField()->erased) openField()->erased();
}

void TextEntry::finish(bool confirmed) {
    if (!isOpen()) return;
    // Taken first: the field's answer may open another.
    Field ending = std::move(*openField());
    close();
    if (ending.ended) ending.ended(confirmed);
}

}  // namespace engine
