#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas_raster.h"
#include "platform/look.h"
#include "platform/png.h"

namespace platform {
namespace {

// A small white bitmap with a canvas; pixels are checked as text rows ('#' pen, 'o' brush,
// '.' untouched) so that a failure shows the picture.
class CanvasTest : public ::testing::Test {
 protected:
  static constexpr Color kPaper = clWhite;
  static constexpr Color kInk = clBlack;
  static constexpr Color kFill = clRed;

  explicit CanvasTest(int width = 12, int height = 10) : bitmap_(width, height, kPaper), canvas_(bitmap_) {
    canvas_.pen.color = kInk;
    canvas_.brush.color = kFill;
  }

  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap_.Height(); ++y) {
      std::string row;
      for (int x = 0; x < bitmap_.Width(); ++x) {
        const Color c = bitmap_.Pixel(x, y);
        row += c == kInk ? '#' : c == kFill ? 'o' : c == kPaper ? '.' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }

  Bitmap bitmap_;
  Canvas canvas_;
};

TEST_F(CanvasTest, LinesLeaveOutTheirEndPoint) {
  canvas_.MoveTo(1, 1);
  canvas_.LineTo(6, 1);  // horizontal
  canvas_.LineTo(6, 4);  // vertical, continuing from the pen position
  canvas_.MoveTo(0, 5);
  canvas_.LineTo(4, 9);  // diagonal
  canvas_.MoveTo(8, 8);
  canvas_.LineTo(8, 8);  // no length: nothing
  EXPECT_EQ(canvas_.PenPos(), (Point{8, 8}));
  const std::vector<std::string> expected = {
      "............",  //
      ".######.....",  //
      "......#.....",  //
      "......#.....",  //
      "............",  //
      "#...........",  //
      ".#..........",  //
      "..#.........",  //
      "...#........",  //
      "............",
  };
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTest, ShallowLinesStepLikeTheMidpointWalk) {
  // One row down each time the exact line passes half a pixel, ties included.
  canvas_.MoveTo(0, 0);
  canvas_.LineTo(10, 3);
  canvas_.MoveTo(11, 9);
  canvas_.LineTo(1, 6);  // right to left, upward
  const std::vector<std::string> expected = {
      "##..........",  //
      "..###.......",  //
      ".....####...",  //
      ".........#..",  //
      "............",  //
      "............",  //
      "..#.........",  //
      "...####.....",  //
      ".......###..",  //
      "..........##",
  };
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTest, DottedAndClearPens) {
  canvas_.pen.style = PenStyle::Dot;
  canvas_.brush.style = BrushStyle::Clear;
  canvas_.MoveTo(0, 0);
  canvas_.LineTo(9, 0);
  canvas_.brush.style = BrushStyle::Solid;  // a solid brush paints the gaps
  canvas_.MoveTo(0, 1);
  canvas_.LineTo(9, 1);
  canvas_.pen.style = PenStyle::Clear;
  canvas_.MoveTo(0, 2);
  canvas_.LineTo(9, 2);
  EXPECT_EQ(canvas_.PenPos(), (Point{9, 2}));
  const std::vector<std::string> picture = Picture();
  EXPECT_EQ(picture[0], "#.#.#.#.#...");
  EXPECT_EQ(picture[1], "#o#o#o#o#...");
  EXPECT_EQ(picture[2], "............");
}

TEST_F(CanvasTest, WidePensDrawRoundTipsIncludingTheEndPoint) {
  canvas_.pen.width = 3;
  canvas_.MoveTo(2, 4);
  canvas_.LineTo(8, 4);
  const std::vector<std::string> expected = {
      "............",  //
      "............",  //
      "............",  //
      ".#########..",  //
      ".#########..",  //
      ".#########..",  //
      "............",  //
      "............",  //
      "............",  //
      "............",
  };
  EXPECT_EQ(Picture(), expected);
}

// A line through the bitmap draws the same pixels as the same line on a bitmap large enough to hold
// it whole.
TEST(CanvasClipping, ClippedLinesKeepTheirPixels) {
  struct Case {
    int x0, y0, x1, y1, width;
  };
  const Case cases[] = {{-30, 3, 50, 17, 1}, {25, -40, 3, 60, 1}, {-7, -5, 40, 30, 1},
                        {44, 2, -9, 11, 1},  {-20, 8, 45, 12, 4}, {5, -30, 9, 40, 2}};
  constexpr int kShift = 100;
  for (const Case& c : cases) {
    Bitmap small(30, 20, clWhite);
    Bitmap large(230, 220, clWhite);
    Canvas on_small(small);
    Canvas on_large(large);
    for (Canvas* canvas : {&on_small, &on_large}) canvas->pen.width = c.width;
    on_small.MoveTo(c.x0, c.y0);
    on_small.LineTo(c.x1, c.y1);
    on_large.MoveTo(c.x0 + kShift, c.y0 + kShift);
    on_large.LineTo(c.x1 + kShift, c.y1 + kShift);
    int drawn = 0;
    for (int y = 0; y < small.Height(); ++y) {
      for (int x = 0; x < small.Width(); ++x) {
        ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + kShift, y + kShift)) << x << "," << y << " of line " << c.x0;
        drawn += small.Pixel(x, y) == clBlack;
      }
    }
    EXPECT_GT(drawn, 0);
  }
}

