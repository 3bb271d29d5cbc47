#pragma once
// The base of the controls that show a caption in a font of their own: panels, labels, buttons,
// check and radio buttons, group boxes and tab sheets.
#include <string>

#include "platform/canvas.h"
#include "platform/control.h"

namespace platform {

class CaptionControl : public Control {
 public:
  using Control::Control;

  const std::string& Caption() const { return caption_; }  // CP932
  void SetCaption(std::string caption);

  const Font& TextFont() const { return font_; }  // the Gothic at 9 points unless set
  void SetTextFont(const Font& font);

 protected:
  // After the caption or the font changed (the control has been invalidated already).
  virtual void TextChanged() {}

 private:
  std::string caption_;
  Font font_;
};

}  // namespace platform
