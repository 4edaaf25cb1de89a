#include <stdlib.h>

namespace {

// No test reaches the machine's sound hardware: OpenAL starts with no playback backend, so the system
// device is absent on every machine. Set before any OpenAL call; the loopback device still works.
const bool noPlaybackBackend = [] { return setenv("ALSOFT_DRIVERS", "none", 1) == 0; }();

}  // namespace
