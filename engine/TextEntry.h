#pragma once

#include <functional>
#include <string>

namespace engine {

// Typing into one field at a time. While an entry is open the keyboard types into it: text arrives
// from the window's text input (the phone's on-screen keyboard, a desktop keyboard), Backspace erases
// instead of going back, Enter confirms and Escape or the back key cancel, each on its release so that
// no half of a key press reaches the screen below. A field ends when it is confirmed or cancelled, when
// another field opens, or when its owner closes it.
class TextEntry {
  public:
    struct Field {
        std::function<void(const std::string&)> typed;  // UTF-8, as the keyboard composed it
        std::function<void()> erased;
        std::function<void(bool confirmed)> ended;
    };

    static void open(Field field);
    // Ends the open field without telling it (its owner goes away).
    static void close();
    static bool isOpen();

    // What the window hears while a field is open.
    static void type(const std::string& text);
    static void erase();
    static void finish(bool confirmed);
};

}  // namespace engine
