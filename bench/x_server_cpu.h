#pragma once
// The CPU time of the X server the program draws on (the one DISPLAY names, on this machine), so
// that a benchmark on a real X server can count the drawing the server does for the game.
#include <sys/types.h>

#include <optional>

namespace bench {

// The process id of the X server of DISPLAY, found as the peer of a connection to its local
// socket; none when DISPLAY names no local server.
std::optional<pid_t> XServerPid();
// The CPU time, user and system, process `pid` has used so far, in milliseconds (in steps of the
// kernel's clock tick); none when it cannot be read.
std::optional<double> ProcessCpuMs(pid_t pid);
// This process's own CPU time so far, in milliseconds.
double OwnCpuMs();

}  // namespace bench