TEST_F(CanvasTest, RectangleExcludesRightAndBottomEdges) {
  canvas_.Rectangle(2, 1, 8, 6);
  canvas_.brush.style = BrushStyle::Clear;
  canvas_.Rectangle(10, 9, 8, 6);  // given the wrong way round: swapped; clear brush: hollow
  const std::vector<std::string> expected = {
      "............",  //
      "..######....",  //
      "..#oooo#....",  //
      "..#oooo#....",  //
      "..#oooo#....",  //
      "..######....",  //
      "........##..",  //
      "........##..",  //
      "........##..",  //
      "............",
  };
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTest, RectangleWithAClearPenFillsOnePixelLess) {
  canvas_.pen.style = PenStyle::Clear;
  canvas_.Rectangle(2, 1, 8, 6);
  const std::vector<std::string> expected = {
      "............",  //
      "..ooooo.....",  //
      "..ooooo.....",  //
      "..ooooo.....",  //
      "..ooooo.....",  //
      "............",  //
      "............",  //
      "............",  //
      "............",  //
      "............",
  };
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTest, WidePenRectangleIsCentredOnTheOutline) {
  canvas_.pen.width = 3;
  canvas_.Rectangle(2, 2, 10, 9);
  const std::vector<std::string> expected = {
      "............",  //
      ".##########.",  //
      ".##########.",  //
      ".##########.",  //
      ".###oooo###.",  //
      ".###oooo###.",  //
      ".###oooo###.",  //
      ".##########.",  //
      ".##########.",  //
      ".##########.",
  };
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTest, EllipseTouchesItsBoxAndIsSymmetric) {
  canvas_.Ellipse(1, 1, 11, 9);
  const std::vector<std::string> expected = {
      "............",  //
      "....####....",  //
      "..##oooo##..",  //
      ".##oooooo##.",  //
      ".#oooooooo#.",  //
      ".#oooooooo#.",  //
      ".##oooooo##.",  //
      "..##oooo##..",  //
      "....####....",  //
      "............",
  };
  EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTest, RoundRectRoundsOnlyItsCorners) {
  canvas_.RoundRect(0, 0, 12, 10, 6, 6);
  const std::vector<std::string> expected = {
      ".##########.",  //
      "##oooooooo##",  //
      "#oooooooooo#",  //
      "#oooooooooo#",  //
      "#oooooooooo#",  //
      "#oooooooooo#",  //
      "#oooooooooo#",  //
      "#oooooooooo#",  //
      "##oooooooo##",  //
      ".##########.",
  };
  EXPECT_EQ(Picture(), expected);
}

