#pragma once
// One page of a page control: its caption names the tab; it holds the page's controls. A sheet
// made on a page control joins it as its last page.
#include <string>

#include "platform/caption_control.h"

namespace platform {

class PageControl;

class TabSheet : public CaptionControl {
 public:
  TabSheet(Control* parent, std::string name);
  ~TabSheet() override;

  PageControl* Pages() const { return pages_; }

  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 protected:
  void TextChanged() override;

 private:
  friend class PageControl;
  PageControl* pages_;
};

}  // namespace platform
