#pragma once
// The real program for the benchmarks: started on a headless backend, taken from the title to the
// player's first prompt, and played on by ending turns, every question answered as a patient
// player would. Optionally on a backend that composes every changed window, as a screen does.
#include <cstdint>
#include <map>

#include "platform/bitmap.h"
#include "platform/headless/headless_backend.h"

namespace bench {

// A headless backend that asks for frames like a screen: each changed window is composed and the
// changed part of its picture copied out to the window's own screen buffer, as the SDL backend
// uploads it into the window's texture.
class ComposingBackend : public platform::HeadlessBackend {
 public:
  bool ShowsFrames() const override { return true; }
  void Present(platform::Form& form, const platform::Bitmap& picture, const platform::Rect& changed) override;

 private:
  std::map<const platform::Form*, platform::Bitmap> screens_;
};

// Runs the benchmarks in a scratch working directory and settings folder of their own.
void UseScratchFolders();
// The program started afresh on a new headless backend (composing or not), scenario `scenario`
// chosen on the title, warlord 1 confirmed: the player's first prompt is up.
void StartGame(int scenario, bool composing);
// Ends turns until the year changes, playing the battles brought to the player; returns whether
// the game is still going.
bool PlayOneYear();

}  // namespace bench