// Anti-aliased ink is mixed channel by channel, rounded to the nearest level, whatever the other
// channels hold: every coverage over backgrounds and inks of all levels in steps.
TEST(BlendTest, EachChannelIsMixedAndRoundedOnItsOwn) {
  std::vector<unsigned> levels;
  for (unsigned level = 0; level < 255; level += 17) levels.push_back(level);
  levels.insert(levels.end(), {1, 127, 128, 254, 255});
  for (unsigned coverage = 0; coverage <= 255; ++coverage) {
    for (const unsigned b : levels) {
      for (const unsigned i : levels) {
        // The three channels hold different levels, so that a carry between them would show.
        const Color back = b | (255 - b) << 8 | (b / 2) << 16;
        const Color ink = i | (i / 3) << 8 | (255 - i) << 16;
        Color expected = 0;
        for (int shift = 0; shift < 24; shift += 8) {
          const unsigned bc = (back >> shift) & 0xFF;
          const unsigned ic = (ink >> shift) & 0xFF;
          expected |= ((bc * (255 - coverage) + ic * coverage + 127) / 255) << shift;
        }
        ASSERT_EQ(raster::Blend(back, ink, coverage), expected) << b << " " << i << " at " << coverage;
      }
    }
  }
}

// A rounded shape cut by an edge of the bitmap, at the top, the bottom or both, below or above its
// middle, shows the very pixels of the whole shape there.
TEST(ShapeCutTest, ShapesCutByTheBitmapAreTheWholeShapesCut) {
  struct Shape {
    int width, height, corner_width, corner_height, pen_width;
    bool filled;
  };
  const Shape shapes[] = {{30, 24, 10, 10, 1, true},  {30, 24, 10, 10, 3, false}, {17, 31, 17, 31, 1, true},
                          {20, 9, 6, 4, 2, true},     {12, 40, 30, 12, 1, false}, {25, 25, 3, 25, 4, true}};
  constexpr int kAt = 40;  // where the whole shape lies on the big bitmap
  for (const Shape& s : shapes) {
    const auto draw = [&](Bitmap& bitmap, int top) {
      Canvas canvas(bitmap);
      canvas.pen = {clBlack, s.pen_width, PenStyle::Solid};
      canvas.brush = {clRed, s.filled ? BrushStyle::Solid : BrushStyle::Clear};
      canvas.RoundRect(5, top, 5 + s.width, top + s.height, s.corner_width, s.corner_height);
    };
    Bitmap whole(60, 120, clWhite);
    draw(whole, kAt);
    for (const int top : {-1, -(s.height / 2) - 2, -(s.height * 3 / 4), 3, 10 - s.height / 2, -s.height / 2 + 1}) {
      for (const int bitmap_height : {10, 14, 50}) {
        Bitmap cut(60, bitmap_height, clWhite);
        draw(cut, top);
        for (int y = 0; y < bitmap_height; ++y) {
          for (int x = 0; x < 60; ++x) {
            ASSERT_EQ(cut.Pixel(x, y), whole.Pixel(x, y - top + kAt))
                << s.width << "x" << s.height << " corners " << s.corner_width << "x" << s.corner_height << " at top "
                << top << " on " << bitmap_height << " rows, pixel " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST_F(CanvasTest, TinyShapes) {
  canvas_.Rectangle(1, 1, 2, 2);  // one pixel
  canvas_.Ellipse(3, 1, 4, 6);    // one pixel wide
  canvas_.Rectangle(5, 1, 5, 6);  // no width: nothing
  canvas_.Ellipse(6, 1, 8, 9);    // two pixels wide: every row of its box
  const std::vector<std::string> picture = Picture();
  EXPECT_EQ(picture[1], ".#.#..##....");
  EXPECT_EQ(picture[5], "...#..##....");
  EXPECT_EQ(picture[8], "......##....");
  EXPECT_EQ(picture[9], "............");
}

TEST_F(CanvasTest, FillRectUsesTheBrushOnly) {
  canvas_.FillRect({1, 1, 4, 3});
  canvas_.FillRect({9, 5, 6, 8});  // inverted: nothing
  canvas_.brush.style = BrushStyle::Clear;
  canvas_.FillRect({0, 5, 12, 10});  // clear brush: nothing
  canvas_.brush.style = BrushStyle::Solid;
  canvas_.FillRect({10, -5, 40, 2});  // clipped
  const std::vector<std::string> picture = Picture();
  EXPECT_EQ(picture[0], "..........oo");
  EXPECT_EQ(picture[1], ".ooo......oo");
  EXPECT_EQ(picture[2], ".ooo........");
  for (int y = 3; y < 10; ++y) EXPECT_EQ(picture[y], "............");
}

// Blits: a 4 x 2 source of known colours.
class BlitTest : public ::testing::Test {
 protected:
  BlitTest() : target_(6, 4, 0x808080), canvas_(target_), source_(4, 2, clBlack) {
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) source_.SetPixel(x, y, Rgb(static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(20 + y), 30));
  }
  Bitmap target_;
  Canvas canvas_;
  Bitmap source_;
};

TEST_F(BlitTest, SourceCopyClipsAgainstBothBitmaps) {
  canvas_.BitBlt(4, -1, 4, 2, source_, 0, 0, RasterOp::SrcCopy);  // only (4..5, 0) lands
  EXPECT_EQ(target_.Pixel(4, 0), source_.Pixel(0, 1));
  EXPECT_EQ(target_.Pixel(5, 0), source_.Pixel(1, 1));
  EXPECT_EQ(target_.Pixel(3, 0), 0x808080u);
  canvas_.BitBlt(0, 2, 3, 3, source_, 2, 1, RasterOp::SrcCopy);  // the source ends after 2 x 1
  EXPECT_EQ(target_.Pixel(0, 2), source_.Pixel(2, 1));
  EXPECT_EQ(target_.Pixel(1, 2), source_.Pixel(3, 1));
  EXPECT_EQ(target_.Pixel(2, 2), 0x808080u);
  EXPECT_EQ(target_.Pixel(0, 3), 0x808080u);
}

TEST_F(BlitTest, AndThenOrMasksPutASpriteOverTheBackground) {
  // The mask is black where the sprite is, white around it; the sprite is black around itself.
  Bitmap mask(2, 1, clWhite);
  mask.SetPixel(0, 0, clBlack);
  Bitmap sprite(2, 1, clBlack);
  sprite.SetPixel(0, 0, 0x3366CC);
  target_.SetPixel(1, 1, 0x123456);
  target_.SetPixel(2, 1, 0x123456);
  canvas_.BitBlt(1, 1, 2, 1, mask, 0, 0, RasterOp::SrcAnd);
  canvas_.BitBlt(1, 1, 2, 1, sprite, 0, 0, RasterOp::SrcPaint);
  EXPECT_EQ(target_.Pixel(1, 1), 0x3366CCu);
  EXPECT_EQ(target_.Pixel(2, 1), 0x123456u);
  // The operations themselves, bit by bit.
  Bitmap bits(1, 1, 0x0F0FF0);
  target_.SetPixel(0, 0, 0x3C3C3C);
  canvas_.BitBlt(0, 0, 1, 1, bits, 0, 0, RasterOp::SrcAnd);
  EXPECT_EQ(target_.Pixel(0, 0), 0x0C0C30u);
  canvas_.BitBlt(0, 0, 1, 1, bits, 0, 0, RasterOp::SrcPaint);
  EXPECT_EQ(target_.Pixel(0, 0), 0x0F0FF0u);
}

TEST_F(BlitTest, CopyOntoItselfMovesTheWholeBlock) {
  for (int x = 0; x < 6; ++x) target_.SetPixel(x, 0, static_cast<Color>(x));
  canvas_.BitBlt(1, 0, 5, 1, target_, 0, 0, RasterOp::SrcCopy);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(target_.Pixel(x, 0), static_cast<Color>(x - 1));
}

// Copies within one bitmap, the blocks overlapping down and right, up and left, or lying apart: each
// lands as the source block was before the copy.
TEST_F(BlitTest, CopyWithinOneBitmapReadsTheBlockAsItWas) {
  struct Case {
    int x, y, sx, sy;
    RasterOp op;
  };
  const Case cases[] = {{1, 1, 0, 0, RasterOp::SrcCopy}, {0, 0, 1, 1, RasterOp::SrcCopy},
                        {3, 2, 0, 0, RasterOp::SrcCopy}, {1, 1, 0, 0, RasterOp::SrcAnd},
                        {0, 1, 1, 0, RasterOp::SrcPaint}};
  for (const Case& c : cases) {
    Bitmap bitmap(6, 4, clBlack);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) bitmap.SetPixel(x, y, static_cast<Color>(0x010101 * (1 + x + 6 * y)));
    const Bitmap before = bitmap;
    Canvas(bitmap).BitBlt(c.x, c.y, 3, 2, bitmap, c.sx, c.sy, c.op);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 6; ++x) {
        Color expected = before.Pixel(x, y);
        if (x >= c.x && x < c.x + 3 && y >= c.y && y < c.y + 2) {
          const Color in = before.Pixel(c.sx + x - c.x, c.sy + y - c.y);
          expected = c.op == RasterOp::SrcCopy ? in : c.op == RasterOp::SrcAnd ? (expected & in) : (expected | in);
        }
        ASSERT_EQ(bitmap.Pixel(x, y), expected) << c.x << "," << c.y << " from " << c.sx << "," << c.sy << " at " << x
                                                << "," << y;
      }
    }
  }
}

TEST_F(BlitTest, DrawCopiesTheWholeBitmap) {
  canvas_.Draw(1, 1, source_);
  EXPECT_EQ(target_.Pixel(1, 1), source_.Pixel(0, 0));
  EXPECT_EQ(target_.Pixel(4, 2), source_.Pixel(3, 1));
  EXPECT_EQ(target_.Pixel(5, 2), 0x808080u);
  EXPECT_EQ(target_.Pixel(0, 0), 0x808080u);
}

TEST_F(BlitTest, StretchTakesTheNearestPixel) {
  Bitmap big(8, 4, clWhite);
  Canvas(big).StretchDraw({0, 0, 8, 4}, source_);  // twice as large
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(big.Pixel(x, y), source_.Pixel(x / 2, y / 2)) << x << "," << y;
  Bitmap small(2, 1, clWhite);
  Canvas(small).CopyRect({0, 0, 2, 1}, big, {0, 0, 8, 4});  // a quarter: the centres' pixels
  EXPECT_EQ(small.Pixel(0, 0), big.Pixel(2, 2));
  EXPECT_EQ(small.Pixel(1, 0), big.Pixel(6, 2));
}

TEST_F(BlitTest, CopyRectMirrorsAndSkipsWhatLiesOutsideTheSource) {
  canvas_.CopyRect({4, 0, 0, 1}, source_, {0, 0, 4, 1});  // right to left: mirrored
  for (int x = 0; x < 4; ++x) EXPECT_EQ(target_.Pixel(x, 0), source_.Pixel(3 - x, 0));
  canvas_.CopyRect({0, 2, 4, 3}, source_, {2, 0, 6, 1});  // half of the source is off the bitmap
  EXPECT_EQ(target_.Pixel(0, 2), source_.Pixel(2, 0));
  EXPECT_EQ(target_.Pixel(1, 2), source_.Pixel(3, 0));
  EXPECT_EQ(target_.Pixel(2, 2), 0x808080u);
  EXPECT_EQ(target_.Pixel(3, 2), 0x808080u);
}

// Every operation with coordinates at the ends of the integer range, or just off the bitmap, stays
// inside it (the sanitizer build watches the memory) and finishes at once.
TEST(CanvasClipping, OddCoordinatesNeverReachOutsideTheBitmap) {
  const int odd[] = {INT_MIN, INT_MIN + 1, -100000, -1, 0, 5, 9, 10, 11, 100000, INT_MAX - 1, INT_MAX};
  Bitmap target(10, 10, clWhite);
  Bitmap source(7, 5, clBlue);
  Canvas canvas(target);
  canvas.brush.color = clRed;
  for (const int a : odd) {
    for (const int b : odd) {
      canvas.pen.width = 1;
      canvas.MoveTo(a, b);
      canvas.LineTo(b, a);
      canvas.pen.width = 5;
      canvas.LineTo(a, a);
      canvas.Rectangle(a, b, b, a);
      canvas.Ellipse(a, a, b, b);
      canvas.RoundRect(b, a, a, b, a, b);
      canvas.FillRect({a, b, b, a});
      canvas.FillRect({a, a, b, b});
      canvas.TextOut(a, b, "あA");
      canvas.BitBlt(a, b, b, a, source, a, b, RasterOp::SrcCopy);
      canvas.BitBlt(a, b, 4, 4, source, b, a, RasterOp::SrcAnd);
      canvas.BitBlt(a, a, b, b, source, -3, -3, RasterOp::SrcPaint);
      canvas.CopyRect({a, b, b, a}, source, {b, a, a, b});
      canvas.CopyRect({a, a, b, b}, source, {0, 0, 7, 5});
      canvas.StretchDraw({b, a, a, b}, source);
      canvas.Draw(a, b, source);
    }
  }
  // A few of them drew inside, whatever else they did.
  int blue = 0;
  for (const Color c : target.Pixels()) blue += c == clBlue;
  EXPECT_GT(blue, 0);
  EXPECT_EQ(target.Pixel(-1, 0), clBlack);  // reads off the bitmap give black
  target.SetPixel(INT_MAX, INT_MIN, clRed);  // and writes there are ignored
}

TEST(BitmapTest, SizeAndPixels) {
  Bitmap bitmap(3, 2, clNavy);
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Pixels().size(), 6u);
  bitmap.SetPixel(2, 1, clLime);
  EXPECT_EQ(bitmap.Pixel(2, 1), clLime);
  EXPECT_EQ(bitmap.Row(1)[2], clLime);
  EXPECT_EQ(bitmap.Pixel(3, 0), clBlack);
  bitmap.Resize(2, 2, clYellow);
  EXPECT_EQ(bitmap.Pixel(1, 1), clYellow);
  bitmap.Resize(-4, 3);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_TRUE(bitmap.Pixels().empty());
  EXPECT_TRUE(Bitmap().Empty());
}

TEST(BitmapTest, AnUnfilledBitmapHasItsSizeAndTakesWhatIsWritten) {
  Bitmap bitmap = Bitmap::Unfilled(4, 3);
  EXPECT_EQ(bitmap.Width(), 4);
  EXPECT_EQ(bitmap.Height(), 3);
  ASSERT_EQ(bitmap.Pixels().size(), 12u);
  for (Color& c : bitmap.Pixels()) c = clTeal;
  EXPECT_TRUE(bitmap == Bitmap(4, 3, clTeal));
  bitmap.Resize(2, 2, clYellow);
  EXPECT_TRUE(bitmap == Bitmap(2, 2, clYellow)) << "a resize fills as ever";
  EXPECT_TRUE(Bitmap::Unfilled(-1, 5).Empty());
  EXPECT_TRUE(Bitmap::Unfilled(-1, 5).Pixels().empty());
}


// A bitmap whose every pixel differs from its neighbours, so that a pixel put in the wrong place shows.
Bitmap Patterned(int width, int height) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.SetPixel(x, y, static_cast<Color>((x * 37u + y * 101u) * 2654435761u) & 0xFFFFFF);
    }
  }
  return bitmap;
}

