#include "platform/sdl/video_driver_trial.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {
namespace {

// How long the trial may take: a driver whose server does not answer is no driver to play on.
constexpr int kTrialMilliseconds = 10000;
// The trial's status when SDL refused the driver and said so; any other end but a clean start
// (a signal, or a crash handler's own status) is a crash.
constexpr int kRefused = 3;

// How the wait for the trial's child ended.
enum class Wait { kEnded, kRunning, kFailed };

// Waits up to `milliseconds` for the child to end, with its wait status in `status` once it has;
// kRunning when it still runs after that time, kFailed when it cannot be waited for (it is no
// longer this process's child to wait for). A wait that a signal interrupts is made again.
Wait WaitAtMost(pid_t child, int milliseconds, int& status) {
  constexpr timespec kSlice{0, 10 * 1000 * 1000};
  for (int waited = 0; waited <= milliseconds;) {
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return Wait::kEnded;
    if (ended < 0 && errno == EINTR) continue;
    if (ended < 0) return Wait::kFailed;
    ::nanosleep(&kSlice, nullptr);
    waited += 10;
  }
  return Wait::kRunning;
}

// Ends the child and reaps it, so that no trial outlives its verdict.
void EndChild(pid_t child) {
  ::kill(child, SIGKILL);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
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
  int status = 0;
  const Wait wait = WaitAtMost(child, kTrialMilliseconds, status);
  if (wait == Wait::kFailed) {
    // Nothing is known of the trial: as when none was possible, the program tries the driver itself.
    EndChild(child);
    return true;
  }
  std::string why;
  if (wait == Wait::kRunning) {
    EndChild(child);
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
