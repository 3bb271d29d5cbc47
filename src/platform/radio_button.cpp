/*
 * Keeps the radio buttons of one parent exclusive: Click goes through SetChecked, which clears the
 * siblings, and then runs the inherited click.
 */
#include "platform/radio_button.h"

#include <utility>

#include "platform/look.h"

namespace platform {

RadioButton::RadioButton(Control* parent, std::string name) : ToggleControl(parent, std::move(name)) {}

void RadioButton::SetChecked(bool checked) {
  SetCheckedState(checked);
  // Unchecking stops here and picks no replacement, so a parent may have no button checked.
  if (!checked || Parent() == nullptr) return;
  for (Control* sibling : Parent()->Children()) {
    auto* other = dynamic_cast<RadioButton*>(sibling);
    if (other != nullptr && other != this) other->SetCheckedState(false);
  }
}

void RadioButton::Click() {
  if (Checked()) return;
  SetChecked(true);
  ToggleControl::Click();
}

int RadioButton::IndicatorSize() const { return look::kRadioSize; }

void RadioButton::PaintIndicator(Canvas& canvas, int x, int y, bool enabled) {
  look::DrawRadio(canvas, x, y, Checked(), enabled);
}

}  // namespace platform
