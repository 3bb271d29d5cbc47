#pragma once
// What pops up in front of everything else on a form (a combo box's list, a popup menu): a layer
// over the form's whole client area that shows its content in one rectangle. While it is open it
// takes every press on the form; a press outside the content closes it and does nothing else. The
// form's keys go to it first, and on to the focused control when it leaves them.
#include <string>

#include "platform/control.h"

namespace platform {

class Form;

class PopupLayer : public Control {
 public:
  // Starts closed (hidden). It needs no parent: opening puts it on top of the form.
  PopupLayer(Control* parent, std::string name);

  bool IsOpen() const { return Visible(); }
  // Where the content lies on the form.
  const Rect& Content() const { return content_; }

  bool HitTest(Point) const override { return true; }
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;

 protected:
  // Shows the layer over `form` with its content at `content` (form coordinates), moved left and up
  // as far as needed to stay within the form.
  void Open(Form& form, Rect content);
  void CloseUp();
  // The content's own coordinates of a point of the layer.
  Point ToContent(int x, int y) const { return Point{x - content_.left, y - content_.top}; }
  // A press inside the content, in its coordinates.
  virtual void ContentMouseDown(MouseButton button, ShiftState shift, Point p) = 0;

 private:
  Rect content_;
};

// The open layer in front on `form`, nullptr when none is open.
PopupLayer* FrontPopupLayer(const Form& form);

}  // namespace platform
