#pragma once
// The headless backend's virtual clock and scripted input, with the windows put on screen by the
// SDL backend as the game runs for a player: every frame presented through it, the windows
// raised, the cursor set, and the window system's events (exposures, focus, placing) read from it
// whenever the game looks for input. As in the real game, nothing reads back the texts shown.
// Beside it, the screen pixels that changed are counted from the pictures themselves.
#include <time.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/headless/headless_backend.h"
#include "screen_pixels.h"

namespace bench {

class ScreenBackend : public platform::HeadlessBackend {
 public:
  // `scale` is the factor the SDL backend `screen` was opened at. The changed pixels are counted
  // when `count_changes` says so: the comparisons take CPU and memory traffic of their own, which a
  // figure read as a reference had better not carry.
  ScreenBackend(std::unique_ptr<platform::Backend> screen, int scale, bool count_changes);

  bool ReadsTranscript() const override { return false; }
  bool ShowsFrames() const override { return true; }
  void PollEvents() override;
  void WaitEvents(std::int64_t deadline) override;
  void FormChanged(platform::Form& form) override;
  void FormDestroyed(platform::Form& form) override;
  void RaiseForm(platform::Form& form) override;
  void Present(platform::Form& form, const platform::Bitmap& picture, std::span<const platform::Rect> changed) override;
  void SetCursor(const platform::CursorShape* shape) override;
  void SetIcon(const platform::Bitmap& picture, platform::Color transparent) override;
  platform::Point ScreenSize() override { return screen_->ScreenSize(); }

  // The screen pixels the SDL backend has sent so far, at the window's scale.
  std::int64_t PixelsSent();
  // The screen pixels that changed so far, at the window's scale; 0 when they are not counted.
  std::int64_t PixelsChanged() const { return pixels_ ? pixels_->Changed() : 0; }
  // Whether the X server's screen, read back, shows in `form`'s window what the pictures presented
  // so far put there (the game and the server done: see XServer::AwaitIdle).
  bool ScreenShows(const platform::Form& form);
  // The CPU this process has spent counting the changed pixels, in milliseconds: not the game's.
  double CountingMs() const { return counting_ms_; }

 private:
  // Runs `work` on the counted screen, if any, its CPU put down as the benchmark's own.
  template <typename Work>
  void Count(Work work) {
    if (!pixels_) return;
    timespec start{};
    timespec end{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work(*pixels_);
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    counting_ms_ += static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 + static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
  }
  // The spot of `form`'s window on the screen, as the SDL backend last knows it.
  platform::Point WindowSpot(const platform::Form& form);

  std::unique_ptr<platform::Backend> screen_;
  int scale_;
  std::optional<ScreenPixels> pixels_;
  double counting_ms_ = 0;
};

// The ScreenBackend the program runs on now, nullptr when it runs on another.
ScreenBackend* CurrentScreenBackend();

}  // namespace bench
