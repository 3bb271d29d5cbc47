#pragma once
// Reading a whole small file with a size cap, telling apart why it could not be read, so that a
// missing, odd or oversized file becomes a plain answer instead of a crash or a huge allocation.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

enum class FileReadStatus {
  kOk,
  kMissing,     // no such file
  kNotAFile,    // a folder, a device, a pipe...
  kUnreadable,  // no permission or an input error
  kTooBig,      // larger than the caller's cap
};

struct FileReadResult {
  FileReadStatus status = FileReadStatus::kMissing;
  std::string bytes;  // the content when status is kOk
  // The file's size when status is kTooBig (for a file that grew past the cap while it was read,
  // the bytes read by then), for a diagnostic that names it.
  std::uintmax_t size = 0;
};

// Reads a regular file of at most `max_bytes` bytes. Never blocks on a pipe and never follows the
// cap past its limit, even when the file grows while it is read.
FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t max_bytes);

}  // namespace platform
