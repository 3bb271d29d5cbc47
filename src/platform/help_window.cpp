/*
 * Shows one help topic as scrollable text. Application::ShowHelp loads the help file afresh on
 * each call, looks up the context and shows either a message box or the single window it keeps
 * between calls. HelpWindow passes the topic to its view and records it in the transcript. The
 * view wraps the topic into lines once, and keys, wheel and bar clicks all move through ScrollTo,
 * which keeps the first line in range.
 */
#include "platform/help_window.h"

#include <algorithm>
#include <memory>

#include "platform/application.h"
#include "platform/cp932.h"
#include "platform/look.h"
#include "platform/transcript.h"

namespace platform {
namespace {

constexpr int kClientWidth = 480;
constexpr int kClientHeight = 360;
constexpr int kPadding = 8;
constexpr int kLineHeight = 12;
constexpr int kColumnWidth = 6;
constexpr int kWheelLines = 3;

}  // namespace

HelpTextView::HelpTextView(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void HelpTextView::SetTopic(const HelpTopic& topic) {
  lines_.clear();
  // Wrapping uses the width at this moment and is not repeated on a resize, so the bounds must be
  // set before the topic.
  const int columns = (Width() - 2 * kPadding - look::kScrollBarSize) / kColumnWidth;
  for (const std::string& line : cp932::WrapByColumns(topic.title, columns)) lines_.push_back({line, true});
  for (const std::string& paragraph : topic.paragraphs) {
    // An empty line goes before each paragraph, which also parts the first one from the title.
    lines_.push_back({"", false});
    for (const std::string& line : cp932::WrapByColumns(paragraph, columns)) lines_.push_back({line, false});
  }
  // Set directly because ScrollTo returns without repainting when the position is already 0, and
  // the new text must be drawn.
  first_ = 0;
  Invalidate();
}

// At the window's size the view is 313 pixels high: (313 - 16) / 12 gives 24 lines.
int HelpTextView::VisibleLines() const { return std::max(1, (Height() - 2 * kPadding) / kLineHeight); }

void HelpTextView::ScrollTo(int first_line) {
  // The last page stays full: with 100 lines and 24 in view, the first line goes no further than
  // 76.
  const int last_first = std::max(0, LineCount() - VisibleLines());
  const int first = std::clamp(first_line, 0, last_first);
  if (first == first_) return;
  first_ = first;
  Invalidate();
}

Rect HelpTextView::BarRect() const {
  return Rect{Width() - 2 - look::kScrollBarSize, 2, Width() - 2, Height() - 2};
}

void HelpTextView::Paint(Canvas& canvas) {
  const Rect all{0, 0, Width(), Height()};
  look::Fill(canvas, all, look::kWindow);
  look::DrawSunkenEdge(canvas, all);
  const Font plain = look::DefaultFont();
  Font bold = plain;
  bold.bold = true;
  int y = kPadding;
  for (int i = first_; i < LineCount() && i < first_ + VisibleLines(); ++i) {
    look::DrawCaption(canvas, kPadding, y, lines_[i].text, lines_[i].heading ? bold : plain, true);
    y += kLineHeight;
  }
  // The scroll bar: its track, and a thumb as long as the share of the text in view.
  const Rect bar = BarRect();
  look::FillDither(canvas, bar);
  if (LineCount() > VisibleLines()) {
    const int track = bar.Height();
    const int thumb = std::max(8, track * VisibleLines() / LineCount());
    const int top = bar.top + (track - thumb) * first_ / std::max(1, LineCount() - VisibleLines());
    const Rect knob{bar.left, top, bar.right, top + thumb};
    look::Fill(canvas, knob, look::kFace);
    look::DrawRaisedEdge(canvas, knob);
  }
}

void HelpTextView::KeyDown(int& key, ShiftState shift) {
  Control::KeyDown(key, shift);
  switch (key) {
    case keys::Up: ScrollTo(first_ - 1); break;
    case keys::Down: ScrollTo(first_ + 1); break;
    // A page is one line less than the view, so one line stays in sight as a link.
    case keys::Prior: ScrollTo(first_ - (VisibleLines() - 1)); break;
    case keys::Next: ScrollTo(first_ + (VisibleLines() - 1)); break;
    case keys::Home: ScrollTo(0); break;
    case keys::End: ScrollTo(LineCount()); break;
    default: return;
  }
  // Zero marks the key as used; other keys leave through the default case with their value kept.
  key = 0;
}

bool HelpTextView::MouseWheel(int delta, ShiftState, int, int) {
  // Each unit of delta moves three lines, a positive one towards the start.
  ScrollTo(first_ - delta * kWheelLines);
  return true;
}

void HelpTextView::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  Control::MouseDown(button, shift, x, y);
  if (button != MouseButton::Left || !BarRect().Contains(Point{x, y})) return;
  // A click on the bar pages towards it.
  const Rect bar = BarRect();
  const int middle = bar.top + bar.Height() * first_ / std::max(1, LineCount());
  ScrollTo(y < middle ? first_ - (VisibleLines() - 1) : first_ + (VisibleLines() - 1));
}

HelpWindow::HelpWindow() : Form("HelpWindow") {
  SetBorderStyle(BorderStyle::Single);
  SetPosition(FormPosition::ScreenCenter);
  SetIndependent(true);
  SetClientSize(kClientWidth, kClientHeight);
  // The three paddings are those above the view, below it and under the button, which is 23 high.
  view_.SetBounds(kPadding, kPadding, kClientWidth - 2 * kPadding, kClientHeight - 3 * kPadding - 23);
  close_.SetCaption("閉じる");
  close_.SetBounds(kClientWidth - kPadding - 75, kClientHeight - kPadding - 23, 75, 23);
  close_.SetCancel(true);
  close_.OnClick = [this](Control&) { Close(); };
}

void HelpWindow::ShowTopic(const HelpTopic& topic) {
  SetCaption(topic.title + " - ヘルプ");
  view_.SetTopic(topic);
  Show();
  view_.SetFocus();
  std::string text;
  for (const std::string& paragraph : topic.paragraphs) {
    if (!text.empty()) text += "\r\n";
    text += paragraph;
  }
  GetTranscript().Add(TranscriptEntry{"help", std::to_string(topic.context), topic.title, text, ""});
}

void Application::ShowHelp(int context) {
  std::string path = help_file_;
  std::replace(path.begin(), path.end(), '\\', '/');  // ".\KORVA.HLP": the working directory
  // Lives only for this call; the window can outlast it because the view copies the text into its
  // own lines.
  const platform::HelpFile file = LoadHelpFile(path);
  if (!file.ok()) {
    MessageBox(file.error, MessageIcon::Error, MessageButtons::Ok);
    return;
  }
  const HelpLookup found = FindTopic(file, context);
  if (found.topic == nullptr) {
    MessageBox(found.error, MessageIcon::Error, MessageButtons::Ok);
    return;
  }
  static std::unique_ptr<HelpWindow> window;
  if (!window) window = std::make_unique<HelpWindow>();
  window->ShowTopic(*found.topic);
}

}  // namespace platform
