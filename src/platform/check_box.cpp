/*
 * Supplies the box's size and drawing to ToggleControl; a click flips the state before the base's
 * Click runs, so code there reads the new one.
 */
#include "platform/check_box.h"

#include <utility>

#include "platform/look.h"

namespace platform {

CheckBox::CheckBox(Control* parent, std::string name) : ToggleControl(parent, std::move(name)) {}

void CheckBox::Click() {
  SetCheckedState(!Checked());
  ToggleControl::Click();
}

int CheckBox::IndicatorSize() const { return look::kCheckSize; }

void CheckBox::PaintIndicator(Canvas& canvas, int x, int y, bool enabled) {
  look::DrawCheckBox(canvas, x, y, Checked(), enabled);
}

}  // namespace platform
