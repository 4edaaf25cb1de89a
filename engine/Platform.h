#pragma once

#include <string>

namespace engine {

// Opens `url` in the system's browser (in a browser: a new tab); false when the system refuses.
bool openURL(const std::string& url);
// Puts `text` on the system clipboard; false when there is no clipboard (e.g. no video subsystem).
bool setClipboardText(const std::string& text);
// The text on the system clipboard; "" when there is none.
std::string clipboardText();
// The directory of the running executable, without a trailing separator; "" when the system can not say.
std::string executableDirectory();
// Hands `text` to the system's way of sharing: in a browser its share sheet (Web Share), else the clipboard.
bool shareText(const std::string& text);

}  // namespace engine
