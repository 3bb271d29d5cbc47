/*
 * Charges drawing to both this process and the X server behind DISPLAY by reading their CPU
 * clocks. The server's pid comes from the peer of its local socket, and XServer keeps the pid with
 * its clock for later readings. DrawingCpu brackets a stretch of drawing: Start lets the server
 * come to rest and takes both clocks, Stop lets it rest again and adds the differences to running
 * totals. A Stop therefore needs its own Start before it, and CheckServerMoved belongs after the
 * last Stop.
 */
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
  // Four characters go, not five, so the colon stays: "unix:1" becomes ":1".
  if (name.rfind("unix:", 0) == 0) name.erase(0, 4);
  if (name.empty() || name[0] != ':') return std::nullopt;
  char* end = nullptr;
  const long number = std::strtol(name.c_str() + 1, &end, 10);
  // At least one digit is needed, and only a screen suffix may follow: ":1.0" gives 1, while ":"
  // and ":1a" give none.
  if (end == name.c_str() + 1 || (*end != '\0' && *end != '.')) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<pid_t> XServerPid() {
  const std::optional<int> number = LocalDisplayNumber();
  if (!number) return std::nullopt;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%d", *number);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  std::optional<pid_t> pid;
  // Connecting is enough, no X request is sent: the kernel itself knows the process at the other
  // end of a Unix socket.
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.pid > 0) pid = peer.pid;
  }
  ::close(fd);
  return pid;
}

double Ms(clockid_t clock) {
  timespec now{};
  ::clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

std::optional<XServer> XServer::OfDisplay() {
  const std::optional<pid_t> pid = XServerPid();
  if (!pid) return std::nullopt;
  clockid_t clock{};
  if (::clock_getcpuclockid(*pid, &clock) != 0) return std::nullopt;
  timespec probe{};
  // A trial reading, because Ms ignores the result of clock_gettime and CpuMs could not report a
  // failure later.
  if (::clock_gettime(clock, &probe) != 0) return std::nullopt;
  return XServer(*pid, clock);
}

double XServer::CpuMs() const { return Ms(clock_); }

void XServer::AwaitIdle() const {
  // The server wakes as soon as a request reaches its socket: asleep with its clock still over a
  // fifth of a millisecond, it has read and done everything sent before.
  const double until = Ms(CLOCK_MONOTONIC) + 2000;
  double before = CpuMs();
  while (Ms(CLOCK_MONOTONIC) < until) {
    const timespec pause{0, 200000};
    ::nanosleep(&pause, nullptr);
    const double now = CpuMs();
    // Both signs are needed: a still clock alone may belong to a server waiting for a core, and a
    // sleeping one may have worked during the pause.
    if (now == before && ProcessSleeps(pid_)) return;
    before = now;
  }
}

bool ProcessSleeps(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  char line[1024];
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  // The command name, in parentheses, may hold blanks: the state follows its end.
  const char* after = read ? std::strrchr(line, ')') : nullptr;
  // In "12 (Xorg) S 1" the parenthesis is followed by a blank and then the state. Running (R) and
  // uninterruptible (D) processes do not count as asleep.
  return after != nullptr && after[1] != '\0' && after[2] == 'S';
}

double OwnCpuMs() { return Ms(CLOCK_PROCESS_CPUTIME_ID); }

std::optional<double> ProcessCpuMs(pid_t pid) {
  clockid_t clock{};
  if (::clock_getcpuclockid(pid, &clock) != 0) return std::nullopt;
  timespec now{};
  if (::clock_gettime(clock, &now) != 0) return std::nullopt;
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void DrawingCpu::Start() {
  if (server_ != nullptr) server_->AwaitIdle();  // nothing the server still does for earlier frames counts here
  game_start_ = OwnCpuMs();
  if (server_ != nullptr) server_start_ = server_->CpuMs();
}

double DrawingCpu::Stop(double own_counting_ms) {
  // The game's clock is read before the wait, since the polling in AwaitIdle uses this process's
  // CPU too.
  const double game = OwnCpuMs() - game_start_ - own_counting_ms;
  if (server_ != nullptr) server_->AwaitIdle();
  const double server = server_ != nullptr ? server_->CpuMs() - server_start_ : 0;
  game_total_ += game;
  server_total_ += server;
  return game + server;
}

bool DrawingCpu::CheckServerMoved(benchmark::State& state) const {
  if (server_total_ > 0) return true;
  state.SkipWithError("the X server's CPU did not move: nothing was drawn on it");
  return false;
}

}  // namespace bench
