#pragma once
// Replacing a whole small file so that a crash, a full disk or a write error never leaves half of
// it behind: a reader always finds the old content or the new one.
#include <filesystem>
#include <string_view>

namespace platform {

// Writes `content` to a temporary file beside `target`, flushes it to the disk and renames it over
// `target`. The temporary file is named after the target (".NAME.tmp-" and six characters, a long
// NAME cut short enough for the whole to make a file name), and
// the temporary files of that name that an earlier write killed half-way left behind are removed
// first. On any failure the temporary file is removed, `target` is left as it was and the answer
// is false.
bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view content);

// Removes the temporary files of `target`'s name that writes killed half-way left beside it.
void RemoveLeftoverTempFiles(const std::filesystem::path& target);

}  // namespace platform
