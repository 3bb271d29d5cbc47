/*
 * Stacks the sheets in one rectangle and shows the one at active_, while the tabs are not controls
 * but areas computed from the sheets' captions. TabRect serves both painting and mouse presses,
 * which keeps the two in step. Adding or removing a page, choosing one and resizing all end in
 * LayOut, which brings the sheets' bounds and visibility in line with active_.
 */
#include "platform/page_control.h"

#include <algorithm>
#include <utility>

#include "platform/look.h"
#include "platform/tab_sheet.h"

namespace platform {
namespace {

constexpr int kTabPadding = 6;   // blank on each side of a tab's caption
constexpr int kFrame = 2;        // the raised frame around the sheets
constexpr int kSheetMargin = 2;  // face between the frame and a sheet

}  // namespace

PageControl::PageControl(Control* parent, std::string name) : Control(parent, std::move(name)) {}

PageControl::~PageControl() {
  // The back pointer would dangle once this control is gone.
  for (TabSheet* sheet : pages_) sheet->pages_ = nullptr;  // sheets that outlive the control
}

TabSheet* PageControl::Page(int index) const {
  return index >= 0 && index < PageCount() ? pages_[index] : nullptr;
}

void PageControl::SetActivePageIndex(int index) {
  // Any index out of range becomes -1, which makes LayOut hide all the sheets.
  active_ = index >= 0 && index < PageCount() ? index : -1;
  LayOut();
}

void PageControl::SetActivePage(TabSheet& sheet) {
  const auto it = std::find(pages_.begin(), pages_.end(), &sheet);
  if (it != pages_.end()) SetActivePageIndex(static_cast<int>(it - pages_.begin()));
}

void PageControl::AddPage(TabSheet& sheet) {
  pages_.push_back(&sheet);
  // With no page active, the first page is shown, even when the one just added stands further
  // back.
  if (active_ < 0) active_ = 0;
  LayOut();
}

void PageControl::RemovePage(TabSheet& sheet) {
  const auto it = std::find(pages_.begin(), pages_.end(), &sheet);
  if (it == pages_.end()) return;
  const int index = static_cast<int>(it - pages_.begin());
  pages_.erase(it);
  // Keeps the same sheet active when an earlier one goes: with C active in A, B, C, removing A
  // moves active_ from 2 to 1. Removing C itself also gives 1, so B shows; removing an active B
  // leaves 1, now C.
  if (index < active_ || active_ >= PageCount()) --active_;
  if (active_ < 0 && PageCount() > 0) active_ = 0;
  LayOut();
}

int PageControl::TabHeight() const { return look::LineHeight(look::DefaultFont()) + 8; }

Rect PageControl::TabRect(int index) const {
  if (index < 0 || index >= PageCount()) return Rect{};
  int left = kFrame;
  // With captions 30 and 40 pixels wide, tab 0 takes 30 + 12 = 42, so tab 1 starts at 2 + 42 = 44
  // and is 52 wide.
  for (int i = 0; i < index; ++i) left += look::TextWidth(pages_[i]->Caption(), pages_[i]->TextFont()) + 2 * kTabPadding;
  const int width = look::TextWidth(pages_[index]->Caption(), pages_[index]->TextFont()) + 2 * kTabPadding;
  return RectAt(left, 2, width, TabHeight() - 2);
}

Rect PageControl::SheetRect() const {
  const int inset = kFrame + kSheetMargin;
  // The lower bounds on right and bottom keep the rectangle from turning inside out when the
  // control is smaller than its insets.
  return Rect{inset, TabHeight() + inset, std::max(Width() - inset, inset), std::max(Height() - inset, TabHeight() + inset)};
}

void PageControl::LayOut() {
  const Rect sheet = SheetRect();
  for (int i = 0; i < PageCount(); ++i) {
    pages_[i]->SetBounds(sheet.left, sheet.top, sheet.Width(), sheet.Height());
    pages_[i]->SetVisible(i == active_);
  }
  Invalidate();
}

void PageControl::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) {
    for (int i = 0; i < PageCount(); ++i) {
      // A press on the active tab is passed over, so it does not run OnChange.
      if (i != active_ && TabRect(i).Contains(Point{x, y})) {
        SetActivePageIndex(i);
        if (OnChange) OnChange(*this);
        break;
      }
    }
  }
  Control::MouseDown(button, shift, x, y);
}

void PageControl::Paint(Canvas& canvas) {
  const int tab_height = TabHeight();
  look::Fill(canvas, Rect{0, 0, Width(), Height()}, look::kFace);
  look::DrawRaisedEdge(canvas, Rect{0, tab_height, Width(), Height()});
  const bool enabled = look::ShowsEnabled(*this);
  // The tabs behind first, then the chosen one standing two pixels taller and wider over the frame.
  const auto draw_tab = [&](int i, const Rect& r) {
    look::Fill(canvas, r, look::kFace);
    look::Fill(canvas, Rect{r.left, r.top + 2, r.left + 1, r.bottom}, look::kHighlight);       // left
    look::Fill(canvas, Rect{r.left + 1, r.top + 1, r.left + 2, r.top + 2}, look::kHighlight);  // corner
    look::Fill(canvas, Rect{r.left + 2, r.top, r.right - 2, r.top + 1}, look::kHighlight);     // top
    look::Fill(canvas, Rect{r.right - 2, r.top + 1, r.right - 1, r.top + 2}, look::kDarkShadow);
    look::Fill(canvas, Rect{r.right - 1, r.top + 2, r.right, r.bottom}, look::kDarkShadow);  // right
    look::Fill(canvas, Rect{r.right - 2, r.top + 2, r.right - 1, r.bottom}, look::kShadow);
    look::DrawCaptionCentered(canvas, r, pages_[i]->Caption(), pages_[i]->TextFont(), enabled);
  };
  for (int i = 0; i < PageCount(); ++i) {
    if (i != active_) draw_tab(i, TabRect(i));
  }
  if (const Rect r = TabRect(active_); !r.Empty()) {
    // Covers the neighbours' edges by two pixels and the frame's top row by one, so the tab joins
    // the page below. With no active page TabRect gives an empty rectangle and this is skipped.
    draw_tab(active_, Rect{r.left - 2, r.top - 2, r.right + 2, r.bottom + 1});
  }
}

}  // namespace platform
