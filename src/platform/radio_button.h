#pragma once
// A radio button: checking it unchecks the other radio buttons on the same parent. A click (or
// Space) on an unchecked button checks it and runs the click handler; on a checked one it does
// nothing. Setting the state from code fires nothing.
#include <string>

#include "platform/toggle_control.h"

namespace platform {

class RadioButton : public ToggleControl {
 public:
  RadioButton(Control* parent, std::string name);

  void SetChecked(bool checked);
  void Click() override;

 protected:
  int IndicatorSize() const override;
  void PaintIndicator(Canvas& canvas, int x, int y, bool enabled) override;
};

}  // namespace platform
