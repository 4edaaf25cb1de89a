#pragma once

#include <string>

namespace engine {

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old or the new file,
// whatever other processes write to it: a temporary file of this write's own beside it
// ("NAME.tmp-PID-XXXXXX") is written, flushed to the disk and renamed over it.
// On failure `path` is left untouched and the temporary file is removed.
enum class WriteResult { Written, CannotCreate, CannotWrite };
WriteResult writeFileAtomically(const std::string& path, const std::string& bytes);

// The file a chain of symbolic links at `path` ends in (`path` itself when it is no link), so that
// replacing that file keeps the links.
std::string symlinkTarget(const std::string& path);

// Removes the temporary files that writes to `path` left in runs that ended before renaming them
// (their process is gone), and the single "NAME.tmp" of older versions.
void removeStaleTemporaries(const std::string& path);

}  // namespace engine
