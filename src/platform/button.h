#pragma once
// A push button: a caption on a raised face that takes the keyboard focus. A click sets its modal
// result on its form (a modal form then closes with it) before the click handler runs. The default
// button answers Return and the cancel button Escape (PressDialogButton).
#include <string>

#include "platform/push_control.h"

namespace platform {

class Form;

class Button : public PushControl {
 public:
  Button(Control* parent, std::string name);

  int ModalResult() const { return modal_result_; }
  void SetModalResult(int result) { modal_result_ = result; }
  bool IsDefault() const { return default_; }
  void SetDefault(bool is_default);
  bool IsCancel() const { return cancel_; }
  void SetCancel(bool is_cancel) { cancel_ = is_cancel; }

  bool CanFocus() const override { return Reachable(); }
  void Click() override;
  void KeyDown(int& key, ShiftState shift) override;  // Space and Return click a focused button
  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 protected:
  // Draws what lies on the face, inside `face`, moved by `shift` while pressed: the caption here.
  virtual void PaintContent(Canvas& canvas, const Rect& face, bool enabled, int shift);

 private:
  int modal_result_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};

// The dialogue keys of a form: Return clicks the focused button, or else the showing, enabled
// default button; Escape clicks the showing, enabled cancel button. Returns whether one was clicked.
bool PressDialogButton(Form& form, int key);

}  // namespace platform
