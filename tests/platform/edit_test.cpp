/*
 * Drives a focused edit box with typed bytes, keys and clicks, then checks its text, caret and
 * change count. Text is CP932 and the caret is a byte offset, so a kanji counts as two.
 */
#include "platform/edit.h"

#include <gtest/gtest.h>

#include <string>

#include "control_fixture.h"

namespace platform_test {
namespace {

using namespace platform;

class EditTest : public ControlTest {
 protected:
  EditTest() {
    edit_.SetBounds(10, 10, 150, 20);
    edit_.OnChange = [this](Control&) { ++changes_; };
    edit_.SetFocus();
  }
  Edit edit_{&form_, "edtSD01"};
  int changes_ = 0;
};

TEST_F(EditTest, TypedBytesGoInAtTheCaretWithLeadAndTrailKeptTogether) {
  Type("ab");
  Key(keys::Left);
  Type("伏");  // two bytes, delivered one by one
  EXPECT_EQ(edit_.Text(), "a伏b");
  EXPECT_EQ(edit_.CaretPosition(), 3u);
  // One change each for a, b and the whole two-byte character; its lead byte alone reports none.
  EXPECT_EQ(changes_, 3);
}

TEST_F(EditTest, TextSetFromCodeFiresNothing) {
  edit_.SetText("battle.wav");
  EXPECT_EQ(edit_.Text(), "battle.wav");
  // The caret lands after the last byte, where the tests below start from.
  EXPECT_EQ(edit_.CaretPosition(), 10u);
  EXPECT_EQ(changes_, 0);
}

TEST_F(EditTest, CaretKeysAndDeletionMoveOverWholeCharacters) {
  edit_.SetText("a伏兵b");
  Key(keys::Left);
  Key(keys::Left);
  // From 6 the caret steps over b to 5, then over both bytes of 兵 to 3.
  EXPECT_EQ(edit_.CaretPosition(), 3u);
  Key(keys::Back);
  EXPECT_EQ(edit_.Text(), "a兵b");
  Key(keys::Delete);
  EXPECT_EQ(edit_.Text(), "ab");
  Key(keys::Home);
  Key(keys::Back);  // nothing before the caret
  Key(keys::End);
  Key(keys::Delete);  // nothing after it
  EXPECT_EQ(edit_.Text(), "ab");
  // Only the two deletions that removed something count.
  EXPECT_EQ(changes_, 2);
}

TEST_F(EditTest, ControlCharactersAndALoneLeadByteAreDropped) {
  Type("\b\r\t");
  // A blank is no trail byte, so the lead byte goes and the blank stays.
  const char lead_then_blank[] = {static_cast<char>(0x95), ' ', 0};
  Type(lead_then_blank);
  EXPECT_EQ(edit_.Text(), " ");
}

TEST_F(EditTest, APressPutsTheCaretAtTheNearestBoundary) {
  edit_.SetText("伏兵ab");
  // Text starts 3 px in and 兵 spans 15 to 27, middle 21: a press at 20 gives offset 2, at 22
  // offset 4.
  ClickAt(edit_, 3 + 12 + 5, 10);  // just short of the middle of "兵"
  EXPECT_EQ(edit_.CaretPosition(), 2u);
  ClickAt(edit_, 3 + 12 + 7, 10);
  EXPECT_EQ(edit_.CaretPosition(), 4u);
  ClickAt(edit_, 140, 10);
  EXPECT_EQ(edit_.CaretPosition(), 6u);
}

}  // namespace
}  // namespace platform_test
