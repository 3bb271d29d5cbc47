/*
 * Keeps a pop-up as a child control stretched over the form, whose visibility is its open state:
 * Open places and shows it, CloseUp hides it, and MouseDown sends a press to the content or
 * closes.
 */
#include "platform/popup_layer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/form.h"

namespace platform {

PopupLayer::PopupLayer(Control* parent, std::string name) : Control(parent, std::move(name)) { Hide(); }

void PopupLayer::Open(Form& form, Rect content) {
  const int width = content.Width();
  const int height = content.Height();
  // Content 120 wide at 350 on a form 400 wide moves to 280. Applying 0 last keeps the left edge
  // in view when the content is wider than the form.
  const int left = std::max(std::min(content.left, form.Width() - width), 0);
  const int top = std::max(std::min(content.top, form.Height() - height), 0);
  content_ = RectAt(left, top, width, height);
  if (Parent() != &form) SetParent(&form);
  SetBounds(0, 0, form.Width(), form.Height());
  BringToFront();
  Show();
  Invalidate();
}

void PopupLayer::CloseUp() { Hide(); }

void PopupLayer::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (content_.Contains(Point{x, y})) {
    ContentMouseDown(button, shift, ToContent(x, y));
  } else {
    CloseUp();
  }
  Control::MouseDown(button, shift, x, y);
}

PopupLayer* FrontPopupLayer(const Form& form) {
  const std::vector<Control*>& children = form.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* layer = dynamic_cast<PopupLayer*>(*it);
    if (layer != nullptr && layer->IsOpen()) return layer;
  }
  return nullptr;
}

}  // namespace platform
