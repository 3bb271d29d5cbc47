#include "platform/sdl/video_driver_trial.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

namespace platform {
namespace {

// How long the trial may take: a driver whose server does not answer is no driver to play on.
constexpr int kTrialMilliseconds = 10000;
// The trial's status when SDL refused the driver and said so; any other end but a clean start
// (a signal, or a crash handler's own status) is a crash.
constexpr int kRefused = 3;

// The child's wait status, or -1 when it is still running after the trial's time.
int WaitAtMost(pid_t child, int milliseconds) {
  constexpr timespec kSlice{0, 10 * 1000 * 1000};
  for (int waited = 0; waited <= milliseconds; waited += 10) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return status;
    if (ended < 0) return 0;  // reaped elsewhere: nothing to say against the driver
    ::nanosleep(&kSlice, nullptr);
  }
  return -1;
}

}  // namespace

bool StartsSafely(const std::string& name, std::string* error) {
  if (name == "x11" || name == "dummy" || name == "offscreen") return true;
  const pid_t child = ::fork();
  if (child < 0) return true;  // no trial possible: the program tries the driver itself
  if (child == 0) {
    // A crash here is told by the parent, in a line of its own: no core file, and none of what
    // the driver says on its way down.
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    ::_exit(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? 0 : kRefused);
  }
  const int status = WaitAtMost(child, kTrialMilliseconds);
  std::string why;
  if (status == -1) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    why = "it did not start within " + std::to_string(kTrialMilliseconds / 1000) + " seconds";
  } else if (WIFSIGNALED(status)) {
    why = std::string("it crashed while starting (") + ::strsignal(WTERMSIG(status)) + ")";
  } else if (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kRefused) {
    why = "it crashed while starting (status " + std::to_string(WEXITSTATUS(status)) + ")";
  } else {
    return true;
  }
  if (error != nullptr) *error = "the video driver \"" + name + "\" (SDL_VIDEODRIVER) cannot be used: " + why;
  return false;
}

}  // namespace platform
