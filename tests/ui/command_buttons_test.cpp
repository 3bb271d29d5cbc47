// SetUserButtons: the digits of a code against the turn's actions, the window toggles and the lock;
// and the command buttons' clicks: off buttons do nothing, and a handler cannot run twice from
// inside its own dialogue or while the clock runs.
#include <gtest/gtest.h>

#include "command_fixture.h"
#include "ui/command_buttons.h"
#include "ui/ui_modes.h"

namespace command_test {
namespace {

struct CodeCase {
  int code;
  int act_count;
  Buttons expected;
};

constexpr bool On = true;
constexpr bool Off = false;

const CodeCase kCodes[] = {
    {0, 0, {Off, Off, Off, Off, On}},
    {1, 0, {Off, Off, On, On, Off}},
    {11, 0, {Off, On, On, On, Off}},
    {101, 0, {On, Off, On, On, Off}},
    {111, 0, {On, On, On, On, Off}},
    {111, 23, {On, On, On, On, Off}},  // digit 1 ignores the actions taken
    // Digit 2: 政治 while no talk action was taken (units of ActCount), 軍事 while no military one.
    {221, 0, {On, On, On, On, Off}},
    {221, 1, {Off, On, On, On, Off}},
    {221, 3, {Off, On, On, On, Off}},
    {221, 10, {On, Off, On, On, Off}},
    {221, 20, {On, Off, On, On, Off}},
    {221, 32, {Off, Off, On, On, Off}},
    {222, 11, {Off, Off, On, On, Off}},  // the end of the turn stays on
    // 1000: the command buttons off, the windows usable.
    {1000, 0, {Off, Off, Off, On, Off}},
    // Digits other than 0, 1 and 2 switch their button off.
    {333, 0, {Off, Off, Off, On, Off}},
    {391, 0, {Off, Off, On, On, Off}},
    {915, 0, {Off, On, Off, On, Off}},
    {1221, 0, {On, On, On, On, Off}},  // the hundreds digit alone counts for sbnU1
};

using SetUserButtonsTest = CommandTest;

TEST_F(SetUserButtonsTest, EachDigitGovernsItsButton) {
  for (const CodeCase& c : kCodes) {
    // Start from the opposite of what is expected, so that every flag must be written.
    SetUserButtons(c.expected.locked ? 111 : 0);
    ActCount = static_cast<std::int8_t>(c.act_count);
    SetUserButtons(c.code);
    EXPECT_EQ(ButtonsNow(), c.expected) << "code " << c.code << ", ActCount " << c.act_count;
    EXPECT_EQ(main_->sbnGunyuuOpen.Enabled(), c.expected.toggles) << "code " << c.code;
    EXPECT_EQ(main_->sbnSketchOpen.Enabled(), c.expected.toggles) << "code " << c.code;
  }
}

TEST_F(SetUserButtonsTest, ASwitchedOffButtonIgnoresItsClick) {
  UiMode = UiIdle;
  SetUserButtons(1);  // only 完了 on
  Click(main_->sbnU1);
  Click(main_->sbnU2);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
  EXPECT_EQ(ButtonsNow(), PlainCode(1));
}

TEST_F(SetUserButtonsTest, AClickFromInsideTheHandlersOwnQuestionDoesNothing) {
  SetLord(Lord::Camped);
  UiMode = UiMilitaryMenu;
  SetUserButtons(111);
  WhenIdle([this] {
    // The dispersal's question is up: the buttons were switched off before it was asked.
    EXPECT_EQ(ButtonsNow(), PlainCode(0));
    Click(main_->sbnU1);
    Click(main_->sbnUOk);
    Click(Form2->btnSKYes);
  });
  Click(main_->sbnU1);
  EXPECT_EQ(StepsLeft(), 0u);
  EXPECT_EQ(ActCount, 10);  // dispersed once
  EXPECT_EQ(Gun[1].CampTosi, 0);
  int questions = 0;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    if (e.source == "person window") ++questions;
  }
  EXPECT_EQ(questions, 1);
}

TEST_F(SetUserButtonsTest, TheButtonsAreDeadWhileTheClockRuns) {
  UiMode = UiIdle;
  SetUserButtons(221);
  int clock_steps = 0;
  bool locked_throughout = true;
  TheClockCalls.StatusLine = [](std::string_view) {};
  TheClockCalls.SetCaption = [](std::string_view) {};
  TheClockCalls.RefreshAll = [](int) {};
  TheClockCalls.Pause = [](int) {};
  TheClockCalls.ProcessMessages = [&] {
    ++clock_steps;
    locked_throughout = locked_throughout && ButtonsNow() == PlainCode(0) && Busy == 1;
    // The player clicks around while the computer plays.
    Click(main_->sbnU1);
    Click(main_->sbnU2);
    Click(main_->sbnUOk);
  };
  TheClockCalls.CheckUnification = [] { return true; };  // the run ends at its first check
  WhenIdle([] { Click(Form2->btnSKYes); });  // 行動を完了しますか?
  Click(main_->sbnUOk);
  EXPECT_GT(clock_steps, 0);
  EXPECT_TRUE(locked_throughout);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_EQ(platform::GetTranscript().Entries().size(), 1u);  // the one question
}

}  // namespace
}  // namespace command_test
