#pragma once
// A timer of the window toolkit: OnTimer runs every Interval milliseconds while Enabled, from the
// message loop or ProcessMessages (never during a pause). A tick is never delivered while the
// timer's own handler runs; switching the timer off drops a pending tick; switching it on or
// changing the interval, even inside its own handler, starts the interval afresh.
#include <cstdint>
#include <functional>

namespace platform {

class Timer {
 public:
  Timer();  // enabled, 1000 ms, as the toolkit's timers start
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);  // 0 or less: the timer does not tick
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void(Timer& sender)> OnTimer;

  // For the application: whether the timer ticks at all, when it is due next, whether its handler
  // is running now.
  bool Ticking() const { return enabled_ && interval_ > 0; }
  std::int64_t Due() const { return due_; }
  bool Running() const { return running_; }
  void Rebase(std::int64_t shift) { due_ += shift; }  // the clock changed by `shift`

 private:
  friend class Application;
  void Restart();

  int interval_ = 1000;
  bool enabled_ = true;
  bool running_ = false;
  std::int64_t due_ = 0;
};

}  // namespace platform
