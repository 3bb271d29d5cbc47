#pragma once
// A check box: a click (or Space) toggles it, then the click handler runs. Setting the state from
// code fires nothing.
#include <string>

#include "platform/toggle_control.h"

namespace platform {

class CheckBox : public ToggleControl {
 public:
  CheckBox(Control* parent, std::string name);

  void SetChecked(bool checked) { SetCheckedState(checked); }
  void Click() override;

 protected:
  int IndicatorSize() const override;
  void PaintIndicator(Canvas& canvas, int x, int y, bool enabled) override;
};

}  // namespace platform
