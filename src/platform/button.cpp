/*
 * Turns key presses and clicks into a button's action and paints its states. Space or Return on
 * the button, and the dialogue keys through PressDialogButton, all end in Click, which hands the
 * modal result to the form before the inherited click runs. Paint draws edge and face, then leaves
 * the content to PaintContent, which derived buttons replace.
 */
#include "platform/button.h"

#include <utility>

#include "platform/form.h"
#include "platform/look.h"

namespace platform {
namespace {

// The first showing, enabled button below `root` (back to front) for which `wanted` holds.
Button* FindButton(const Control& root, bool (*wanted)(const Button&)) {
  for (Control* child : root.Children()) {
    auto* button = dynamic_cast<Button*>(child);
    // A match that is not reachable does not end the search, so a hidden default button gives way
    // to a later one. A button is tested before its own children.
    if (button != nullptr && wanted(*button) && button->Reachable()) return button;
    if (Button* found = FindButton(*child, wanted)) return found;
  }
  return nullptr;
}

}  // namespace

Button::Button(Control* parent, std::string name) : PushControl(parent, std::move(name)) {}

void Button::SetDefault(bool is_default) {
  default_ = is_default;
  Invalidate();
}

void Button::Click() {
  // mrNone means the click leaves the form's result alone.
  if (modal_result_ != mrNone && OwnerForm() != nullptr) OwnerForm()->SetModalResult(modal_result_);
  PushControl::Click();
}

void Button::KeyDown(int& key, ShiftState shift) {
  PushControl::KeyDown(key, shift);
  // The inherited handler got key by reference, so this tests the value it left behind.
  if (key == keys::Space || key == keys::Return) {
    key = 0;
    Click();
  }
}

void Button::Paint(Canvas& canvas) {
  Rect r{0, 0, Width(), Height()};
  look::Fill(canvas, r, look::kFace);
  // The focused button, or the default one while no other button has the focus, wears a black frame.
  const Form* form = OwnerForm();
  const bool focus_on_button = form != nullptr && dynamic_cast<const Button*>(form->ActiveControl()) != nullptr;
  const bool framed = Focused() || (default_ && !focus_on_button);
  const bool held = Held();
  if (framed && held) {
    look::DrawPressedEdge(canvas, r);
  } else if (framed) {
    look::DrawFrame(canvas, r, look::kDarkShadow);
    // Inset by one pixel so that the black frame stays visible around it.
    look::DrawRaisedEdge(canvas, Rect{1, 1, r.right - 1, r.bottom - 1});
  } else if (held) {
    look::DrawSunkenEdge(canvas, r);
  } else {
    look::DrawRaisedEdge(canvas, r);
  }
  const Rect face{3, 3, r.right - 3, r.bottom - 3};
  PaintContent(canvas, face, look::ShowsEnabled(*this), held ? 1 : 0);
  if (Focused()) look::DrawFocusRect(canvas, Rect{4, 4, r.right - 4, r.bottom - 4});
}

void Button::PaintContent(Canvas& canvas, const Rect& face, bool enabled, int shift) {
  const Rect moved{face.left + shift, face.top + shift, face.right + shift, face.bottom + shift};
  look::DrawCaptionCentered(canvas, moved, Caption(), TextFont(), enabled);
}

bool PressDialogButton(Form& form, int key) {
  Button* target = nullptr;
  if (key == keys::Return) {
    target = dynamic_cast<Button*>(form.ActiveControl());
    // A focused button that is hidden or disabled falls through to the default button instead of
    // swallowing Return.
    if (target != nullptr && !target->Reachable()) target = nullptr;
    if (target == nullptr) target = FindButton(form, [](const Button& b) { return b.IsDefault(); });
  } else if (key == keys::Escape) {
    target = FindButton(form, [](const Button& b) { return b.IsCancel(); });
  }
  if (target == nullptr) return false;
  target->Click();
  return true;
}

}  // namespace platform
