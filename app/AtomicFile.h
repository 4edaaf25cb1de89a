#pragma once

#include <string>

namespace app {

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old or the new file:
// a temporary file beside it is written, flushed to the disk and renamed over it.
// On failure `path` is left untouched.
enum class WriteResult { Written, CannotCreate, CannotWrite };
WriteResult writeFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace app
