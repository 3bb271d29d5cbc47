/*
 * Opens a path, checks through the open descriptor that it is a regular file within the cap, then
 * reads until end of file into a growing buffer. Each failure returns early with its own status
 * and no bytes. The descriptor's owner closes it on every return.
 */
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

namespace platform {
namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor number twice, perhaps after another open had reused it.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& path, std::size_t max_bytes) {
  FileReadResult result;
  // Non-blocking so that opening a named pipe returns at once; it does not change regular files.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    // ENOTDIR means a parent in the path is not a folder; ENXIO comes, for instance, from opening
    // a socket.
    result.status = (errno == ENOENT || errno == ENOTDIR) ? FileReadStatus::kMissing
                    : (errno == ENXIO)                     ? FileReadStatus::kNotAFile
                                                           : FileReadStatus::kUnreadable;
    return result;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    result.status = FileReadStatus::kUnreadable;
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.status = FileReadStatus::kNotAFile;
    return result;
  }
  if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > max_bytes) {
    result.status = FileReadStatus::kTooBig;
    result.size = static_cast<std::uintmax_t>(std::max<off_t>(info.st_size, 0));
    return result;
  }
  // Read up to one byte past the cap: a file that grew since fstat is caught here.
  std::string bytes(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    // A full buffer must grow first: a read of zero bytes would return 0 and pass for the end of
    // the file. With a cap of 100 and a 40-byte file that keeps growing, the buffer goes 41, 82,
    // 101, and filling 101 gives kTooBig.
    if (filled == bytes.size()) {
      if (bytes.size() > max_bytes) {
        result.status = FileReadStatus::kTooBig;
        result.size = filled;
        return result;
      }
      bytes.resize(std::min(bytes.size() * 2, max_bytes + 1));
    }
    const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = FileReadStatus::kUnreadable;
      return result;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  result.status = FileReadStatus::kOk;
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace platform
