#include "platform/file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {
namespace {

// Temporary files start with a dot, so that a folder of escaped names never takes one for its own;
// the target's name in them tells whose they are.
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::string_view kTempUnique = "XXXXXX";

// The longest file name the file systems take; a long target's name is cut to keep the temporary
// file's within it.
constexpr std::size_t kMaxFileName = 255;

std::string TempPrefix(const std::filesystem::path& target) {
  const std::size_t room = kMaxFileName - 1 - kTempMark.size() - kTempUnique.size();
  std::string prefix(1, '.');
  prefix.append(target.filename().string(), 0, room);
  prefix.append(kTempMark);
  return prefix;
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
  return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t done = ::write(fd, bytes.data(), bytes.size());
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
  }
  return true;
}

}  // namespace

void RemoveLeftoverTempFiles(const std::filesystem::path& target) {
  const std::string prefix = TempPrefix(target);
  // A folder that cannot be read has nothing to remove; the write that follows reports its error.
  std::error_code error;
  for (std::filesystem::directory_iterator it(FolderOf(target), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kTempUnique.size() || !name.starts_with(prefix)) continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored)) std::filesystem::remove(it->path(), ignored);
  }
}

bool ReplaceFileAtomically(const std::filesystem::path& target, std::string_view content) {
  RemoveLeftoverTempFiles(target);
  std::string temp = (FolderOf(target) / (TempPrefix(target) + std::string(kTempUnique))).string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (written && closed && ::rename(temp.c_str(), target.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

}  // namespace platform
