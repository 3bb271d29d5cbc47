// The column headers over a list: a caption as wide as its header shows whole, its ink beside the
// header's frame lines and never on them, at rest and while held.
#include <gtest/gtest.h>

#include <string>

#include "control_fixture.h"
#include "platform/canvas.h"
#include "platform/header_button.h"
#include "platform/look.h"

namespace platform_test {
namespace {

using namespace platform;

class HeaderButtonTest : public ControlTest {};

// The caption of `header` drawn alone on its face, where the header centres it (`down` pixels
// lower while held).
Bitmap CaptionAlone(const HeaderButton& header, int down) {
  Bitmap alone(header.Width(), header.Height(), look::kFace);
  Canvas canvas(alone);
  canvas.font = header.TextFont();
  canvas.brush.style = BrushStyle::Clear;
  const int x = (header.Width() - look::TextWidth(header.Caption(), header.TextFont())) / 2;
  const int y = (header.Height() - look::LineHeight(header.TextFont())) / 2 + down;
  canvas.TextOut(x, y, header.Caption());
  return alone;
}

TEST_F(HeaderButtonTest, TheCaptionShowsWholeBesideTheFrameLines) {
  struct Case {
    const char* caption;
    int width;
  };
  // Two double-byte glyphs in as many pixels, a caption with blanks, and one with room to spare.
  const Case cases[] = {{"強打", 24}, {"上限", 24}, {"陣営", 24}, {"名  前", 42}, {"大義", 54}};
  for (const Case& c : cases) {
    for (const bool held : {false, true}) {
      SCOPED_TRACE(std::string(c.caption) + (held ? ", held" : ", at rest"));
      // Headers side by side, as over a list: the one under test between two others.
      HeaderButton before(&form_, "before");
      HeaderButton header(&form_, "header");
      HeaderButton after(&form_, "after");
      for (HeaderButton* h : {&before, &header, &after}) h->SetCaption(c.caption);
      before.SetBounds(10, 20, c.width, 18);
      header.SetBounds(10 + c.width, 20, c.width, 18);
      after.SetBounds(10 + 2 * c.width, 20, c.width, 18);
      if (held) Press(header, 5, 5);
      const Bitmap alone = CaptionAlone(header, held ? 1 : 0);
      const int w = header.Width();
      const int h = header.Height();
      int ink = 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const bool top = y == 0 && x < w - 1;
          const bool bottom = y == h - 1;
          const bool right = x == w - 1;
          Color expected = look::kFace;
          if (right) {
            expected = look::kShadow;
          } else if (top) {
            expected = held ? look::kShadow : look::kHighlight;
          } else if (bottom) {
            expected = held ? look::kHighlight : look::kShadow;
          }
          if (alone.Pixel(x, y) != look::kFace) {
            ++ink;
            EXPECT_FALSE(top || bottom || right) << "ink on a frame line at (" << x << ", " << y << ")";
            expected = alone.Pixel(x, y);
          }
          EXPECT_EQ(PixelOf(header, x, y), expected) << "at (" << x << ", " << y << ")";
        }
      }
      EXPECT_GT(ink, 40) << "the caption is drawn";
      if (held) Release(header, 5, 5);
    }
  }
}

}  // namespace
}  // namespace platform_test
