#pragma once
// The CPU time of the X server the program draws on (the one DISPLAY names, on this machine), so
// that a benchmark on a real X server counts the drawing the server does for the game: read from
// the server's own CPU clock, and only once the server has finished what it was sent.
#include <benchmark/benchmark.h>
#include <sys/types.h>
#include <time.h>

#include <optional>

namespace bench {

class XServer {
 public:
  // The X server of DISPLAY, found as the peer of a connection to its local socket; none when
  // DISPLAY names no local server or its clock cannot be read.
  static std::optional<XServer> OfDisplay();

  // The CPU time, user and system, the server has used so far, in milliseconds.
  double CpuMs() const;
  // Returns once the server has done all it was sent: it sleeps, its clock still, or after two
  // seconds should it never rest.
  void AwaitIdle() const;

 private:
  XServer(pid_t pid, clockid_t clock) : pid_(pid), clock_(clock) {}
  pid_t pid_;
  clockid_t clock_;
};

// This process's own CPU time so far, in milliseconds.
double OwnCpuMs();
// Whether process `pid` sleeps in the kernel, waiting for something to do; false when it cannot be
// told.
bool ProcessSleeps(pid_t pid);
// The CPU time of process `pid` so far, in milliseconds; none when its clock cannot be read.
std::optional<double> ProcessCpuMs(pid_t pid);

// The CPU a stretch of drawing costs the game and the X server together: started, then stopped
// once the server has finished what the game sent it. The game's share is this process's CPU,
// less what the benchmark spent on its own counting meanwhile. Without a server (`server` null:
// a video driver that draws into memory) it is the game's alone.
class DrawingCpu {
 public:
  explicit DrawingCpu(const XServer* server) : server_(server) {}
  void Start();
  // The stretch's CPU in milliseconds, game and server; the server's share is added to the
  // totals below.
  double Stop(double own_counting_ms = 0);
  double GameMs() const { return game_total_; }
  double ServerMs() const { return server_total_; }
  // A benchmark of X whose server's CPU never moved did not draw on it: stopped with an error.
  bool CheckServerMoved(benchmark::State& state) const;

 private:
  const XServer* server_;
  double game_start_ = 0;
  double server_start_ = 0;
  double game_total_ = 0;
  double server_total_ = 0;
};

}  // namespace bench