// The part `area` of `base`, copied pixel by pixel into a bitmap of its own.
Bitmap PartOf(const Bitmap& base, const Rect& area) {
  Bitmap part(area.Width(), area.Height());
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) part.SetPixel(x, y, base.Pixel(area.left + x, area.top + y));
  }
  return part;
}

// Every drawing gives a window exactly the pixels it gives a bitmap of the window's size that holds
// the same pixels, and leaves the rest of the base as it was.
TEST(BitmapWindowTest, DrawingOnAWindowIsDrawingOnABitmapOfItsSize) {
  const Bitmap source = Patterned(9, 7);
  struct Drawing {
    const char* name;
    void (*draw)(Canvas& canvas, const Bitmap& source);
  };
  const Drawing drawings[] = {
      {"lines, solid and dotted",
       [](Canvas& c, const Bitmap&) {
         c.MoveTo(-5, 3);
         c.LineTo(30, 12);
         c.pen.style = PenStyle::Dot;
         c.LineTo(2, -4);
       }},
      {"a wide line", [](Canvas& c, const Bitmap&) {
         c.pen.width = 4;
         c.MoveTo(1, 14);
         c.LineTo(18, 0);
       }},
      {"an upright line", [](Canvas& c, const Bitmap&) {
         c.MoveTo(5, -3);
         c.LineTo(5, 40);
       }},
      {"a rectangle over the edges", [](Canvas& c, const Bitmap&) { c.Rectangle(-3, 2, 9, 40); }},
      {"an ellipse", [](Canvas& c, const Bitmap&) { c.Ellipse(4, -6, 25, 11); }},
      {"a rounded rectangle", [](Canvas& c, const Bitmap&) { c.RoundRect(-2, -2, 15, 13, 6, 5); }},
      {"a fill", [](Canvas& c, const Bitmap&) { c.FillRect({3, 4, 100, 9}); }},
      {"text on its cell", [](Canvas& c, const Bitmap&) { c.TextOut(-4, 6, "あAｱ"); }},
      {"text over the top edge",
       [](Canvas& c, const Bitmap&) {
         c.brush.style = BrushStyle::Clear;
         c.TextOut(12, -3, "漢字");
       }},
      {"a dithered face", [](Canvas& c, const Bitmap&) { look::FillDither(c, Rect{-1, 3, 17, 30}); }},
      {"a picture drawn", [](Canvas& c, const Bitmap& s) { c.Draw(15, 10, s); }},
      {"a mask ANDed", [](Canvas& c, const Bitmap& s) { c.BitBlt(-3, 2, 8, 6, s, 1, 0, RasterOp::SrcAnd); }},
      {"a sprite ORed", [](Canvas& c, const Bitmap& s) { c.BitBlt(4, 9, 9, 7, s, 0, 0, RasterOp::SrcPaint); }},
      {"a picture stretched", [](Canvas& c, const Bitmap& s) { c.StretchDraw({-2, 3, 25, 20}, s); }},
      {"a block moved within the target",
       [](Canvas& c, const Bitmap&) { c.CopyRect({2, 3, 12, 9}, c.Target(), {5, 1, 15, 7}); }},
      {"the target stretched onto itself",
       [](Canvas& c, const Bitmap&) { c.CopyRect({0, 0, 20, 15}, c.Target(), {3, 2, 9, 8}); }},
      {"pixels read and written", [](Canvas& c, const Bitmap&) {
         for (int y = -1; y < 16; ++y) {
           for (int x = -1; x < 21; x += 3) c.SetPixel(x, y, c.Pixel(x + 1, y) ^ clWhite);
         }
       }},
  };
  const Rect part = RectAt(7, 5, 20, 15);
  for (const Drawing& drawing : drawings) {
    Bitmap base = Patterned(40, 30);
    const Bitmap before = base;
    Bitmap own = PartOf(base, part);
    Bitmap window = Bitmap::WindowOnto(base, part);
    ASSERT_EQ(window.Width(), part.Width());
    ASSERT_EQ(window.Height(), part.Height());
    Canvas on_window(window);
    Canvas on_own(own);
    drawing.draw(on_window, source);
    drawing.draw(on_own, source);
    ASSERT_FALSE(own == PartOf(before, part)) << drawing.name << " drew nothing on the part";
    EXPECT_TRUE(window == own) << drawing.name;
    for (int y = 0; y < base.Height(); ++y) {
      for (int x = 0; x < base.Width(); ++x) {
        const Color want = part.Contains({x, y}) ? own.Pixel(x - part.left, y - part.top) : before.Pixel(x, y);
        ASSERT_EQ(base.Pixel(x, y), want) << drawing.name << " at " << x << "," << y;
      }
    }
  }
}

