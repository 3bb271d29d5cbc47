// The game on a real X display (a virtual X server of the test's own) whose server is killed
// under it: the game ends at once with one line, instead of running on without a screen.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "../platform/scratch_folder.h"
#include "runner.h"

namespace {

constexpr const char* kXServer = "/usr/bin/Xvfb";

// Waits up to `ms` milliseconds for process `pid` to end; its wait status, or -1 when it still runs.
int WaitFor(pid_t pid, int ms) {
  for (int waited = 0; waited <= ms; waited += 20) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    ::usleep(20 * 1000);
  }
  return -1;
}

// A virtual X server of the test's own, on a display number far from those people use; a number
// taken already makes it try another.
struct XServer {
  pid_t pid = -1;
  std::string display;

  bool Start() {
    for (int attempt = 0; attempt < 10; ++attempt) {
      const int number = 300 + (static_cast<int>(::getpid()) * 7 + attempt * 37) % 600;
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") || std::filesystem::exists(socket)) {
        continue;
      }
      display = ":" + std::to_string(number);
      pid = ::fork();
      if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(kXServer, "Xvfb", display.c_str(), "-nolisten", "tcp", "-screen", "0", "800x600x24",
                static_cast<char*>(nullptr));
        ::_exit(127);
      }
      if (pid < 0) return false;
      // Its socket is there once it takes clients.
      for (int waited = 0; waited < 5000 && !std::filesystem::exists(socket); waited += 20) {
        if (WaitFor(pid, 0) != -1) break;
        ::usleep(20 * 1000);
      }
      if (std::filesystem::exists(socket) && WaitFor(pid, 0) == -1) return true;
      Kill();
    }
    return false;
  }
  // Killed as a crash would end it: no goodbye to its clients. Its lock and socket files stay
  // behind, and go with it.
  void Kill() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    pid = -1;
    const std::string number = display.substr(1);
    std::error_code ignored;
    std::filesystem::remove("/tmp/.X" + number + "-lock", ignored);
    std::filesystem::remove("/tmp/.X11-unix/X" + number, ignored);
  }
  ~XServer() { Kill(); }
};

// The processor time process `pid` has used so far, in clock ticks; -1 when it is gone.
long long CpuTicks(pid_t pid) {
  const std::string stat = e2e_test::ReadFile("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t end = stat.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream fields(stat.substr(end + 2));
  std::string field;
  long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::atoll(field.c_str());
    if (i == 15) system = std::atoll(field.c_str());
  }
  return user + system;
}

// Waits until process `pid` has used no processor time for half a second (it waits for input,
// or has ended), at most `ms` milliseconds; false when it never did.
bool WaitUntilIdle(pid_t pid, int ms) {
  long long last = CpuTicks(pid);
  int still = 0;
  for (int waited = 0; waited < ms; waited += 50) {
    ::usleep(50 * 1000);
    const long long now = CpuTicks(pid);
    if (now < 0) return true;
    still = now == last ? still + 1 : 0;
    last = now;
    if (still >= 10) return true;
  }
  return false;
}

// The game on display `display`, in `folder`, its standard error into file `errors`.
pid_t StartGame(const std::filesystem::path& folder, const std::filesystem::path& errors, const std::string& display) {
  const pid_t game = ::fork();
  if (game != 0) return game;
  const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::dup2(err, STDERR_FILENO);
  if (::chdir(folder.c_str()) != 0) ::_exit(127);
  ::setenv("DISPLAY", display.c_str(), 1);
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  ::execl(VANTREL_GAME_BIN, "vantrel", static_cast<char*>(nullptr));
  ::_exit(127);
}

TEST(DisplayLostTest, TheGameEndsWithOneLineWhenItsXServerIsKilled) {
  if (::access(kXServer, X_OK) != 0) GTEST_SKIP() << "no virtual X server (Xvfb) is installed";
  XServer x;
  ASSERT_TRUE(x.Start()) << "the X server did not start";
  WaitUntilIdle(x.pid, 10000);  // it has made its keyboard map and waits for clients
  platform_test::ScratchFolder folder;
  const std::filesystem::path errors = folder.path() / "stderr.txt";
  // A busy machine may keep a new server from serving its first client in time: a game that finds
  // no display yet is started again a moment later.
  pid_t game = -1;
  for (int attempt = 0; attempt < 20 && game < 0; ++attempt) {
    game = StartGame(folder.path(), errors, x.display);
    ASSERT_GT(game, 0);
    // The title screen is up and the game waits for the player.
    const bool idle = WaitUntilIdle(game, 30000);
    const int ended = WaitFor(game, 1000);
    if (ended == -1) {
      ASSERT_TRUE(idle) << "the game never came to wait for the player";
      break;
    }
    const std::string said = e2e_test::ReadFile(errors);
    ASSERT_NE(said.find("no graphical display"), std::string::npos) << "the game ended before its display was lost: " << said;
    game = -1;
    ::usleep(500 * 1000);
  }
  ASSERT_GT(game, 0) << "the game never found its display " << x.display;

  x.Kill();
  const int status = WaitFor(game, 15000);
  if (status == -1) {
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    FAIL() << "the game ran on after its display was lost";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "wait status " << status;
  EXPECT_EQ(e2e_test::ReadFile(errors), "vantrel: the connection to the display was lost; the game ends\n");
}

}  // namespace
