/*
 * Runs modal forms through their whole life: showing, nesting, refusing to close, and unwinding
 * when input ends. ShowModal blocks, so the tests queue steps with WhenIdle first, and whichever
 * modal loop is innermost at the time takes the next step. A step ends a loop by setting a result,
 * by clicking a control that does so, or by a close request. The order in which steps are queued
 * is therefore the order of the scenario.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/form.h"

namespace platform_test {
namespace {

using platform::App;
using platform::Form;

// A form with one control whose click ends the modal loop with `result`.
class AnswerForm : public Form {
 public:
  AnswerForm(std::string name, int result) : Form(std::move(name)) {
    SetClientSize(100, 60);
    answer_.SetBounds(10, 10, 40, 20);
    // The result is copied into the handler, while `this` ties the handler to the form's address.
    answer_.OnClick = [this, result](platform::Control&) { SetModalResult(result); };
  }
  // As a member it is built before the constructor's body, which sets its bounds and handler. It
  // is public so that tests can click it or replace its handler.
  platform::Control answer_{this, "answer"};
};

class ModalTest : public HeadlessTest {};

TEST_F(ModalTest, NestedModalFormsReturnTheirOwnResultsInnermostFirst) {
  AnswerForm outer("frmOuter", platform::mrOk);
  AnswerForm inner("frmInner", platform::mrYes);
  std::vector<std::string> events;
  WhenIdle([&] {
    EXPECT_EQ(App().ActiveModalForm(), &outer);
    // This step does not finish until the inner form closes: the second step runs inside this
    // call, and the third only after it has returned to the outer loop.
    events.push_back("inner " + std::to_string(inner.ShowModal()));
  });
  WhenIdle([&] {
    EXPECT_EQ(App().ActiveModalForm(), &inner);
    EXPECT_FALSE(App().AcceptsInput(outer)) << "the outer form takes no input under the inner one";
    EXPECT_TRUE(App().AcceptsInput(inner));
    App().ClickControl(inner.answer_, platform::MouseButton::Left, {5, 5});
  });
  WhenIdle([&] {
    EXPECT_FALSE(inner.Visible());
    App().ClickControl(outer.answer_, platform::MouseButton::Left, {5, 5});
  });
  events.push_back("outer " + std::to_string(outer.ShowModal()));
  // The inner result is recorded first because its ShowModal returns first; 6 is mrYes and 1 is
  // mrOk.
  EXPECT_EQ(events, (std::vector<std::string>{"inner 6", "outer 1"}));
  EXPECT_EQ(App().ActiveModalForm(), nullptr);
  EXPECT_FALSE(outer.Visible());
  EXPECT_FALSE(outer.IsModal());
}

TEST_F(ModalTest, CodeMaySetTheResultWithoutShowingTheForm) {
  AnswerForm person("frmPerson", platform::mrOk);
  person.SetModalResult(platform::mrNo);
  EXPECT_EQ(person.ModalResult(), platform::mrNo);
  EXPECT_FALSE(person.Visible());
  // Showing it later starts without the old result: it waits for its own answer.
  WhenIdle([&] {
    EXPECT_TRUE(person.Visible());
    // ShowModal has dropped the mrNo set earlier; had it been kept, the form could have closed
    // without waiting.
    EXPECT_EQ(person.ModalResult(), platform::mrNone);
    person.SetModalResult(platform::mrYes);
  });
  EXPECT_EQ(person.ShowModal(), platform::mrYes);
  EXPECT_EQ(person.ModalResult(), platform::mrYes);
}

TEST_F(ModalTest, TheCloseHandlersMayKeepAModalFormOpen) {
  AnswerForm dialog("frmDialog", platform::mrOk);
  int queries = 0;
  // Refuses the first attempt only: `queries` becomes 1, which is not above 1, and then 2 and 3,
  // which are.
  dialog.OnCloseQuery = [&](Form&, bool& can_close) { can_close = ++queries > 1; };
  int closes = 0;
  dialog.OnClose = [&](Form&, platform::CloseAction& action) {
    // The first attempt never gets here, so this refuses the second one. The third finds `closes`
    // at 2 and leaves the action alone.
    if (++closes == 1) action = platform::CloseAction::None;
  };
  // One step for each attempt. Each later step can run only if the loop went on after the refusal
  // before it.
  for (int i = 0; i < 3; ++i) {
    WhenIdle([&] {
      EXPECT_EQ(dialog.ModalResult(), platform::mrNone) << "a refused close clears the result";
      dialog.SetModalResult(platform::mrOk);
    });
  }
  // The first answer is refused by the query, the second by the close action, the third closes.
  EXPECT_EQ(dialog.ShowModal(), platform::mrOk);
  EXPECT_EQ(queries, 3);
  EXPECT_EQ(closes, 2);
  // Had the form closed early, unused steps would remain.
  EXPECT_EQ(StepsLeft(), 0u);
}

TEST_F(ModalTest, ClosingAModalFormAnswersCancel) {
  AnswerForm dialog("frmDialog", platform::mrOk);
  WhenIdle([&] { App().DeliverCloseRequest(dialog); });
  EXPECT_EQ(dialog.ShowModal(), platform::mrCancel);
}

TEST_F(ModalTest, AModalFormWithoutInputUnwindsWhenTheInputEnds) {
  AnswerForm dialog("frmDialog", platform::mrOk);
  EXPECT_THROW(dialog.ShowModal(), platform::QuitRequested);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(dialog.IsModal());
  EXPECT_EQ(App().ActiveModalForm(), nullptr);
}

TEST_F(ModalTest, OtherFormsTakeNoInputWhileAModalFormShows) {
  AnswerForm main("frmMain", platform::mrOk);
  main.Show();
  int main_clicks = 0;
  // Replaces the handler that sets a result, so that clicks on the main form are merely counted.
  main.answer_.OnClick = [&](platform::Control&) { ++main_clicks; };
  AnswerForm dialog("frmDialog", platform::mrOk);
  WhenIdle([&] {
    // The point (15, 15) is inside the answer control, which covers 10 to 50 across and 10 to 30
    // down.
    App().DeliverMouseDown(main, platform::MouseButton::Left, 0, {15, 15}, false);
    App().DeliverMouseUp(main, platform::MouseButton::Left, 0, {15, 15});
    App().DeliverCloseRequest(main);
    EXPECT_TRUE(main.Visible());
    dialog.SetModalResult(platform::mrOk);
  });
  dialog.ShowModal();
  EXPECT_EQ(main_clicks, 0);
  // The same press now counts, which shows that the earlier one missed because of the modal form
  // and not because of its position.
  App().DeliverMouseDown(main, platform::MouseButton::Left, 0, {15, 15}, false);
  App().DeliverMouseUp(main, platform::MouseButton::Left, 0, {15, 15});
  EXPECT_EQ(main_clicks, 1);
}

}  // namespace
}  // namespace platform_test
