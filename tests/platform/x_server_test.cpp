// The tests' own X server and window manager (skipped where Xvfb, fluxbox or xprop is missing): a
// window manager that fails to start is ended and started afresh, and one that never starts is
// told with its reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "scratch_folder.h"
#include "x_server.h"

namespace platform_test {
namespace {

constexpr const char* kWindowManager = "/usr/bin/fluxbox";

bool HaveAll() { return Installed(kXServerProgram) && Installed(kWindowManager) && Installed("/usr/bin/xprop"); }

TEST(XServerTest, AWindowManagerThatAlwaysGivesUpIsToldWithItsReason) {
  if (!HaveAll()) GTEST_SKIP() << "Xvfb, fluxbox or xprop is not installed";
  XServer x;
  ASSERT_TRUE(x.Start()) << "the X server did not start";
  EXPECT_FALSE(x.StartWindowManager("/bin/false"));
  EXPECT_EQ(x.WindowManagerProblem(), "/bin/false did not start in 3 attempts (the last time it gave up)");
}

// Its first start names itself on the screen and then hangs, taking no window in; the second is
// the real window manager.
TEST(XServerTest, AWindowManagerThatHangsAtItsFirstStartIsEndedAndStartedAgain) {
  if (!HaveAll()) GTEST_SKIP() << "Xvfb, fluxbox or xprop is not installed";
  ScratchFolder folder;
  const std::string first = (folder.path() / "first.pid").string();
  const std::string program = (folder.path() / "window-manager").string();
  {
    std::ofstream script(program);
    script << "#!/bin/sh\n"
           << "if [ ! -e '" << first << "' ]; then\n"
           << "  echo $$ > '" << first << "'\n"
           << "  xprop -root -f _NET_SUPPORTING_WM_CHECK 32x -set _NET_SUPPORTING_WM_CHECK 0x1\n"
           << "  exec sleep 600\n"
           << "fi\n"
           << "exec " << kWindowManager << "\n";
  }
  ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
  XServer x;
  ASSERT_TRUE(x.Start()) << "the X server did not start";
  x.SetWindowManagerPatience(8000);
  ASSERT_TRUE(x.StartWindowManager(program)) << x.WindowManagerProblem();
  EXPECT_EQ(x.WindowManagerProblem(), "");
  std::ifstream pid_file(first);
  pid_t hung = 0;
  ASSERT_TRUE(pid_file >> hung) << "the first start never ran";
  EXPECT_EQ(::kill(hung, 0), -1) << "the hung first start still runs";
  EXPECT_EQ(errno, ESRCH);
}

}  // namespace
}  // namespace platform_test
