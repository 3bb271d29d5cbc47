// Return and Escape that no control takes press a form's default and cancel buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/form.h"

namespace platform_test {
namespace {

using platform::App;
using platform::keys::Escape;
using platform::keys::Return;

// An edit and a combo box above an OK button (the default) and a Cancel button (the cancel one).
class Dialog : public platform::Form {
 public:
  Dialog() : Form("frmDialog") {
    SetClientSize(200, 100);
    name.SetBounds(10, 10, 100, 20);
    choice.SetBounds(10, 40, 100, 20);
    choice.SetItems({"a", "b"});
    ok.SetBounds(10, 70, 75, 23);
    ok.SetModalResult(platform::mrOk);
    ok.SetDefault(true);
    ok.OnClick = [this](platform::Control&) { clicks.push_back("ok"); };
    cancel.SetBounds(100, 70, 75, 23);
    cancel.SetModalResult(platform::mrCancel);
    cancel.SetCancel(true);
    cancel.OnClick = [this](platform::Control&) { clicks.push_back("cancel"); };
  }
  platform::Edit name{this, "edtName"};
  platform::ComboBox choice{this, "cbbChoice"};
  platform::Button ok{this, "btnOk"};
  platform::Button cancel{this, "btnCancel"};
  std::vector<std::string> clicks;
};

class DialogKeysTest : public HeadlessTest {
 protected:
  void Key(int key) { App().DeliverKeyDown(dialog_, key, 0); }
  Dialog dialog_;
};

TEST_F(DialogKeysTest, ReturnPressesTheDefaultButtonAndEscapeTheCancelButton) {
  struct Case {
    const char* name;
    std::function<void(Dialog&)> prepare;  // runs once the dialogue shows
    int key;
    int result;
    std::vector<std::string> clicks;
  };
  const Case cases[] = {
      {"Return in the edit", [](Dialog& d) { d.name.SetFocus(); }, Return, platform::mrOk, {"ok"}},
      {"Escape in the edit", [](Dialog& d) { d.name.SetFocus(); }, Escape, platform::mrCancel, {"cancel"}},
      {"Return with nothing focused", [](Dialog& d) { d.SetActiveControl(nullptr); }, Return, platform::mrOk,
       {"ok"}},
      {"Escape on the focused OK button", [](Dialog& d) { d.ok.SetFocus(); }, Escape, platform::mrCancel,
       {"cancel"}},
      // The focused button answers Return itself, once, before the default one is looked for.
      {"Return on the focused Cancel button", [](Dialog& d) { d.cancel.SetFocus(); }, Return,
       platform::mrCancel, {"cancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog_.clicks.clear();
    WhenIdle([&] {
      c.prepare(dialog_);
      Key(c.key);
    });
    EXPECT_EQ(dialog_.ShowModal(), c.result);
    EXPECT_EQ(dialog_.clicks, c.clicks);
  }
}

TEST_F(DialogKeysTest, KeysTakenByAControlOrTheFormPressNothing) {
  int previews = 0;
  WhenIdle([&] {
    // An open drop-down list closes on Return and on Escape; the dialogue stays.
    dialog_.choice.SetFocus();
    for (int key : {Return, Escape}) {
      dialog_.choice.SetDroppedDown(true);
      Key(key);
      EXPECT_FALSE(dialog_.choice.DroppedDown());
    }
    // A form that previews its keys and takes them leaves the buttons alone.
    dialog_.KeyPreview = true;
    dialog_.OnKeyDown = [&previews](platform::Control&, int& key, platform::ShiftState) {
      ++previews;
      key = 0;
    };
    Key(Return);
    Key(Escape);
    dialog_.KeyPreview = false;
    dialog_.OnKeyDown = nullptr;
    EXPECT_TRUE(dialog_.Visible());
    EXPECT_TRUE(dialog_.clicks.empty());
    // Other keys are no dialogue keys.
    dialog_.name.SetFocus();
    Key(platform::keys::Space);
    Key(platform::keys::Tab);
    EXPECT_TRUE(dialog_.clicks.empty());
    Key(Escape);
  });
  EXPECT_EQ(dialog_.ShowModal(), platform::mrCancel);
  EXPECT_EQ(previews, 2);
  EXPECT_EQ(dialog_.clicks, std::vector<std::string>{"cancel"});
}

TEST_F(DialogKeysTest, ADisabledOrHiddenButtonIsNotPressed) {
  WhenIdle([&] {
    dialog_.name.SetFocus();
    dialog_.ok.SetEnabled(false);
    dialog_.cancel.SetVisible(false);
    Key(Return);
    Key(Escape);
    EXPECT_TRUE(dialog_.Visible());
    EXPECT_TRUE(dialog_.clicks.empty());
    dialog_.ok.SetEnabled(true);
    Key(Return);
  });
  EXPECT_EQ(dialog_.ShowModal(), platform::mrOk);
  EXPECT_EQ(dialog_.clicks, std::vector<std::string>{"ok"});
}

TEST_F(DialogKeysTest, AFormShownWithoutWaitingAnswersTheKeysToo) {
  dialog_.Show();
  dialog_.name.SetFocus();
  Key(Escape);
  Key(Return);
  EXPECT_EQ(dialog_.clicks, (std::vector<std::string>{"cancel", "ok"}));
  // Under a modal dialogue it takes no keys at all.
  Dialog box;
  WhenIdle([&] {
    Key(Return);
    EXPECT_EQ(dialog_.clicks.size(), 2u);
    App().DeliverKeyDown(box, Escape, 0);
  });
  EXPECT_EQ(box.ShowModal(), platform::mrCancel);
  EXPECT_EQ(box.clicks, std::vector<std::string>{"cancel"});
  dialog_.Hide();
}

TEST_F(DialogKeysTest, TabAndTheArrowKeysMoveTheFocus) {
  using platform::keys::Down;
  using platform::keys::Left;
  using platform::keys::Right;
  using platform::keys::Tab;
  using platform::keys::Up;
  struct Step {
    int key;
    platform::ShiftState shift;
    const char* focused;  // the control focused afterwards ("" for none)
  };
  struct Case {
    const char* name;
    const char* start;  // "" for nothing focused
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"Tab goes round every control that takes the focus", "",
       {{Tab, 0, "edtName"}, {Tab, 0, "cbbChoice"}, {Tab, 0, "btnOk"}, {Tab, 0, "btnCancel"}, {Tab, 0, "edtName"}}},
      {"Shift+Tab goes back", "edtName",
       {{Tab, platform::ssShift, "btnCancel"}, {Tab, platform::ssShift, "btnOk"}}},
      {"the arrows step through the buttons", "btnOk",
       {{Right, 0, "btnCancel"}, {Right, 0, "btnOk"}, {Left, 0, "btnCancel"}, {Up, 0, "btnOk"}, {Down, 0, "btnCancel"}}},
      {"with nothing focused they start from the default button", "", {{Right, 0, "btnCancel"}}},
      // The edit and the combo box keep their own arrows.
      {"the edit moves its caret", "edtName", {{Right, 0, "edtName"}, {Down, 0, "edtName"}}},
      {"the combo box chooses", "cbbChoice", {{Down, 0, "cbbChoice"}, {Left, 0, "cbbChoice"}}},
      {"Ctrl+Tab is not Tab", "edtName", {{Tab, platform::ssCtrl, "edtName"}}},
  };
  WhenIdle([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      dialog_.SetActiveControl(std::string(c.start).empty() ? nullptr : dialog_.FindComponent(c.start));
      for (const Step& step : c.steps) {
        App().DeliverKeyDown(dialog_, step.key, step.shift);
        const platform::Control* focus = dialog_.ActiveControl();
        EXPECT_EQ(focus == nullptr ? std::string() : focus->Name(), step.focused);
      }
    }
    // Hidden and disabled controls are passed by.
    dialog_.choice.SetVisible(false);
    dialog_.cancel.SetEnabled(false);
    dialog_.name.SetFocus();
    Key(Tab);
    EXPECT_EQ(dialog_.ActiveControl(), &dialog_.ok);
    Key(Tab);
    EXPECT_EQ(dialog_.ActiveControl(), &dialog_.name);
    dialog_.ok.SetFocus();
    Key(Right);
    EXPECT_EQ(dialog_.ActiveControl(), &dialog_.ok);
    dialog_.choice.SetVisible(true);
    dialog_.cancel.SetEnabled(true);
    // So is a control outside the window, where nobody sees it.
    dialog_.choice.SetBounds(10, 140, 100, 20);
    dialog_.name.SetFocus();
    Key(Tab);
    EXPECT_EQ(dialog_.ActiveControl(), &dialog_.ok);
    dialog_.choice.SetBounds(10, 40, 100, 20);
    // What Tab reached, Space presses.
    dialog_.SetActiveControl(nullptr);
    Key(Tab);
    Key(Tab);
    Key(Tab);
    Key(Tab);
    Key(platform::keys::Space);
  });
  EXPECT_EQ(dialog_.ShowModal(), platform::mrCancel);
  EXPECT_EQ(dialog_.clicks, std::vector<std::string>{"cancel"});
}

}  // namespace
}  // namespace platform_test
