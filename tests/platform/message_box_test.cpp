/*
 * Answers modal message boxes from inside their own loop and checks what comes back. MessageBox
 * does not return until the box is answered, so each answer is queued with WhenIdle beforehand and
 * runs while the box is showing. The queued step reaches the box as the active modal form and
 * clicks, types or asks it to close. Several tests also read the transcript, which collects an
 * entry for each box and is therefore cleared before each case that counts entries.
 */
#include <gtest/gtest.h>

#include <string>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/transcript.h"

namespace platform_test {
namespace {

using platform::App;
using platform::MessageButtons;
using platform::MessageIcon;

class MessageBoxTest : public HeadlessTest {
 protected:
  // The title ends in a space, and the caption test expects the box to show it untrimmed.
  MessageBoxTest() { App().SetTitle("『Vantrel』 "); }

  // The box showing now.
  platform::Form& Box() {
    // Call this only from a queued step: a box is the active modal form just while MessageBox is
    // waiting.
    platform::Form* box = App().ActiveModalForm();
    EXPECT_NE(box, nullptr);
    return *box;
  }
  // Buttons are found by component name. A failed ASSERT returns from Click alone, which leaves
  // the box unanswered.
  void Click(const std::string& name) {
    platform::Control* button = Box().FindComponent(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->Reachable()) << name;
    App().ClickControl(*button, platform::MouseButton::Left, {5, 5});
  }
  // The key goes to the form, not to a button, so the box itself has to work out which button it
  // means.
  void Key(int key) { App().DeliverKeyDown(Box(), key, 0); }
};

TEST_F(MessageBoxTest, EachButtonGivesItsAnswer) {
  struct Case {
    MessageButtons buttons;
    std::string click;
    int result;
    std::string answer;
  };
  const Case cases[] = {
      {MessageButtons::Ok, "OK", platform::mrOk, "OK"},
      {MessageButtons::OkCancel, "OK", platform::mrOk, "OK"},
      {MessageButtons::OkCancel, "Cancel", platform::mrCancel, "Cancel"},
      {MessageButtons::YesNo, "Yes", platform::mrYes, "Yes"},
      {MessageButtons::YesNo, "No", platform::mrNo, "No"},
  };
  for (const Case& c : cases) {
    // Without this the entries of earlier cases would still be counted and the size check of 1
    // would fail from the second case on.
    platform::GetTranscript().Clear();
    // Capturing by reference works because the step runs inside the MessageBox call below, while
    // `c` is still alive.
    WhenIdle([&] { Click(c.click); });
    EXPECT_EQ(App().MessageBox("テキスト", MessageIcon::Confirmation, c.buttons), c.result) << c.click;
    ASSERT_EQ(platform::GetTranscript().Entries().size(), 1u);
    EXPECT_EQ(platform::GetTranscript().Entries()[0].answer, c.answer);
  }
}

TEST_F(MessageBoxTest, ReturnTakesTheFirstButtonAndEscapeCancelsWhereThereIsAWayOut) {
  struct Case {
    MessageButtons buttons;
    int key;
    int result;
  };
  const Case cases[] = {
      {MessageButtons::Ok, platform::keys::Return, platform::mrOk},
      {MessageButtons::Ok, platform::keys::Escape, platform::mrOk},
      {MessageButtons::OkCancel, platform::keys::Return, platform::mrOk},
      {MessageButtons::OkCancel, platform::keys::Escape, platform::mrCancel},
      {MessageButtons::YesNo, platform::keys::Return, platform::mrYes},
  };
  for (const Case& c : cases) {
    WhenIdle([&] { Key(c.key); });
    EXPECT_EQ(App().MessageBox("text", MessageIcon::None, c.buttons), c.result) << c.key;
  }
  // A Yes/No question ignores Escape and the close box: only a button answers it.
  WhenIdle([&] {
    // Neither input may end the box. The next step is queued separately, so it finds the box still
    // open only if both were ignored.
    Key(platform::keys::Escape);
    App().DeliverCloseRequest(Box());
  });
  WhenIdle([&] {
    EXPECT_TRUE(Box().Visible());
    Click("No");
  });
  EXPECT_EQ(App().MessageBox("text", MessageIcon::None, MessageButtons::YesNo), platform::mrNo);
  // From the keyboard alone a Yes/No question is answered No by moving the focus to it first.
  for (int move : {platform::keys::Right, platform::keys::Tab}) {
    // Return pressed at once gives Yes, as the table above shows, so an answer of No proves that
    // the first key moved the focus.
    WhenIdle([&] {
      Key(move);
      Key(platform::keys::Return);
    });
    EXPECT_EQ(App().MessageBox("text", MessageIcon::None, MessageButtons::YesNo), platform::mrNo) << move;
  }
  // The close box of a box with OK alone answers OK.
  WhenIdle([&] { App().DeliverCloseRequest(Box()); });
  EXPECT_EQ(App().MessageBox("text", MessageIcon::Error, MessageButtons::Ok), platform::mrOk);
}

TEST_F(MessageBoxTest, TheBoxShowsTheTitleTheTextAndTheIcon) {
  struct Case {
    MessageIcon icon;
    platform::Point probe;  // inside the icon, which sits at (12, 12)
    platform::Color colour;
    std::string kind;
  };
  // The probe (17, 28) lies 5 right of and 16 below the icon's corner, and (20, 38) lies 8 right
  // and 26 below. Information and confirmation have the same colour at their probe, so only the
  // transcript's kind tells them apart here.
  const Case cases[] = {
      {MessageIcon::Information, {17, 28}, platform::Rgb(0, 64, 200), "information"},
      {MessageIcon::Confirmation, {17, 28}, platform::Rgb(0, 64, 200), "confirmation"},
      {MessageIcon::Error, {17, 28}, platform::Rgb(224, 0, 0), "error"},
      {MessageIcon::Warning, {20, 38}, platform::clYellow, "warning"},
  };
  for (const Case& c : cases) {
    platform::GetTranscript().Clear();
    // The looks are checked inside the step because the box is there to render only until it is
    // answered; the click must come last.
    WhenIdle([&] {
      platform::Form& box = Box();
      EXPECT_EQ(box.Caption(), "『Vantrel』 ");
      const platform::Bitmap& picture = box.Render();
      EXPECT_EQ(picture.Pixel(c.probe.x, c.probe.y), c.colour) << c.kind;
      auto* ok = box.FindComponentAs<platform::Button>("OK");
      ASSERT_NE(ok, nullptr);
      EXPECT_EQ(ok->Caption(), "OK");
      EXPECT_GT(ok->Top(), 44) << "the buttons stand below the icon";
      Click("OK");
    });
    App().MessageBox("セーブされたデータが見つかりません。", c.icon, MessageButtons::Ok);
    ASSERT_EQ(platform::GetTranscript().Entries().size(), 1u);
    const platform::TranscriptEntry& entry = platform::GetTranscript().Entries()[0];
    EXPECT_EQ(entry.source, "message box");
    EXPECT_EQ(entry.kind, c.kind);
    EXPECT_EQ(entry.text, "セーブされたデータが見つかりません。");
  }
}

TEST_F(MessageBoxTest, ABoxLeftUnansweredWhenTheInputEndsIsStillInTheTranscript) {
  // No step is queued, so the wait runs out of input and leaves MessageBox by an exception instead
  // of a result.
  EXPECT_THROW(App().MessageBox("『Vantrel』\r\n  を終了しますか?", MessageIcon::Confirmation, MessageButtons::OkCancel),
               platform::QuitRequested);
  ASSERT_EQ(platform::GetTranscript().Entries().size(), 1u);
  EXPECT_EQ(platform::GetTranscript().Entries()[0].answer, "");
  // The exception must also undo the modal state, or the next box would open on top of a form that
  // nobody can answer.
  EXPECT_EQ(App().ActiveModalForm(), nullptr);
  EXPECT_EQ(App().FindForm("MessageBox"), nullptr) << "the box is gone";
}

}  // namespace
}  // namespace platform_test
