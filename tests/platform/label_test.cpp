/*
 * Checks how a label breaks, sizes, aligns and paints its text. Widths are counted in byte columns
 * of 6 pixels, so a double-byte character takes two and a line is 12 pixels high. The line tests
 * read the broken text directly, while the alignment and transparency tests render the form and
 * look at pixels.
 */
#include "platform/label.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace platform_test {
namespace {

using namespace platform;

using LabelTest = ControlTest;

TEST_F(LabelTest, AWrappedLabelBreaksAtItsWidthInByteColumns) {
  Label label{&form_, "lblSKaoW"};
  label.SetBounds(123, 11, 114, 97);  // 19 columns of the 12-pixel face
  label.SetWordWrap(true);
  label.SetCaption("[      ]恐れながら、\r\n出陣できる兵と兵糧が無くては、出兵を行えません。");
  EXPECT_EQ(label.Columns(), 19);
  // 19 odd columns: a double-byte character that would reach the twentieth goes to the next line.
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"[      ]恐れながら", "、", "出陣できる兵と兵糧",
                                                     "が無くては、出兵を", "行えません。"}));
  for (const std::string& line : label.Lines()) EXPECT_LE(line.size(), 19u);
}

TEST_F(LabelTest, TheMessageBoxLabelHasTwentySixColumns) {
  Label label{&form_, "lblUMsg"};
  label.SetBounds(17, 324, 159, 86);
  label.SetWordWrap(true);
  // 159 / 6 is 26.5, and the half column is dropped.
  EXPECT_EQ(label.Columns(), 26);
}

TEST_F(LabelTest, WithoutWrapOnlyLineBreaksEndALine) {
  Label label{&form_, "lblMpMsg"};
  // Only 5 columns wide, yet the 14-byte first line stays whole because wrapping is off.
  label.SetBounds(8, 40, 30, 49);
  label.SetCaption("軍配値 1+2:3+4\r\nnext");
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"軍配値 1+2:3+4", "next"}));
}

TEST_F(LabelTest, AutoSizeFitsTheText) {
  Label label{&form_, "lblDamage_1"};
  label.SetAutoSize(true);
  label.SetCaption("ab\r\n1234");
  // The longer line has four characters of 6 pixels, and two lines of 12 give the height.
  EXPECT_EQ(label.Width(), 24);
  EXPECT_EQ(label.Height(), 24);
  label.SetWordWrap(true);
  // Two columns remain, so "1234" splits in two and three lines make 36.
  label.SetWidth(12);  // a wrapped label keeps its width and grows down
  EXPECT_EQ(label.Width(), 12);
  EXPECT_EQ(label.Lines(), (std::vector<std::string>{"ab", "12", "34"}));
  EXPECT_EQ(label.Height(), 36);
}

TEST_F(LabelTest, RightAlignedTextEndsAtTheRightEdge) {
  Label label{&form_, "lblDamage_1"};
  label.SetBounds(100, 100, 65, 12);
  label.SetAlignment(Alignment::Right);
  label.SetFaceColor(clSilver);
  Font font;
  font.color = clRed;
  label.SetTextFont(font);
  label.SetCaption("888");
  // Both start at the far ends, so if no red pixel is found the rightmost stays at -1 and the last
  // check fails.
  int leftmost = 65;
  int rightmost = -1;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 65; ++x) {
      if (PixelOf(label, x, y) == clRed) {
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
    }
  }
  // Three digits take 18 pixels, so the text may not begin before column 47.
  EXPECT_GE(leftmost, 65 - 18);
  EXPECT_GE(rightmost, 60);
}

TEST_F(LabelTest, ATransparentLabelPaintsOnlyItsText) {
  Label label{&form_, "lblUMsg"};
  form_.SetBackgroundColor(clTeal);
  label.SetBounds(0, 0, 60, 12);
  label.SetCaption("a");
  // Column 50 lies far right of the single letter, so it shows the label's face, and the form's
  // teal once transparent.
  EXPECT_EQ(PixelOf(label, 50, 6), clSilver);
  label.SetTransparent(true);
  EXPECT_EQ(PixelOf(label, 50, 6), clTeal);
}

}  // namespace
}  // namespace platform_test
