#include "platform/popup_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace platform_test {
namespace {

using namespace platform;

class PopupMenuTest : public ControlTest {
 protected:
  PopupMenuTest() {
    for (const auto& [name, caption] : {std::pair{"meiMokuji", "ヘルプ"}, std::pair{"meiVerInfo", "ﾊﾞｰｼﾞｮﾝ情報"},
                                        std::pair{"meiSep", "-"}, std::pair{"meiGameLoad", "ロード"}}) {
      MenuItem& item = menu_.AddItem(name, caption);
      item.OnClick = [this](MenuItem& sender) { clicked_.push_back(sender.Name()); };
    }
  }
  void ClickItem(int index, MouseButton button = MouseButton::Left) {
    const Rect r = menu_.ItemRect(index);
    ClickAt(form_, r.left + 5, r.top + r.Height() / 2, button);
  }

  PopupMenu menu_{&form_, "pumHelp"};
  std::vector<std::string> clicked_;
};

TEST_F(PopupMenuTest, AnItemClickClosesTheMenuAndRunsItsHandler) {
  menu_.Popup(50, 60);
  ASSERT_TRUE(menu_.IsOpen());
  EXPECT_EQ(menu_.Content().left, 50);
  EXPECT_EQ(menu_.Content().top, 60);
  ClickItem(3, MouseButton::Right);
  EXPECT_FALSE(menu_.IsOpen());
  EXPECT_EQ(clicked_, (std::vector<std::string>{"meiGameLoad"}));
}

TEST_F(PopupMenuTest, SeparatorsAndDisabledItemsKeepTheMenuOpen) {
  menu_.FindItem("meiVerInfo")->enabled = false;
  menu_.Popup(10, 10);
  ClickItem(2);
  ClickItem(1);
  EXPECT_TRUE(menu_.IsOpen());
  EXPECT_TRUE(clicked_.empty());
}

TEST_F(PopupMenuTest, APressOutsideClosesItWithoutAClick) {
  int presses = 0;
  form_.OnMouseDown = [&presses](Control&, MouseButton, ShiftState, int, int) { ++presses; };
  menu_.Popup(10, 10);
  ClickAt(form_, 300, 200);
  EXPECT_FALSE(menu_.IsOpen());
  EXPECT_TRUE(clicked_.empty());
  EXPECT_EQ(presses, 0);
}

TEST_F(PopupMenuTest, TheMenuStaysWithinTheForm) {
  menu_.Popup(310, 230);
  EXPECT_EQ(menu_.Content().right, form_.Width());
  EXPECT_EQ(menu_.Content().bottom, form_.Height());
  ClickItem(0);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"meiMokuji"}));
}

TEST_F(PopupMenuTest, TheItemUnderTheMouseIsHighlighted) {
  menu_.Popup(10, 10);
  const Rect r = menu_.ItemRect(1);
  MoveTo(form_, r.left + 5, r.top + 5);
  EXPECT_EQ(menu_.HotItem(), 1);
  EXPECT_EQ(PixelOf(form_, r.left + 1, r.top + 1), clNavy);
  MoveTo(form_, 300, 200);
  EXPECT_EQ(menu_.HotItem(), -1);
}

TEST(PopupMenuOffForm, OpensNowhere) {
  PopupMenu loose(nullptr, "pumLoose");
  loose.AddItem("mei", "ヘルプ");
  loose.Popup(0, 0);
  EXPECT_FALSE(loose.IsOpen());
  EXPECT_EQ(loose.FindItem("nothing"), nullptr);
}

}  // namespace
}  // namespace platform_test
