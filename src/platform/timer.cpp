#include "platform/timer.h"

#include "platform/application.h"

namespace platform {

Timer::Timer() {
  Restart();
  App().RegisterTimer(*this);
}

Timer::~Timer() { App().UnregisterTimer(*this); }

void Timer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void Timer::Restart() { due_ = App().Now() + interval_; }

void Timer::Tick(std::int64_t now) {
  // The next interval counts from this tick; the handler may restart it by switching the timer.
  due_ = now + interval_;
  running_ = true;
  struct Done {
    Timer* timer;
    ~Done() { timer->running_ = false; }
  } done{this};
  if (OnTimer) OnTimer(*this);
}

}  // namespace platform
