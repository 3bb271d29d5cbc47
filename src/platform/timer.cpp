/*
 * Keeps the due time current and the timer registered with the application from construction to
 * destruction.
 */
#include "platform/timer.h"

#include "platform/application.h"

namespace platform {

Timer::Timer() {
  Restart();
  App().RegisterTimer(*this);
}

Timer::~Timer() { App().UnregisterTimer(*this); }

void Timer::SetInterval(int milliseconds) {
  // Setting the same interval again does not postpone the pending tick.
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

}  // namespace platform
