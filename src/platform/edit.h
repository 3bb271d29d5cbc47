#pragma once
// A one-line edit field of CP932 text with a caret. Typed text goes in at the caret character by
// character while it fits the maximum length in bytes; a double-byte character that would pass the
// limit is refused whole, never split. Typed characters arrive as bytes: a lead byte waits for its
// trail byte. OnChange runs when the user changes the text; setting it from code fires nothing.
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
  void SetText(std::string text);  // taken whole, whatever the maximum length; the caret goes to the end
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int bytes);    // 0: no limit; it bounds what the user types
  std::size_t CaretPosition() const { return caret_; }  // a byte offset between characters
  const Font& TextFont() const { return font_; }

  // Text as the user types it (CP932): inserted at the caret, whole characters only, while they fit
  // and are accepted. Returns whether anything went in.
  bool InsertText(std::string_view text);

  NotifyEvent OnChange;

  bool CanFocus() const override { return Reachable(); }
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void KeyDown(int& key, ShiftState shift) override;
  void KeyPress(char& key) override;
  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 protected:
  // Whether `character` may go in at byte `at` of the present text.
  virtual bool Accepts(std::string_view character, std::size_t at) const;

 private:
  std::size_t PreviousStart(std::size_t position) const;  // the start of the character before
  std::size_t NextStart(std::size_t position) const;      // the start of the character after
  void Changed();

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t scroll_ = 0;  // the first character shown
  int max_length_ = 0;
  char pending_lead_ = 0;   // a typed lead byte waiting for its trail byte
  Font font_;
};

}  // namespace platform
