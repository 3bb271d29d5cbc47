/*
 * Window calls go to the wrapped SDL backend and, except for frames and the event poll, to the
 * headless base class as well. With counting on, presenting, raising and hiding also run on a
 * ScreenPixels model inside Count, which times them. ScreenShows takes its expected picture from
 * that model and compares it with the real X window.
 */
#include "screen_backend.h"

#include <SDL2/SDL_video.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/sdl/sdl_backend.h"
#include "x_window_watch.h"

namespace bench {
namespace {

// The screen's size in its own pixels, from the SDL backend's screen at `scale`.
platform::Point ScreenPixelsOf(platform::Backend& screen, int scale) {
  const platform::Point size = screen.ScreenSize();
  return platform::Point{size.x * scale, size.y * scale};
}

}  // namespace

ScreenBackend::ScreenBackend(std::unique_ptr<platform::Backend> screen, int scale, bool count_changes)
    : screen_(std::move(screen)), scale_(scale) {
  // Reads screen_ because the move has emptied the parameter. At scale 2, a reported 640 x 480
  // makes a model of 1280 x 960 pixels.
  if (count_changes) pixels_.emplace(ScreenPixelsOf(*screen_, scale), scale);
}

void ScreenBackend::PollEvents() { screen_->PollEvents(); }

void ScreenBackend::WaitEvents(std::int64_t deadline) {
  // What the window system sent comes first, as the game's wait hands it on; then the input.
  screen_->PollEvents();
  // The poll may have ended the program, and then the headless wait must not start.
  if (platform::App().Terminated()) return;
  HeadlessBackend::WaitEvents(deadline);
}

void ScreenBackend::FormChanged(platform::Form& form) {
  HeadlessBackend::FormChanged(form);
  screen_->FormChanged(form);
  // Only hiding is passed on: a form that becomes visible enters the model with its first frame,
  // which brings the picture.
  if (!form.Visible()) Count([&](ScreenPixels& pixels) { pixels.Hide(form); });
}

void ScreenBackend::FormDestroyed(platform::Form& form) {
  HeadlessBackend::FormDestroyed(form);
  screen_->FormDestroyed(form);
  // The model finds windows by form address, so an entry left behind could be taken for a later
  // form at the same address.
  Count([&](ScreenPixels& pixels) { pixels.Hide(form); });
}

void ScreenBackend::RaiseForm(platform::Form& form) {
  HeadlessBackend::RaiseForm(form);
  screen_->RaiseForm(form);
  Count([&](ScreenPixels& pixels) { pixels.Raise(form); });
}

void ScreenBackend::Present(platform::Form& form, const platform::Bitmap& picture,
                            std::span<const platform::Rect> changed) {
  screen_->Present(form, picture, changed);
  Count([&](ScreenPixels& pixels) { pixels.Present(form, WindowSpot(form), picture, changed); });
}

void ScreenBackend::SetCursor(const platform::CursorShape* shape) {
  HeadlessBackend::SetCursor(shape);
  screen_->SetCursor(shape);
}

void ScreenBackend::SetIcon(const platform::Bitmap& picture, platform::Color transparent) {
  HeadlessBackend::SetIcon(picture, transparent);
  screen_->SetIcon(picture, transparent);
}

std::int64_t ScreenBackend::PixelsSent() { return platform::PixelsSentOf(*screen_); }

platform::Point ScreenBackend::WindowSpot(const platform::Form& form) {
  platform::Point at{};
  if (SDL_Window* window = platform::SdlWindowOf(*screen_, form); window != nullptr) {
    SDL_GetWindowPosition(window, &at.x, &at.y);
  }
  return at;
}

bool ScreenBackend::ScreenShows(const platform::Form& form) {
  const std::unique_ptr<XWindowWatch> watch = XWindowWatch::Open();
  // False also means that no comparison was possible: no X connection, no counting or, below, no
  // window found.
  if (!watch || !pixels_) return false;
  const int width = form.Width() * scale_;
  const int height = form.Height() * scale_;
  const unsigned long window = watch->FindWindow(::getpid(), width, height);
  if (window == 0) return false;
  std::vector<std::uint32_t> expected = pixels_->Area(platform::RectAt(WindowSpot(form).x, WindowSpot(form).y, width, height));
  // Red and blue trade places and the high byte is dropped: 0x00123456 becomes 0x00563412, and the
  // background becomes 0.
  for (std::uint32_t& c : expected) c = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);  // as X keeps it
  return watch->Shows(window, expected, width, height);
}

ScreenBackend* CurrentScreenBackend() { return dynamic_cast<ScreenBackend*>(&platform::App().GetBackend()); }

}  // namespace bench
