#pragma once
// What the screen of an X server without a window manager shows of the game's windows, pixel by
// pixel at the windows' scale: each window at its spot, the one last mapped or raised on top, the
// rest of the screen its background. Fed with every picture the game presents, it counts the
// screen pixels that change, apart from what the backend sends: the pixels a window shows anew
// when it appears, the ones it uncovers when it goes, and those a frame changes within it.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {
class Form;
}

namespace bench {

class ScreenPixels {
 public:
  ScreenPixels(platform::Point size, int scale);

  // `form`'s window shows `picture` with its client's top-left corner at `at` on the screen, where
  // only the parts `changed` (at factor 1) differ from its picture before; a window not yet on the
  // screen goes on top of the others, all of it new.
  void Present(const platform::Form& form, platform::Point at, const platform::Bitmap& picture,
               std::span<const platform::Rect> changed);
  // The window leaves the screen, uncovering what lies under it.
  void Hide(const platform::Form& form);
  // The window goes on top of the others.
  void Raise(const platform::Form& form);

  // The screen's pixels in `area` (0xBBGGRR, the background 0xFF000000), row after row.
  std::vector<std::uint32_t> Area(platform::Rect area) const;

  // The screen pixels that have changed so far.
  std::int64_t Changed() const { return changed_; }

 private:
  struct Window {
    const platform::Form* form;
    platform::Point at;
    platform::Bitmap picture;
  };
  std::vector<Window>::iterator Find(const platform::Form& form);
  platform::Rect OnScreen(const Window& w) const;
  // The pixels of `area` (screen coordinates) composed afresh, the changed ones counted.
  void Recompose(platform::Rect area);

  platform::Point size_;
  int scale_;
  std::vector<Window> stack_;  // bottom first
  std::vector<std::uint32_t> screen_;
  std::int64_t changed_ = 0;
};

}  // namespace bench
