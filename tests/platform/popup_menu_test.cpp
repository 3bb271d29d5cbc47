/*
 * Sends mouse and key events to a form with an open popup menu and checks what the menu
 * highlights, which handler runs and when it closes. The fixture gives the menu four items whose
 * handler adds the clicked item's name to clicked_, so a test opens the menu, sends its events and
 * compares that list. Clicks are aimed at the form, at places taken from ItemRect after Popup has
 * set the menu's position. The final test has a menu without a form and uses none of this.
 */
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
  // Aims 5 pixels in from the item's left edge and halfway down its height. Call it after Popup,
  // because the item's place depends on where the menu opened.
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
  // The right button chooses an item just as the left one does.
  ClickItem(3, MouseButton::Right);
  EXPECT_FALSE(menu_.IsOpen());
  EXPECT_EQ(clicked_, (std::vector<std::string>{"meiGameLoad"}));
}

TEST_F(PopupMenuTest, SeparatorsAndDisabledItemsKeepTheMenuOpen) {
  menu_.FindItem("meiVerInfo")->enabled = false;
  menu_.Popup(10, 10);
  // Item 2 is the separator and item 1 was disabled above; neither press may reach a handler or
  // close the menu.
  ClickItem(2);
  ClickItem(1);
  EXPECT_TRUE(menu_.IsOpen());
  EXPECT_TRUE(clicked_.empty());
}

TEST_F(PopupMenuTest, APressOutsideClosesItWithoutAClick) {
  int presses = 0;
  // Counts the presses that get through to the form: the one that closes the menu is used up by
  // it.
  form_.OnMouseDown = [&presses](Control&, MouseButton, ShiftState, int, int) { ++presses; };
  menu_.Popup(10, 10);
  ClickAt(form_, 300, 200);
  EXPECT_FALSE(menu_.IsOpen());
  EXPECT_TRUE(clicked_.empty());
  EXPECT_EQ(presses, 0);
}

TEST_F(PopupMenuTest, TheMenuStaysWithinTheForm) {
  // Too close to the form's corner for the menu to fit, so it opens further left and up, with its
  // edges on the form's.
  menu_.Popup(310, 230);
  EXPECT_EQ(menu_.Content().right, form_.Width());
  EXPECT_EQ(menu_.Content().bottom, form_.Height());
  // The item rectangles have to follow that shift, or this click would miss.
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

TEST_F(PopupMenuTest, TheKeysMoveTheHighlightChooseAndClose) {
  using namespace platform::keys;
  struct Case {
    const char* name;
    std::vector<int> keys;
    int hot;  // the highlighted item afterwards
    bool open;
    std::vector<std::string> clicked;
  };
  // Items: 0 ヘルプ, 1 ﾊﾞｰｼﾞｮﾝ情報 (disabled), 2 the separator, 3 ロード.
  const Case cases[] = {
      {"Down starts at the top", {Down}, 0, true, {}},
      {"Up starts at the bottom", {Up}, 3, true, {}},
      {"Down passes the disabled item and the separator", {Down, Down}, 3, true, {}},
      {"Down goes round from the bottom", {Down, Down, Down}, 0, true, {}},
      {"Up goes round from the top", {Down, Up}, 3, true, {}},
      {"Return runs the highlighted item", {Up, Return}, -1, false, {"meiGameLoad"}},
      {"Return without a highlight does nothing", {Return}, -1, true, {}},
      {"Escape closes without a click", {Down, Escape}, 0, false, {}},
      {"other keys do nothing", {Down, Left, 'A', Tab}, 0, true, {}},
  };
  menu_.FindItem("meiVerInfo")->enabled = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicked_.clear();
    menu_.Popup(10, 10);
    // Three times Down goes from no highlight to 0, passes 1 and 2 to reach 3, then wraps to 0.
    for (int key : c.keys) Key(key);
    EXPECT_EQ(menu_.IsOpen(), c.open);
    if (c.open) {
      EXPECT_EQ(menu_.HotItem(), c.hot);
    }
    EXPECT_EQ(clicked_, c.clicked);
    // Some rows leave the menu open; closing it here lets the next row start without a highlight.
    menu_.CloseMenu();
  }
}

TEST_F(PopupMenuTest, TheHighlightOfTheKeysShows) {
  menu_.Popup(10, 10);
  Key(keys::Down);
  const Rect r = menu_.ItemRect(0);
  EXPECT_EQ(PixelOf(form_, r.left + 1, r.top + 1), clNavy);
}

TEST_F(PopupMenuTest, AnOpenMenuKeepsTheKeysFromTheForm) {
  std::vector<int> form_keys;
  // With the preview on, the form's handler does get keys, as the second Escape shows, so the
  // empty list after the first one is the menu's doing.
  form_.KeyPreview = true;
  form_.OnKeyDown = [&form_keys](Control&, int& key, ShiftState) { form_keys.push_back(key); };
  menu_.Popup(10, 10);
  Key(keys::Escape);
  EXPECT_TRUE(form_keys.empty());
  Key(keys::Escape);  // the menu is closed: the form has it
  EXPECT_EQ(form_keys, (std::vector<int>{keys::Escape}));
}

// Without a form the menu still takes items, but Popup leaves it closed. Looking up an unknown
// name gives a null pointer.
TEST(PopupMenuOffForm, OpensNowhere) {
  PopupMenu loose(nullptr, "pumLoose");
  loose.AddItem("mei", "ヘルプ");
  loose.Popup(0, 0);
  EXPECT_FALSE(loose.IsOpen());
  EXPECT_EQ(loose.FindItem("nothing"), nullptr);
}

}  // namespace
}  // namespace platform_test
