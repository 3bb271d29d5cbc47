/*
 * Breaks a caption into lines, fits the label to them when asked, and draws them. Lines supplies
 * the breaks to both ApplyAutoSize and Paint, so the fitted height agrees with what is drawn. Text
 * and size changes refit the label too.
 */
#include "platform/label.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/cp932.h"

namespace platform {

Label::Label(Control* parent, std::string name) : CaptionControl(parent, std::move(name)) {}

void Label::SetWordWrap(bool wrap) {
  word_wrap_ = wrap;
  Invalidate();
  ApplyAutoSize();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Label::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void Label::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  ApplyAutoSize();
}

void Label::SetFaceColor(Color color) {
  color_ = color;
  Invalidate();
}

// Rounded down: 100 pixels with 6-pixel columns give 16.
int Label::Columns() const { return Width() / look::ColumnWidth(TextFont()); }

std::vector<std::string> Label::Lines() const {
  return cp932::WrapByColumns(Caption(), word_wrap_ ? Columns() : INT_MAX);
}

void Label::ApplyAutoSize() {
  if (!auto_size_) return;
  const std::vector<std::string> lines = Lines();
  const int height = static_cast<int>(lines.size()) * look::LineHeight(TextFont());
  int width = Width();
  // A wrapped label keeps its width because the breaks were computed from it.
  if (!word_wrap_) {
    width = 0;
    for (const std::string& line : lines) width = std::max(width, look::TextWidth(line, TextFont()));
  }
  SetBounds(Left(), Top(), width, height);
}

void Label::Paint(Canvas& canvas) {
  if (!transparent_) look::Fill(canvas, Rect{0, 0, Width(), Height()}, color_);
  const int line_height = look::LineHeight(TextFont());
  const bool enabled = look::ShowsEnabled(*this);
  int y = 0;
  for (const std::string& line : Lines()) {
    if (y >= Height()) break;
    int x = 0;
    if (alignment_ != Alignment::Left) {
      // Negative when the line is wider than the label: at -10, right alignment starts at x = -10
      // and cuts the line's beginning, while centring starts at -5.
      const int room = Width() - look::TextWidth(line, TextFont());
      x = alignment_ == Alignment::Right ? room : room / 2;
    }
    look::DrawCaption(canvas, x, y, line, TextFont(), enabled);
    y += line_height;
  }
}

}  // namespace platform
