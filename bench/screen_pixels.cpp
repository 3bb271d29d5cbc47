/*
 * Keeps a copy of the screen in memory and counts the pixels whose value changes. Present, Hide
 * and Raise first bring the window stack and the stored pictures up to date, then pass the
 * affected rectangle to Recompose, which alone writes the screen after construction and raises the
 * count. That order matters, since Recompose composes from the stack and its pictures as they
 * stand.
 */
#include "screen_pixels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/form.h"

namespace bench {
namespace {

// The root window's background: no colour of the game's has its high byte set.
constexpr std::uint32_t kBackground = 0xFF000000u;

}  // namespace

// Starting from the background value lets a window's black pixels count when it first appears,
// since 0 differs from 0xFF000000.
ScreenPixels::ScreenPixels(platform::Point size, int scale)
    : size_(size), scale_(scale), screen_(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y), kBackground) {}

std::vector<ScreenPixels::Window>::iterator ScreenPixels::Find(const platform::Form& form) {
  return std::find_if(stack_.begin(), stack_.end(), [&](const Window& w) { return w.form == &form; });
}

platform::Rect ScreenPixels::OnScreen(const Window& w) const {
  return platform::RectAt(w.at.x, w.at.y, w.picture.Width() * scale_, w.picture.Height() * scale_);
}

void ScreenPixels::Present(const platform::Form& form, platform::Point at, const platform::Bitmap& picture,
                           std::span<const platform::Rect> changed) {
  auto it = Find(form);
  if (it == stack_.end()) {
    stack_.push_back(Window{&form, at, picture});
    Recompose(OnScreen(stack_.back()));
    return;
  }
  Window& w = *it;
  if (w.at != at || w.picture.Width() != picture.Width() || w.picture.Height() != picture.Height()) {
    // The old rectangle must be taken before w changes. Both calls then compose the final state,
    // so a pixel lying in both rectangles counts at most once.
    const platform::Rect before = OnScreen(w);
    w.at = at;
    w.picture = picture;
    Recompose(before);
    Recompose(OnScreen(w));
    return;
  }
  // Within the parts the game says changed (nothing else of a picture can differ from the one
  // before), row by row, the span between the first and the last pixel that differ.
  const platform::Rect whole{0, 0, picture.Width(), picture.Height()};
  for (const platform::Rect& part : changed) {
    const platform::Rect area = platform::Intersect(part, whole);
    if (area.Empty()) continue;
    const auto width = static_cast<std::size_t>(area.Width());
    for (int y = area.top; y < area.bottom; ++y) {
      const platform::Color* now = picture.Row(y) + area.left;
      platform::Color* was = w.picture.Row(y) + area.left;
      if (std::memcmp(now, was, width * sizeof(platform::Color)) == 0) continue;
      // The memcmp above found a difference, so both scans stop without a bounds check. In a row
      // of 6 with pixels 2 and 4 changed, first is 2, last is 4 and 3 pixels are copied.
      std::size_t first = 0;
      while (now[first] == was[first]) ++first;
      std::size_t last = width - 1;
      while (now[last] == was[last]) --last;
      // Stored before composing, which reads this picture; a later part that overlaps this one
      // then finds these pixels equal.
      std::memcpy(was + first, now + first, (last - first + 1) * sizeof(platform::Color));
      Recompose(platform::RectAt(at.x + (area.left + static_cast<int>(first)) * scale_, at.y + y * scale_,
                                 static_cast<int>(last - first + 1) * scale_, scale_));
    }
  }
}

void ScreenPixels::Hide(const platform::Form& form) {
  auto it = Find(form);
  if (it == stack_.end()) return;
  const platform::Rect area = OnScreen(*it);
  stack_.erase(it);
  Recompose(area);
}

void ScreenPixels::Raise(const platform::Form& form) {
  auto it = Find(form);
  if (it == stack_.end()) return;
  // With A, B, C from the bottom, raising A gives B, C, A; raising the top window moves nothing
  // and counts nothing.
  std::rotate(it, it + 1, stack_.end());
  Recompose(OnScreen(stack_.back()));
}

std::vector<std::uint32_t> ScreenPixels::Area(platform::Rect area) const {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(area.Width()) * static_cast<std::size_t>(area.Height()));
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      // Spots off the screen read as background, so the result keeps width times height entries
      // even for a window partly outside.
      const bool on = x >= 0 && y >= 0 && x < size_.x && y < size_.y;
      pixels.push_back(on ? screen_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x) + static_cast<std::size_t>(x)] : kBackground);
    }
  }
  return pixels;
}

void ScreenPixels::Recompose(platform::Rect area) {
  area = platform::Intersect(area, platform::Rect{0, 0, size_.x, size_.y});
  if (area.Empty()) return;
  std::vector<const Window*> covering;
  for (int y = area.top; y < area.bottom; ++y) {
    covering.clear();  // top first
    for (auto w = stack_.rbegin(); w != stack_.rend(); ++w) {
      const platform::Rect r = OnScreen(*w);
      if (y >= r.top && y < r.bottom && r.left < area.right && r.right > area.left) covering.push_back(&*w);
    }
    std::uint32_t* row = &screen_[static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.x)];
    for (int x = area.left; x < area.right;) {
      // The run of pixels from x on that one window shows (the one on top there), or the
      // background shows, up to where another window's edge may change that.
      const Window* shown = nullptr;
      // Say the area spans 0 to 100, the top window 40 to 60 and a lower one 0 to 80. The runs are
      // 0 to 40 lower, 40 to 60 top, 60 to 80 lower and 80 to 100 background.
      int end = area.right;
      for (const Window* w : covering) {
        const int left = w->at.x;
        const int right = w->at.x + w->picture.Width() * scale_;
        if (x >= left && x < right) {
          shown = w;
          end = std::min(end, right);
          break;
        }
        if (left > x) end = std::min(end, left);  // a window above begins further on
      }
      if (shown == nullptr) {
        for (; x < end; ++x) {
          if (row[x] != kBackground) {
            row[x] = kBackground;
            ++changed_;
          }
        }
        continue;
      }
      const platform::Color* source = shown->picture.Row((y - shown->at.y) / scale_);
      for (; x < end; ++x) {
        // The offset is never negative here, so the division rounds down: at scale 2, offsets 6
        // and 7 both read source pixel 3.
        const std::uint32_t pixel = source[(x - shown->at.x) / scale_];
        if (row[x] != pixel) {
          row[x] = pixel;
          ++changed_;
        }
      }
    }
  }
}

}  // namespace bench
