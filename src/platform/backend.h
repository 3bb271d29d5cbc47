#pragma once
// What the application needs of a window system: a clock, input, windows for the visible forms and
// a screen for their pictures. The SDL backend serves players; the headless one serves tests and
// tools with a virtual clock and scripted input.
#include <cstdint>
#include <span>

#include "platform/bitmap.h"
#include "platform/cursor.h"
#include "platform/geometry.h"

namespace platform {

class Form;

class Backend {
 public:
  virtual ~Backend() = default;

  // Milliseconds on a monotonic clock.
  virtual std::int64_t Now() = 0;

  // Hands pending input to the application (its Deliver... calls) without waiting.
  virtual void PollEvents() = 0;
  // The program waits for input: blocks until some may be there or the clock reaches `deadline`
  // (milliseconds; negative: no deadline).
  virtual void WaitEvents(std::int64_t deadline) = 0;
  // A blocking pause in which nothing is delivered.
  virtual void Sleep(int milliseconds) = 0;

  // A form was shown, hidden, moved, resized, retitled or restyled: make its window match, with
  // its owner (Application::OwnerOf), its modality and its size limits.
  virtual void FormChanged(Form& form) = 0;
  virtual void FormDestroyed(Form& form) = 0;
  // Brings a showing form's window to the front and gives it the keyboard.
  virtual void RaiseForm(Form& form) = 0;
  // Whether the texts the program shows are read back from the transcript, as tests and tools do;
  // on a player's screen nothing reads them, and the transcript then records nothing.
  virtual bool ReadsTranscript() const { return false; }
  // Whether there is a screen at all; without one, forms are rendered only when asked for.
  virtual bool ShowsFrames() const { return true; }
  // Puts a showing form's rendered client area on screen; only the `changed` parts of `picture`
  // differ from what the window shows (after a change of size or an exposure it is all of it).
  virtual void Present(Form& form, const Bitmap& picture, std::span<const Rect> changed) = 0;
  // The mouse cursor: `shape`, or the arrow when it is null.
  virtual void SetCursor(const CursorShape* shape) = 0;
  // The icon of every window, those to come included; pixels of `transparent` are see-through.
  virtual void SetIcon(const Bitmap& picture, Color transparent) = 0;
  virtual void Beep() = 0;
  // The screen's size in pixels, for centring forms.
  virtual Point ScreenSize() = 0;
};

}  // namespace platform
