#pragma once
// Replacing a whole small file so that a crash, a full disk or a write error never leaves half of
// it behind: a reader always finds the old content or the new one.
#include <filesystem>
#include <string_view>

namespace platform {

// Writes `content` to a temporary file beside `target` (its name starts with a dot), flushes it to
// the disk and renames it over `target`. On any failure the temporary file is removed, `target` is
// left as it was and the answer is false.
bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view content);

}  // namespace platform
