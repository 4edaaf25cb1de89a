#pragma once

namespace app {

// The version shown on the splash and about screens and by --version.
const char* versionNumber();  // "5.75.1"
const char* versionDate();    // "20261008"

}  // namespace app
