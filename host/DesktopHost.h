#pragma once

#include <string>

namespace host {

// The stand-in for the phone's host on the desktop and in a browser (the web host). Links open in the
// browser (a new tab) and share hands a short text to the system (the clipboard; a browser's share sheet)
// (headless: neither, the trace notes them); analytics go to the trace and nowhere else; no
// interstitials (code 3 answers 0); a rewarded video is always available (code 8 answers 1) and granted
// (code 9 answers 3) once a simulated video of 3 s of polls has played after code 6; query 51 answers 1,
// 52 answers 0. Every call is a "host" trace event; `--host FILE` answers override the defaults.
void useDesktopHost(bool headless = false);

// Reads the overriding answers of `--host FILE` (format in host/DesktopAnswers.h); false, with a log line
// naming the file and line, when the file cannot be read or a line is wrong.
bool loadDesktopAnswers(const std::string& path);

}  // namespace host
