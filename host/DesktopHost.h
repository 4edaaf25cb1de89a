#pragma once

#include <string>

namespace host {

// The desktop stand-in for the phone's host: links open in the browser, analytics go to the trace only,
// share copies a short text to the clipboard, no interstitials, rewarded videos always available and
// granted after a short simulated video. Answers can be overridden from a key = value file.
void useDesktopHost();

// Reads the overriding answers of `--host FILE`; false (with a log line naming the file and line) when the
// file cannot be read or has a malformed line.
bool loadDesktopAnswers(const std::string& path);

}  // namespace host
