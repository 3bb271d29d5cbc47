#include "x_server_cpu.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bench {
namespace {

// The display number of a local DISPLAY (":N" or ":N.S", "unix:N"); none for a remote one.
std::optional<int> LocalDisplayNumber() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) return std::nullopt;
  std::string name(display);
  if (name.rfind("unix:", 0) == 0) name.erase(0, 4);
  if (name.empty() || name[0] != ':') return std::nullopt;
  char* end = nullptr;
  const long number = std::strtol(name.c_str() + 1, &end, 10);
  if (end == name.c_str() + 1 || (*end != '\0' && *end != '.')) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

std::optional<pid_t> XServerPid() {
  const std::optional<int> number = LocalDisplayNumber();
  if (!number) return std::nullopt;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%d", *number);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  std::optional<pid_t> pid;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid > 0) pid = peer.pid;
  }
  ::close(fd);
  return pid;
}

std::optional<double> ProcessCpuMs(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return std::nullopt;
  char line[1024];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!read) return std::nullopt;
  // The command name, in parentheses, may hold blanks: the fields are counted after its end.
  const char* after = std::strrchr(line, ')');
  if (after == nullptr) return std::nullopt;
  unsigned long long user = 0;
  unsigned long long system = 0;
  // State, then fields 4..13, then utime and stime (fields 14 and 15).
  if (std::sscanf(after + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user, &system) != 2) {
    return std::nullopt;
  }
  return static_cast<double>(user + system) * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double OwnCpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace bench
