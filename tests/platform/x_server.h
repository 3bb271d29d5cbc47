#pragma once
// A virtual X server (Xvfb) of a test's own, on a display number far from those people use, and a
// window manager on it; killed as a crash would end it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace platform_test {

inline constexpr const char* kXServerProgram = "/usr/bin/Xvfb";

// Waits up to `ms` milliseconds for process `pid` to end; its wait status, or -1 when it still runs.
inline int WaitForProcess(pid_t pid, int ms) {
  for (int waited = 0; waited <= ms; waited += 10) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return status;
    ::usleep(10 * 1000);
  }
  return -1;
}

// Whether `program` is installed where Debian puts it.
inline bool Installed(const std::string& program) { return ::access(program.c_str(), X_OK) == 0; }

class XServer {
 public:
  XServer() = default;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() { Kill(); }

  // Starts the server with one screen of `screen` (width x height x depth) and waits until it
  // answers clients; with a `log`, the server writes each client's connection into it; without
  // `shared_memory`, it offers no shared-memory images. A display number taken already makes it
  // try another.
  bool Start(const std::string& screen = "800x600x24", const std::filesystem::path& log = {},
             bool shared_memory = true) {
    // Each server a test process starts gets a number of its own: one just killed may linger.
    static int started = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
      const int number = 300 + (static_cast<int>(::getpid()) * 7 + (started++) * 37) % 600;
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
      if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock") || std::filesystem::exists(socket)) {
        continue;
      }
      display_ = ":" + std::to_string(number);
      pid_ = ::fork();
      if (pid_ == 0) {
        const int out = ::open(log.empty() ? "/dev/null" : log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, STDERR_FILENO);
        const char* audit = log.empty() ? "0" : "4";
        if (shared_memory) {
          ::execl(kXServerProgram, "Xvfb", display_.c_str(), "-noreset", "-nolisten", "tcp", "-audit", audit, "-screen", "0",
                  screen.c_str(), static_cast<char*>(nullptr));
        } else {
          ::execl(kXServerProgram, "Xvfb", display_.c_str(), "-noreset", "-nolisten", "tcp", "-audit", audit, "-screen", "0",
                  screen.c_str(), "-extension", "MIT-SHM", static_cast<char*>(nullptr));
        }
        ::_exit(127);
      }
      if (pid_ < 0) return false;
      // A busy machine may take seconds to make the server's keyboard map before it answers.
      for (int waited = 0; waited < 20000 && WaitForProcess(pid_, 0) == -1; waited += 50) {
        if (Serves()) return true;
        ::usleep(50 * 1000);
      }
      Kill();
    }
    return false;
  }

  // Starts window manager `program` (with its `config` file, when one is named: after -c, as the
  // window managers here take it) and waits until it has taken the screen; false when it did not,
  // with the reason in WindowManagerProblem(). One that fails (it gives up at once, or is still
  // not ready after the patience allowed, as seen on a busy machine with other tests' servers
  // starting beside it) is ended and started afresh, up to three times.
  bool StartWindowManager(const std::string& program, const std::string& config = "") {
    constexpr int kAttempts = 3;
    window_manager_problem_.clear();
    std::string problem;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (StartWindowManagerOnce(program, config, &problem)) return true;
      EndWindowManager();
      ::usleep(200 * 1000);
    }
    window_manager_problem_ =
        program + " did not start in " + std::to_string(kAttempts) + " attempts (the last time " + problem + ")";
    return false;
  }

  // One start of the window manager, as StartWindowManager makes it: true once it has taken the
  // screen; false with `problem` saying why (it may still run).
  bool StartWindowManagerOnce(const std::string& program, const std::string& config, std::string* problem = nullptr) {
    const auto fail = [problem](const char* why) {
      if (problem != nullptr) *problem = why;
      return false;
    };
    window_manager_ = ::fork();
    if (window_manager_ == 0) {
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDOUT_FILENO);
      ::dup2(quiet, STDERR_FILENO);
      ::setenv("DISPLAY", display_.c_str(), 1);
      if (config.empty()) {
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      } else {
        ::execl(program.c_str(), program.c_str(), "-c", config.c_str(), static_cast<char*>(nullptr));
      }
      ::_exit(127);
    }
    if (window_manager_ < 0) return fail("it could not be started");
    for (int waited = 0; waited < window_manager_patience_ms_; waited += 50) {
      if (WaitForProcess(window_manager_, 0) != -1) {
        window_manager_ = -1;  // it gave up, and is reaped
        return fail("it gave up");
      }
      if (WindowManagerRuns()) {
        return TakesAWindowIn(window_manager_patience_ms_) || fail("it took no window in");
      }
      ::usleep(50 * 1000);
    }
    return fail("it did not name itself on the screen");
  }

  // Why the last StartWindowManager failed; empty after one that succeeded.
  const std::string& WindowManagerProblem() const { return window_manager_problem_; }
  // How long a window manager may take to name itself on the screen, and then to take a window in,
  // before its start counts as failed, in milliseconds.
  void SetWindowManagerPatience(int ms) { window_manager_patience_ms_ = ms; }

  // Killed as a crash would end it: no goodbye to its clients. Its lock and socket files stay
  // behind, and go with it.
  void Kill() {
    KillWindowManager();
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
    const std::string number = display_.substr(1);
    std::error_code ignored;
    std::filesystem::remove("/tmp/.X" + number + "-lock", ignored);
    std::filesystem::remove("/tmp/.X11-unix/X" + number, ignored);
  }

  pid_t Pid() const { return pid_; }
  const std::string& Display() const { return display_; }

 private:
  void KillWindowManager() {
    if (window_manager_ <= 0) return;
    ::kill(window_manager_, SIGKILL);
    ::waitpid(window_manager_, nullptr, 0);
    window_manager_ = -1;
  }

  // A window manager that failed goes, with the name it may have left on the root, so that the
  // next one is seen for itself.
  void EndWindowManager() {
    KillWindowManager();
    ::Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr) return;
    XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False));
    XCloseDisplay(display);
  }

  bool Serves() const {
    ::Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr) return false;
    XCloseDisplay(display);
    return true;
  }
  // A window manager that follows the desktop conventions names its own window on the root; an
  // older one (twm) only shows by holding the root's redirection, which the server then refuses
  // any other client.
  bool WindowManagerRuns() const { return WindowManagerNamed() || RootRedirected(); }

  static int RefusedRedirection(::Display*, XErrorEvent* error) {
    refused_ = error->error_code == BadAccess;
    return 0;
  }
  bool RootRedirected() const {
    ::Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr) return false;
    refused_ = false;
    XErrorHandler previous = XSetErrorHandler(RefusedRedirection);
    XSelectInput(display, DefaultRootWindow(display), SubstructureRedirectMask);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return refused_;
  }

  bool WindowManagerNamed() const {
    ::Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr) return false;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType, &type,
                                          &format, &items, &after, &value) == Success && items == 1;
    if (value != nullptr) XFree(value);
    XCloseDisplay(display);
    return named;
  }

  // A window manager names itself on the root before it is ready for windows: openbox, started on
  // a busy machine, may leave a window mapped in its first moments unmapped for good. A probe
  // window that it takes in (it gives it an ICCCM state) within `ms` milliseconds shows that it is
  // ready; a probe it lets lie a second is dropped for a new one.
  bool TakesAWindowIn(int ms) const {
    ::Display* display = XOpenDisplay(display_.c_str());
    if (display == nullptr) return false;
    const Atom wm_state = XInternAtom(display, "WM_STATE", False);
    bool taken = false;
    for (int waited = 0; waited < ms && !taken;) {
      const ::Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
      // A position of the user's own: twm would otherwise wait for the user to place the window.
      XSizeHints placed{};
      placed.flags = USPosition;
      XSetWMNormalHints(display, probe, &placed);
      XMapWindow(display, probe);
      XSync(display, False);
      for (const int probe_ends = waited + 1000; waited < probe_ends && waited < ms && !taken; waited += 20) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* value = nullptr;
        taken = XGetWindowProperty(display, probe, wm_state, 0, 2, False, AnyPropertyType, &type, &format, &items,
                                   &after, &value) == Success && items > 0;
        if (value != nullptr) XFree(value);
        if (!taken) ::usleep(20 * 1000);
      }
      XDestroyWindow(display, probe);
      XSync(display, False);
    }
    XCloseDisplay(display);
    return taken;
  }

  static inline bool refused_ = false;
  pid_t pid_ = -1;
  pid_t window_manager_ = -1;
  int window_manager_patience_ms_ = 20000;
  std::string window_manager_problem_;
  std::string display_;
};

}  // namespace platform_test
