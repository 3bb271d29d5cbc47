/*
 * Exercises a page control through its tabs and from code, checking which sheet is visible and
 * when OnChange runs. Sheets join the control by being constructed with it as parent and leave it
 * by being destroyed, so page indexes follow construction order. A press on a tab reports a
 * change, while choosing a page from code stays silent.
 */
#include "platform/page_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "control_fixture.h"
#include "platform/tab_sheet.h"

namespace platform_test {
namespace {

using namespace platform;

class PageControlTest : public ControlTest {
 protected:
  PageControlTest() {
    pages_.SetBounds(0, 0, 300, 200);
    syou_.SetCaption("人物一覧");
    gun_.SetCaption("群雄一覧");
    option_.SetCaption("ｵﾌﾟｼｮﾝ");
    pages_.OnChange = [this](Control&) { ++changes_; };
  }
  void ClickTab(int index) {
    const Rect r = pages_.TabRect(index);
    ClickAt(pages_, r.left + r.Width() / 2, r.top + r.Height() / 2);
  }

  // The control must be declared before its sheets, which take its address. The sheets get indexes
  // 0, 1 and 2 in this order.
  PageControl pages_{&form_, "pclInfo"};
  TabSheet syou_{&pages_, "tshSyou"};
  TabSheet gun_{&pages_, "tshGun"};
  TabSheet option_{&pages_, "tshOption"};
  int changes_ = 0;
};

TEST_F(PageControlTest, TheFirstSheetIsShownAndTheOthersHidden) {
  EXPECT_EQ(pages_.PageCount(), 3);
  EXPECT_EQ(pages_.ActivePage(), &syou_);
  EXPECT_TRUE(syou_.Visible());
  EXPECT_FALSE(gun_.Visible());
  EXPECT_EQ(syou_.BoundsRect(), pages_.SheetRect());
}

TEST_F(PageControlTest, APressOnAnotherTabSwitchesAndRunsOnChange) {
  ClickTab(2);
  EXPECT_EQ(pages_.ActivePageIndex(), 2);
  EXPECT_TRUE(option_.Visible());
  EXPECT_FALSE(syou_.Visible());
  // `changes_` stays at 1 because the page does not change.
  ClickTab(2);  // the shown tab: nothing
  EXPECT_EQ(changes_, 1);
}

TEST_F(PageControlTest, TabsLieSideBySideByTheirCaptions) {
  EXPECT_EQ(pages_.TabRect(1).left, pages_.TabRect(0).right);
  // Four full-width characters take two 6-pixel cells each, so 48 plus 12 gives 60. The half-width
  // caption below has six cells, giving 48.
  EXPECT_EQ(pages_.TabRect(0).Width(), 8 * 6 + 12);
  EXPECT_EQ(pages_.TabRect(2).Width(), 6 * 6 + 12);
  EXPECT_TRUE(pages_.TabRect(3).Empty());
}

TEST_F(PageControlTest, ChoosingFromCodeFiresNothing) {
  pages_.SetActivePage(gun_);
  EXPECT_TRUE(gun_.Visible());
  // An index past the last page selects no page and hides the one shown.
  pages_.SetActivePageIndex(5);
  EXPECT_EQ(pages_.ActivePage(), nullptr);
  EXPECT_FALSE(gun_.Visible());
  EXPECT_EQ(changes_, 0);
}

TEST_F(PageControlTest, RemovingASheetKeepsTheShownOne) {
  pages_.SetActivePage(option_);
  {
    TabSheet extra{&pages_, "tshExtra"};
    EXPECT_EQ(pages_.PageCount(), 4);
    EXPECT_EQ(pages_.ActivePage(), &option_);
  }
  auto early = std::make_unique<TabSheet>(&pages_, "tshEarly");
  // The new sheet is the fourth, at index 3. Destroying it while it is shown moves the choice to
  // `option_`, the last one left.
  pages_.SetActivePageIndex(3);
  early.reset();
  EXPECT_EQ(pages_.PageCount(), 3);
  EXPECT_EQ(pages_.ActivePage(), &option_);
}

TEST(PageControlLifetime, SheetsMayOutliveTheirPageControl) {
  auto pages = std::make_unique<PageControl>(nullptr, "pcl");
  TabSheet sheet{pages.get(), "tsh"};
  // Reverses the usual order of destruction: the control has to clear the sheet's pointer to it,
  // or the sheet would later use a dead parent.
  pages.reset();
  EXPECT_EQ(sheet.Pages(), nullptr);
}

}  // namespace
}  // namespace platform_test
