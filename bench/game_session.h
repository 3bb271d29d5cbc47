#pragma once
// The real program for the benchmarks: started on a headless backend, taken from the title to the
// player's first prompt, and played on by ending turns, every question answered as a patient
// player would. Optionally on screen: the windows shown and every frame presented through the
// SDL backend, as the game runs for a player.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/headless/headless_backend.h"

namespace bench {

// The headless backend's virtual clock and input, with the windows put on screen by another
// backend (the SDL one): each frame the program presents goes to it. As in the real game, nothing
// reads back the texts shown.
class ScreenBackend : public platform::HeadlessBackend {
 public:
  explicit ScreenBackend(std::unique_ptr<platform::Backend> screen) : screen_(std::move(screen)) {}

  bool ReadsTranscript() const override { return false; }
  bool ShowsFrames() const override { return true; }
  void FormChanged(platform::Form& form) override { screen_->FormChanged(form); }
  void FormDestroyed(platform::Form& form) override { screen_->FormDestroyed(form); }
  void Present(platform::Form& form, const platform::Bitmap& picture, std::span<const platform::Rect> changed) override {
    screen_->Present(form, picture, changed);
  }

 private:
  std::unique_ptr<platform::Backend> screen_;
};

// Where the windows of a benchmark's game go.
enum class Screen {
  kNone,   // nowhere: the headless backend alone
  kDummy,  // the SDL backend at scale 1 on the dummy video driver (unless SDL_VIDEODRIVER names another)
  kX11,    // the SDL backend on the X display of DISPLAY, at a scale given
};

// Runs the benchmarks in a scratch working directory and settings folder of their own.
void UseScratchFolders();
// The program started afresh, scenario `scenario` chosen on the title, warlord 1 confirmed: the
// player's first prompt is up. On screen, the SDL backend shows the windows; false when it cannot
// be opened (`error` then says why).
bool StartGame(int scenario, Screen screen, int scale = 1, std::string* error = nullptr);
inline bool StartGame(int scenario, bool on_screen) {
  return StartGame(scenario, on_screen ? Screen::kDummy : Screen::kNone);
}
// Ends turns until the year changes, playing the battles brought to the player; returns whether
// the game is still going.
bool PlayOneYear();

// Changes what city c's area on the map shows: its garrison by one troop mark, there and back.
void ChangeCity(int c, bool there);
// The frames each iteration put on screen, since the count `frames_before`, as a counter.
void CountFrames(benchmark::State& state, std::int64_t frames_before);

}  // namespace bench
