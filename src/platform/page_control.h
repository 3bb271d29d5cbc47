#pragma once
// A page control: a row of tabs over a raised frame that shows one of its tab sheets at a time.
// A press on another tab shows that page and runs OnChange; choosing a page from code fires nothing.
#include <string>
#include <vector>

#include "platform/control.h"

namespace platform {

class TabSheet;

class PageControl : public Control {
 public:
  PageControl(Control* parent, std::string name);
  ~PageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TabSheet* Page(int index) const;  // nullptr out of range
  int ActivePageIndex() const { return active_; }  // -1: none
  TabSheet* ActivePage() const { return Page(active_); }
  void SetActivePageIndex(int index);  // out of range: none
  void SetActivePage(TabSheet& sheet);

  // Where tab `index` lies, and where the sheets lie, in the page control.
  Rect TabRect(int index) const;
  Rect SheetRect() const;

  NotifyEvent OnChange;

  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void Paint(Canvas& canvas) override;

 protected:
  void SizeChanged() override { LayOut(); }

 private:
  friend class TabSheet;
  void AddPage(TabSheet& sheet);
  void RemovePage(TabSheet& sheet);
  void LayOut();  // the sheets' bounds and visibility
  int TabHeight() const;

  std::vector<TabSheet*> pages_;
  int active_ = -1;
};

}  // namespace platform
