/*
 * Joins a sheet to its page control on construction and takes it out on destruction; under another
 * parent pages_ is null and both are skipped.
 */
#include "platform/tab_sheet.h"

#include <utility>

#include "platform/look.h"
#include "platform/page_control.h"

namespace platform {

TabSheet::TabSheet(Control* parent, std::string name)
    : CaptionControl(parent, std::move(name)), pages_(dynamic_cast<PageControl*>(parent)) {
  if (pages_ != nullptr) pages_->AddPage(*this);
}

TabSheet::~TabSheet() {
  if (pages_ != nullptr) pages_->RemovePage(*this);
}

void TabSheet::TextChanged() {
  // The sheet's own Paint draws no caption.
  if (pages_ != nullptr) pages_->Invalidate();
}

void TabSheet::Paint(Canvas& canvas) { look::Fill(canvas, Rect{0, 0, Width(), Height()}, look::kFace); }

}  // namespace platform