// A window onto a window looks onto the first base, offsets added; one reaching past its base is
// cut to it, and one wholly outside is empty.
TEST(BitmapWindowTest, AWindowIsCutToItsBaseAndMayLookOntoAWindow) {
  Bitmap base = Patterned(10, 8);
  Bitmap window = Bitmap::WindowOnto(base, Rect{6, -2, 14, 5});
  EXPECT_EQ(window.Width(), 4);
  EXPECT_EQ(window.Height(), 5);
  EXPECT_EQ(window.Pixel(0, 0), base.Pixel(6, 0));
  EXPECT_EQ(window.Pixel(3, 4), base.Pixel(9, 4));
  EXPECT_EQ(window.Pixel(4, 0), clBlack) << "past its right edge, though the base goes on";
  EXPECT_TRUE(Bitmap::WindowOnto(base, Rect{10, 0, 12, 3}).Empty());

  Bitmap inner = Bitmap::WindowOnto(window, Rect{1, 2, 3, 9});
  EXPECT_EQ(inner.Width(), 2);
  EXPECT_EQ(inner.Height(), 3);
  inner.SetPixel(1, 2, clRed);
  EXPECT_EQ(base.Pixel(8, 4), clRed);
  EXPECT_TRUE(inner == PartOf(base, Rect{7, 2, 9, 5}));
}

