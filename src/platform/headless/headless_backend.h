#pragma once
// The backend without a screen, for tests and tools: a virtual clock that only moves when asked
// (pauses and timers cost no real time) and input that comes from an idle handler, called each
// time the program waits for input. Without a handler, or once it has nothing more to give, the
// program quits.
#include <cstdint>
#include <functional>
#include <map>

#include "platform/backend.h"

namespace platform {

// What the window system was told of a form's window, as a desktop's window manager would read it.
struct HeadlessWindow {
  const Form* owner = nullptr;  // the window it is kept above (transient for)
  bool modal = false;
  Point min_size{};  // the client sizes the user may give it
  Point max_size{};
  int raised = 0;  // how often it was brought to the front and given the keyboard
};

class HeadlessBackend : public Backend {
 public:
  // Returns false when there is no more input: the application then quits.
  using IdleHandler = std::function<bool()>;
  void SetIdleHandler(IdleHandler handler) { idle_ = std::move(handler); }

  std::int64_t Now() override { return now_; }
  void PollEvents() override {}
  void WaitEvents(std::int64_t deadline) override;
  void Sleep(int milliseconds) override;
  void FormChanged(Form& form) override;
  void FormDestroyed(Form& form) override { windows_.erase(&form); }
  void RaiseForm(Form& form) override { ++windows_[&form].raised; }
  bool ReadsTranscript() const override { return true; }
  bool ShowsFrames() const override { return false; }
  void Present(Form&, const Bitmap&, std::span<const Rect>) override {}
  void SetCursor(const CursorShape* shape) override { cursor_ = shape; }
  void SetIcon(const Bitmap& picture, Color) override { icon_ = picture; }
  void Beep() override {}
  Point ScreenSize() override { return Point{1024, 768}; }

  const CursorShape* Cursor() const { return cursor_; }
  const Bitmap& Icon() const { return icon_; }
  // The window of a form that has been shown, nullptr for one never shown.
  const HeadlessWindow* WindowOf(const Form& form) const;

  // Lets `milliseconds` of virtual time pass, delivering the timer ticks that fall due on the way
  // (their handlers may open modal forms, which then take their input from the idle handler).
  void Advance(std::int64_t milliseconds);
  // Lets time pass from tick to tick until no timer is running, or at most `limit` milliseconds.
  // Returns whether the timers stopped within the limit.
  bool RunTimersOut(std::int64_t limit);

 private:
  std::int64_t now_ = 0;
  IdleHandler idle_;
  const CursorShape* cursor_ = nullptr;
  Bitmap icon_;
  std::map<const Form*, HeadlessWindow> windows_;
};

// The headless backend in use, nullptr when the application runs on another.
HeadlessBackend* CurrentHeadlessBackend();

}  // namespace platform
