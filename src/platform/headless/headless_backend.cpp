/*
 * Runs the application on a clock that is just a number: Sleep(), Advance() and RunTimersOut()
 * move it, and never backwards. The latter two jump from one timer's due time to the next and let
 * the application deliver the ticks.
 */
#include "platform/headless/headless_backend.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/form.h"

namespace platform {

void HeadlessBackend::WaitEvents(std::int64_t) {
  // The virtual clock does not run while the program waits: time passes only when the input says so.
  if (!idle_ || !idle_()) App().Terminate();
}

void HeadlessBackend::FormChanged(Form& form) {
  // A form gets its entry when first reported visible; from then on the entry is kept up to date
  // even while the form is hidden.
  if (!form.Visible() && !windows_.contains(&form)) return;
  HeadlessWindow& window = windows_[&form];
  window.owner = App().OwnerOf(form);
  window.modal = form.IsModal();
  window.min_size = form.MinClientSize();
  window.max_size = form.MaxClientSize();
}

const HeadlessWindow* HeadlessBackend::WindowOf(const Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : &it->second;
}

void HeadlessBackend::Sleep(int milliseconds) { now_ += std::max(milliseconds, 0); }

void HeadlessBackend::Advance(std::int64_t milliseconds) {
  const std::int64_t end = now_ + std::max<std::int64_t>(milliseconds, 0);
  for (;;) {
    const std::int64_t due = App().NextTimerDue();
    if (due < 0 || due > end) break;
    // An overdue timer must not turn the clock back. From 100, advancing 50 with a timer due at
    // 120 delivers it at 120 and ends at 150.
    now_ = std::max(now_, due);
    App().ProcessMessages();
  }
  now_ = std::max(now_, end);
  App().ProcessMessages();
}

bool HeadlessBackend::RunTimersOut(std::int64_t limit) {
  const std::int64_t end = now_ + std::max<std::int64_t>(limit, 0);
  for (;;) {
    const std::int64_t due = App().NextTimerDue();
    if (due < 0) return true;
    if (due > end) {
      now_ = std::max(now_, end);
      return false;
    }
    now_ = std::max(now_, due);
    App().ProcessMessages();
  }
}

HeadlessBackend* CurrentHeadlessBackend() {
  return dynamic_cast<HeadlessBackend*>(&App().GetBackend());
}

}  // namespace platform
