#pragma once
// A one-line edit field of CP932 text with a caret. Typed text goes in at the caret character by
// character; typed characters arrive as bytes: a lead byte waits for its trail byte, so that a
// double-byte character is never split. OnChange runs when the user changes the text; setting it
// from code fires nothing.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/control.h"

namespace platform {

class Edit : public Control {
 public:
  Edit(Control* parent, std::string name);

  const std::string& Text() const { return text_; }
  void SetText(std::string text);  // the caret goes to the end
  std::size_t CaretPosition() const { return caret_; }  // a byte offset between characters
  const Font& TextFont() const { return font_; }

  NotifyEvent OnChange;

  bool CanFocus() const override { return Reachable(); }
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void KeyDown(int& key, ShiftState shift) override;
  void KeyPress(char& key) override;
  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 private:
  void InsertCharacter(std::string_view character);  // a typed character (CP932) at the caret
  std::size_t PreviousStart(std::size_t position) const;  // the start of the character before
  std::size_t NextStart(std::size_t position) const;      // the start of the character after
  void Changed();

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t scroll_ = 0;  // the first character shown
  char pending_lead_ = 0;   // a typed lead byte waiting for its trail byte
  Font font_;
};

}  // namespace platform
