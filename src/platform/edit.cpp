/*
 * Edits and draws one line of CP932 text. The caret and scroll offsets are byte positions that
 * must rest on character boundaries, so every move goes by whole characters. Key and mouse
 * handlers change only text and caret; Paint then settles the scroll offset, which MouseDown reads
 * to map a click back to a character. User edits end in Changed, which repaints and fires
 * OnChange, while SetText only repaints.
 */
#include "platform/edit.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/cp932.h"
#include "platform/look.h"

namespace platform {
namespace {

constexpr int kTextLeft = 3;  // the border and a pixel of margin

}  // namespace

Edit::Edit(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void Edit::SetText(std::string text) {
  text_ = std::move(text);
  caret_ = text_.size();
  scroll_ = 0;
  Invalidate();
}

// Scans from the front because a trail byte can have the value of a lead byte, so stepping
// backwards is ambiguous. For bytes 41 82 A0, position 3 gives 1; position 0 stays 0.
std::size_t Edit::PreviousStart(std::size_t position) const {
  std::size_t start = 0;
  for (std::size_t p = 0; p < position; p += cp932::CharLength(text_, p)) start = p;
  return start;
}

std::size_t Edit::NextStart(std::size_t position) const {
  return std::min(position + cp932::CharLength(text_, position), text_.size());
}

void Edit::Changed() {
  Invalidate();
  if (OnChange) OnChange(*this);
}

void Edit::InsertCharacter(std::string_view character) {
  // The cast matters where char is signed: lead bytes would compare as negative and be dropped.
  if (static_cast<std::uint8_t>(character[0]) < 0x20 || character[0] == 0x7F) return;  // no controls
  text_.insert(caret_, character);
  caret_ += character.size();
  Changed();
}

void Edit::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) {
    // The boundary nearest the point.
    int left = kTextLeft;
    std::size_t pos = scroll_;
    while (pos < text_.size()) {
      const std::size_t length = cp932::CharLength(text_, pos);
      const int width = look::TextWidth(std::string_view(text_).substr(pos, length), font_);
      // With a character 8 wide at 3, x = 6 puts the caret before it and x = 7 after it.
      if (x < left + width / 2) break;
      left += width;
      pos += length;
    }
    caret_ = pos;
    Invalidate();
  }
  Control::MouseDown(button, shift, x, y);
}

void Edit::KeyDown(int& key, ShiftState shift) {
  Control::KeyDown(key, shift);
  switch (key) {
    case keys::Left: caret_ = PreviousStart(caret_); break;
    case keys::Right: caret_ = NextStart(caret_); break;
    case keys::Home: caret_ = 0; break;
    case keys::End: caret_ = text_.size(); break;
    case keys::Back:
      if (caret_ == 0) break;
      {
        const std::size_t start = PreviousStart(caret_);
        text_.erase(start, caret_ - start);
        caret_ = start;
        // Comes after the caret update, so an OnChange handler sees a valid position.
        Changed();
      }
      break;
    case keys::Delete:
      if (caret_ < text_.size()) {
        text_.erase(caret_, NextStart(caret_) - caret_);
        Changed();
      }
      break;
    // Other keys keep their value, so the caller can still act on them.
    default: return;
  }
  key = 0;
  Invalidate();
}

void Edit::KeyPress(char& key) {
  Control::KeyPress(key);
  // An OnKeyPress handler swallows the character by zeroing it.
  if (key == 0) return;
  const char byte = key;
  key = 0;
  if (pending_lead_ != 0) {
    const char pair[2] = {pending_lead_, byte};
    pending_lead_ = 0;
    // Without a valid trail byte the waiting lead is dropped and this byte is handled afresh
    // below.
    if (cp932::IsTrailByte(static_cast<std::uint8_t>(byte))) {
      InsertCharacter(std::string_view(pair, 2));
      return;
    }
  }
  if (cp932::IsLeadByte(static_cast<std::uint8_t>(byte))) {
    pending_lead_ = byte;
    return;
  }
  InsertCharacter(std::string_view(&byte, 1));
}

void Edit::Paint(Canvas& canvas) {
  const Rect all{0, 0, Width(), Height()};
  const bool enabled = look::ShowsEnabled(*this);
  look::Fill(canvas, all, look::kWindow);
  const int room = std::max(Width() - 2 * kTextLeft, 0);
  // Scroll so that the caret stays in view.
  if (caret_ < scroll_) scroll_ = caret_;
  const std::string_view text(text_);
  // Drops whole characters from the left until the text before the caret fits.
  while (scroll_ < caret_ && look::TextWidth(text.substr(scroll_, caret_ - scroll_), font_) > room) {
    scroll_ = NextStart(scroll_);
  }
  Font font = font_;
  if (!enabled) font.color = look::kShadow;
  const int line_height = look::LineHeight(font_);
  const int y = (Height() - line_height) / 2;
  look::DrawCaption(canvas, kTextLeft, y, text.substr(scroll_), font, true);
  if (Focused() && enabled) {
    const int x = kTextLeft + look::TextWidth(text.substr(scroll_, caret_ - scroll_), font_);
    look::Fill(canvas, Rect{x, y, x + 1, y + line_height}, look::kWindowText);
  }
  look::DrawSunkenEdge(canvas, all);
}

}  // namespace platform
