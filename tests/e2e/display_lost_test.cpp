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
#include <vector>

#include "../platform/scratch_folder.h"
#include "runner.h"
// After the game's headers: Xlib's names are macros.
#include "../platform/x_server.h"

namespace {

using platform_test::WaitForProcess;
using platform_test::XServer;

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
  if (!platform_test::Installed(platform_test::kXServerProgram)) GTEST_SKIP() << "no virtual X server (Xvfb) is installed";
  XServer x;
  ASSERT_TRUE(x.Start()) << "the X server did not start";
  platform_test::ScratchFolder folder;
  const std::filesystem::path errors = folder.path() / "stderr.txt";
  // A busy machine may keep a new server from serving its first client in time: a game that finds
  // no display yet is started again a moment later.
  pid_t game = -1;
  for (int attempt = 0; attempt < 20 && game < 0; ++attempt) {
    game = StartGame(folder.path(), errors, x.Display());
    ASSERT_GT(game, 0);
    // The title screen is up and the game waits for the player.
    const bool idle = WaitUntilIdle(game, 30000);
    const int ended = WaitForProcess(game, 1000);
    if (ended == -1) {
      ASSERT_TRUE(idle) << "the game never came to wait for the player";
      break;
    }
    const std::string said = e2e_test::ReadFile(errors);
    ASSERT_NE(said.find("could not be opened"), std::string::npos) << "the game ended before its display was lost: " << said;
    game = -1;
    ::usleep(500 * 1000);
  }
  ASSERT_GT(game, 0) << "the game never found its display " << x.Display();

  x.Kill();
  const int status = WaitForProcess(game, 15000);
  if (status == -1) {
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    FAIL() << "the game ran on after its display was lost";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "wait status " << status;
  EXPECT_EQ(e2e_test::ReadFile(errors), "vantrel: the connection to the display was lost; the game ends\n");
}

constexpr char kLostLine[] = "vantrel: the connection to the display was lost; the game ends\n";

// Whether the X server's log (it writes one line for each client that connects) names process
// `pid` as a client.
bool Connected(const std::filesystem::path& log, pid_t pid) {
  return e2e_test::ReadFile(log).find("pid=" + std::to_string(pid) + " )") != std::string::npos;
}

// The server killed at moments through the game's start, after the game has connected to it:
// while SDL opens the display, while the first windows are made and their first frames go out,
// and at the title; bare, and under the window managers installed here. Each time the game ends
// with the one line and status 1, never by a signal or with Xlib's own words.
TEST(DisplayLostTest, TheGameEndsWithOneLineWhateverMomentOfItsStartItsXServerIsKilledAt) {
  if (!platform_test::Installed(platform_test::kXServerProgram)) GTEST_SKIP() << "no virtual X server (Xvfb) is installed";
  // Milliseconds after the connection: more of them on the bare server, which starts fastest.
  const std::vector<int> bare = {20, 150, 600, 1400};
  const std::vector<int> managed = {80, 900};
  for (const std::string window_manager : {"", "/usr/bin/fluxbox", "/usr/bin/openbox"}) {
    if (!window_manager.empty() && !platform_test::Installed(window_manager)) continue;
    for (const int moment : window_manager.empty() ? bare : managed) {
      SCOPED_TRACE("killed " + std::to_string(moment) + " ms after the game connected, window manager " +
                   (window_manager.empty() ? "none" : window_manager));
      platform_test::ScratchFolder folder;
      const std::filesystem::path log = folder.path() / "server.log";
      const std::filesystem::path errors = folder.path() / "stderr.txt";
      XServer x;
      ASSERT_TRUE(x.Start("1920x1080x24", log)) << "the X server did not start";
      if (!window_manager.empty()) {
        ASSERT_TRUE(x.StartWindowManager(window_manager));
      }
      const pid_t game = StartGame(folder.path(), errors, x.Display());
      ASSERT_GT(game, 0);
      int status = -1;
      for (int waited = 0; waited < 30000 && !Connected(log, game) && status == -1; waited += 2) {
        status = WaitForProcess(game, 0);
        ::usleep(2 * 1000);
      }
      ASSERT_EQ(status, -1) << "the game ended before its display was lost: " << e2e_test::ReadFile(errors);
      ASSERT_TRUE(Connected(log, game)) << "the game never connected";
      ::usleep(static_cast<useconds_t>(moment) * 1000);
      x.Kill();
      status = WaitForProcess(game, 15000);
      if (status == -1) {
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        ADD_FAILURE() << "the game ran on after its display was lost";
        continue;
      }
      const std::string said = e2e_test::ReadFile(errors);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "wait status " << status << ", said: " << said;
      // A server killed before it has answered the game's first request leaves the game no
      // display at all, which it says in its own line; any other end is the lost display's.
      if (said.find("could not be opened") == std::string::npos) {
        EXPECT_EQ(said, kLostLine);
      }
    }
  }
}

}  // namespace
