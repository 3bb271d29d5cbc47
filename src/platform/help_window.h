#pragma once
// The plain help window: the title and paragraphs of one help topic, word-wrapped, scrolled with
// the arrow and page keys, the mouse wheel or a click on its scroll bar, closed with its button.
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/form.h"
#include "platform/help_file.h"

namespace platform {

class HelpTextView : public Control {
 public:
  HelpTextView(Control* parent, std::string name);

  void SetTopic(const HelpTopic& topic);
  int FirstLine() const { return first_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  int VisibleLines() const;
  void ScrollTo(int first_line);

  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }
  bool CanFocus() const override { return Reachable(); }
  void KeyDown(int& key, ShiftState shift) override;
  bool MouseWheel(int delta, ShiftState shift, int x, int y) override;
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;

 private:
  struct Line {
    std::string text;  // CP932
    bool heading = false;
  };
  Rect BarRect() const;

  std::vector<Line> lines_;
  int first_ = 0;
};

class HelpWindow : public Form {
 public:
  HelpWindow();
  void ShowTopic(const HelpTopic& topic);
  HelpTextView& View() { return view_; }

 private:
  HelpTextView view_{this, "Text"};
  Button close_{this, "Close"};
};

}  // namespace platform