// A copy of a window holds pixels of its own: changing either leaves the other; the window holds
// none to hand out as a whole, and a resized window becomes a bitmap of its own.
TEST(BitmapWindowTest, ACopyOfAWindowHoldsItsOwnPixels) {
  Bitmap base = Patterned(10, 8);
  const Bitmap before = base;
  Bitmap window = Bitmap::WindowOnto(base, Rect{2, 1, 7, 5});
  EXPECT_TRUE(window.Pixels().empty());
  EXPECT_EQ(window.Stride(), 10u);

  Bitmap copy = window;
  EXPECT_EQ(copy.Pixels().size(), 20u);
  EXPECT_EQ(copy.Stride(), 5u);
  EXPECT_TRUE(copy == window);
  copy.SetPixel(1, 1, clRed);
  EXPECT_TRUE(base == before);
  window.SetPixel(2, 3, clLime);
  EXPECT_EQ(base.Pixel(4, 4), clLime);
  EXPECT_EQ(copy.Pixel(2, 3), before.Pixel(4, 4));

  Bitmap moved = std::move(window);
  moved.SetPixel(0, 0, clBlue);
  EXPECT_EQ(base.Pixel(2, 1), clBlue) << "a moved window still looks onto its base";

  const Bitmap looked = base;
  moved.Resize(3, 3, clYellow);
  EXPECT_TRUE(moved == Bitmap(3, 3, clYellow));
  EXPECT_EQ(moved.Pixels().size(), 9u);
  EXPECT_TRUE(base == looked) << "resizing a window leaves its base";
}

// A window copied over its own base gives the base the window's pixels and size.
TEST(BitmapWindowTest, AWindowCopiedOverItsBaseGivesItsPixels) {
  Bitmap base = Patterned(10, 8);
  const Rect area{3, 2, 9, 7};
  const Bitmap want = PartOf(base, area);
  const Bitmap window = Bitmap::WindowOnto(base, area);
  base = window;
  EXPECT_TRUE(base == want);
}

// A window is written to a PNG file as its own copy is.
TEST(BitmapWindowTest, AWindowEncodesAsItsCopy) {
  Bitmap base = Patterned(12, 9);
  const Bitmap window = Bitmap::WindowOnto(base, Rect{4, 3, 11, 8});
  const std::vector<std::uint8_t> encoded = EncodePng(window);
  EXPECT_EQ(encoded, EncodePng(Bitmap(window)));
  Bitmap decoded;
  ASSERT_TRUE(DecodePng(encoded, decoded));
  EXPECT_TRUE(decoded == window);
}

}  // namespace
}  // namespace platform
