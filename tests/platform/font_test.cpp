// Text metrics and glyphs of the game's faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/canvas.h"
#include "platform/cp932.h"
#include "platform/font_library.h"

namespace platform {
namespace {

// The ink of a bitmap: the number of pixels that are not paper, and whether each is pure ink.
struct Ink {
  int pixels = 0;
  int pure = 0;  // exactly the font colour
  Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
};

Ink InkOf(const Bitmap& bitmap, Color paper, Color ink) {
  Ink result;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Color c = bitmap.Pixel(x, y);
      if (c == paper) continue;
      ++result.pixels;
      result.pure += c == ink;
      result.box = {std::min(result.box.left, x), std::min(result.box.top, y), std::max(result.box.right, x + 1),
                    std::max(result.box.bottom, y + 1)};
    }
  }
  return result;
}

// Draws `text` at (4, 4) on white in black with a clear brush.
Bitmap Drawn(std::string_view text, Font font = {}) {
  Bitmap bitmap(160, 80, clWhite);
  Canvas canvas(bitmap);
  canvas.font = font;
  canvas.brush.style = BrushStyle::Clear;
  canvas.TextOut(4, 4, text);
  return bitmap;
}

TEST(FontTest, PointsToPixelsAtNinetySixDotsAnInch) {
  struct Case {
    int points;
    int pixels;
  };
  for (const Case c : {Case{9, 12}, Case{12, 16}, Case{15, 20}, Case{48, 64}, Case{10, 13}, Case{0, 0}}) {
    Font font;
    font.size = c.points;
    EXPECT_EQ(font.PixelHeight(), c.pixels) << c.points;
  }
}

TEST(FontTest, TwelvePixelGothicIsSixPixelsABytePlainAndBold) {
  Bitmap bitmap(10, 10);
  Canvas canvas(bitmap);
  struct Case {
    std::string text;
    int width;
  };
  const Case cases[] = {{"", 0}, {"A", 6}, {"ABC", 18}, {"あ", 12}, {"あいう", 36}, {"ｱｲｳ", 18},
                        {"A あ", 24}, {"①", 12}, {"髙", 12}, {"\x80\xA0", 12}, {"季間自然変化ﾌｪｲｽﾞ", 12 * 6 + 6 * 5}};
  for (const bool bold : {false, true}) {
    canvas.font.bold = bold;
    EXPECT_EQ(canvas.TextHeight("あ"), 12);
    for (const Case& c : cases) EXPECT_EQ(canvas.TextWidth(c.text), c.width) << c.width << " bold " << bold;
  }
  canvas.font.face = "ＭＳ Ｐゴシック";
  EXPECT_EQ(canvas.TextWidth("ABあ"), 24);  // the 12-dot glyphs serve both Gothic faces at 12 px
}

TEST(FontTest, TwelvePixelGlyphsAreCrispAndStayInTheirCells) {
  for (const bool bold : {false, true}) {
    Font font;
    font.bold = bold;
    struct Case {
      std::string text;
      int cell_width;
    };
    // Kana and kanji, a halfwidth kana, ASCII, and characters outside the 12-dot set.
    for (const Case& c : {Case{"あ", 12}, Case{"漢", 12}, Case{"ｱ", 6}, Case{"W", 6}, Case{"①", 12}, Case{"髙", 12}}) {
      const Ink ink = InkOf(Drawn(c.text, font), clWhite, clBlack);
      EXPECT_GT(ink.pixels, 3) << c.cell_width << " bold " << bold;
      EXPECT_EQ(ink.pure, ink.pixels) << "grey pixels at 12 px, bold " << bold;
      EXPECT_GE(ink.box.left, 4);
      EXPECT_GE(ink.box.top, 4);
      EXPECT_LE(ink.box.right, 4 + c.cell_width);
      EXPECT_LE(ink.box.bottom, 4 + 12);
    }
  }
}

TEST(FontTest, DifferentCharactersAndWeightsDrawDifferently) {
  const Bitmap a = Drawn("あ");
  EXPECT_NE(a, Drawn("い"));
  EXPECT_NE(Drawn("A"), Drawn("B"));
  Font bold;
  bold.bold = true;
  EXPECT_GT(InkOf(Drawn("国", bold), clWhite, clBlack).pixels, InkOf(Drawn("国"), clWhite, clBlack).pixels);
  EXPECT_EQ(InkOf(Drawn(" "), clWhite, clBlack).pixels, 0);
  // A line of text is the glyphs side by side: "あい" holds "あ" and, 12 px on, "い".
  const Bitmap pair = Drawn("あい");
  const Bitmap i = Drawn("い");
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(pair.Pixel(x, y), a.Pixel(x, y));
    for (int x = 4; x < 16; ++x) ASSERT_EQ(pair.Pixel(x + 12, y), i.Pixel(x, y));
  }
}

TEST(FontTest, OpaqueTextPaintsItsCellAndMovesThePen) {
  Bitmap bitmap(40, 20, clWhite);
  Canvas canvas(bitmap);
  canvas.brush.color = clSilver;
  canvas.font.color = clNavy;
  canvas.TextOut(2, 3, "Aあ");
  EXPECT_EQ(canvas.PenPos(), (Point{20, 3}));
  std::set<Color> inside;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool in_cell = x >= 2 && x < 20 && y >= 3 && y < 15;
      if (in_cell) inside.insert(bitmap.Pixel(x, y));
      else EXPECT_EQ(bitmap.Pixel(x, y), clWhite) << x << "," << y;
    }
  }
  EXPECT_EQ(inside, (std::set<Color>{clSilver, clNavy}));
}

TEST(FontTest, OutlineFacesAtOtherSizes) {
  Bitmap bitmap(10, 10);
  Canvas canvas(bitmap);
  canvas.font.size = 12;  // 16 px: the Gothic face keeps a single byte at half a double byte
  EXPECT_EQ(canvas.TextHeight("A"), 16);
  EXPECT_EQ(canvas.TextWidth("A"), 8);
  EXPECT_EQ(canvas.TextWidth("あ"), 16);
  EXPECT_EQ(canvas.TextWidth("iW"), 16);
  canvas.font.face = "ＭＳ Ｐゴシック";  // proportional
  EXPECT_LT(canvas.TextWidth("i"), canvas.TextWidth("W"));
  canvas.font.face = std::string(kMinchoFace);
  canvas.font.size = 48;  // the title's caption
  EXPECT_EQ(canvas.TextHeight("三"), 64);
  EXPECT_EQ(canvas.TextWidth("三国"), 128);

  Bitmap title(80, 80, clWhite);
  Canvas title_canvas(title);
  title_canvas.font = canvas.font;
  title_canvas.brush.style = BrushStyle::Clear;
  title_canvas.TextOut(8, 8, "三");
  const Ink ink = InkOf(title, clWhite, clBlack);
  EXPECT_GT(ink.pure, 50);
  EXPECT_GT(ink.pixels, ink.pure);  // anti-aliased edges
  EXPECT_GE(ink.box.top, 8);
  EXPECT_LE(ink.box.bottom, 8 + 64);
  // Three strokes: rows with ink come in three bands.
  int bands = 0;
  bool in_band = false;
  for (int y = 0; y < 80; ++y) {
    bool dark = false;
    for (int x = 0; x < 80; ++x) dark = dark || title.Pixel(x, y) == clBlack;
    bands += dark && !in_band;
    in_band = dark;
  }
  EXPECT_EQ(bands, 3);
}

TEST(FontTest, NoFaceForSizesBelowOnePixel) {
  Bitmap bitmap(20, 20, clWhite);
  Canvas canvas(bitmap);
  canvas.font.size = 0;
  EXPECT_EQ(canvas.TextWidth("あ"), 0);
  EXPECT_EQ(canvas.TextHeight("あ"), 0);
  canvas.TextOut(0, 0, "あ");
  EXPECT_EQ(InkOf(bitmap, clWhite, clBlack).pixels, 0);
  EXPECT_EQ(FindTypeFace(kGothicFace, -3, false), nullptr);
}

TEST(InkRunsTest, RunsCoverTheInkedPixelsSplitWhereFullInkMeetsPartial) {
  Glyph glyph;
  glyph.width = 7;
  glyph.height = 2;
  glyph.coverage = {0, 255, 255, 128, 64, 0, 255,  //
                    9, 0,   0,   0,   0,  0, 0};
  FindInkRuns(glyph);
  const std::vector<InkRun> expected = {{0, 1, 2, true}, {0, 3, 2, false}, {0, 6, 1, true}, {1, 0, 1, false}};
  ASSERT_EQ(glyph.runs.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(glyph.runs[i].y, expected[i].y) << i;
    EXPECT_EQ(glyph.runs[i].x, expected[i].x) << i;
    EXPECT_EQ(glyph.runs[i].length, expected[i].length) << i;
    EXPECT_EQ(glyph.runs[i].full, expected[i].full) << i;
  }
  glyph.coverage.pop_back();  // an image that does not fit its size has no runs
  FindInkRuns(glyph);
  EXPECT_TRUE(glyph.runs.empty());
}

// Text drawn run by run is the glyph images mixed over the background pixel by pixel, wherever the
// text lies: inside the bitmap or over any of its edges, crisp 12-dot glyphs or anti-aliased ones.
TEST(InkRunsTest, TextIsItsGlyphImagesMixedOverTheBackground) {
  const std::string_view text = "国Aあ";
  for (const int size : {9, 15}) {
    Font font;
    font.size = size;
    font.color = 0x2060A0;
    TypeFace* face = FindTypeFace(font.face, font.PixelHeight(), font.bold);
    ASSERT_NE(face, nullptr);
    for (const Point at : {Point{3, 2}, Point{-7, -5}, Point{20, 9}, Point{-30, 0}, Point{0, -18}}) {
      Bitmap drawn(26, 14, 0xC0C0C0);
      for (int x = 0; x < drawn.Width(); ++x) drawn.SetPixel(x, 7, 0x104080);  // a background that is not flat
      Bitmap expected = drawn;
      Canvas canvas(drawn);
      canvas.font = font;
      canvas.brush.style = BrushStyle::Clear;
      canvas.TextOut(at.x, at.y, text);
      int pen_x = at.x;
      for (std::size_t pos = 0; pos < text.size(); pos += cp932::CharLength(text, pos)) {
        const Glyph& glyph = face->GlyphOf(cp932::CharCode(text, pos));
        for (int gy = 0; gy < glyph.height; ++gy) {
          for (int gx = 0; gx < glyph.width; ++gx) {
            const int x = pen_x + glyph.left + gx;
            const int y = at.y + glyph.top + gy;
            const unsigned coverage = glyph.coverage[static_cast<std::size_t>(gy * glyph.width + gx)];
            if (coverage == 0 || x < 0 || y < 0 || x >= expected.Width() || y >= expected.Height()) continue;
            const Color back = expected.Pixel(x, y);
            Color mixed = 0;
            for (int shift = 0; shift < 24; shift += 8) {
              const unsigned b = (back >> shift) & 0xFF;
              const unsigned i = (font.color >> shift) & 0xFF;
              mixed |= ((b * (255 - coverage) + i * coverage + 127) / 255) << shift;
            }
            expected.SetPixel(x, y, mixed);
          }
        }
        pen_x += glyph.advance;
      }
      EXPECT_TRUE(drawn == expected) << size << " pt at " << at.x << "," << at.y;
    }
  }
}

class MissingFontTest : public ::testing::Test {
 protected:
  void TearDown() override { SetFontFiles(DefaultFontFiles()); }
};

TEST_F(MissingFontTest, MissingFilesAreReportedOnceAndDrawNothing) {
  FontFiles files = DefaultFontFiles();
  files.gothic12 = "/nonexistent/shnmk12.pcf.gz";
  files.gothic = "/nonexistent/ipag.ttf";
  SetFontFiles(files);
  Bitmap bitmap(40, 20, clWhite);
  Canvas canvas(bitmap);
  canvas.brush.style = BrushStyle::Clear;
  testing::internal::CaptureStderr();
  canvas.TextOut(0, 0, "あ①");
  canvas.TextOut(0, 0, "い");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(InkOf(bitmap, clWhite, clBlack).pixels, 0);
  EXPECT_NE(said.find("/nonexistent/shnmk12.pcf.gz"), std::string::npos) << said;
  EXPECT_NE(said.find("/nonexistent/ipag.ttf"), std::string::npos) << said;
  EXPECT_EQ(said.find("shnmk12"), said.rfind("shnmk12")) << "said twice: " << said;
  // The layout grid stands without the glyphs, and single bytes still come from their own file.
  EXPECT_EQ(canvas.TextWidth("あA"), 18);
  canvas.TextOut(0, 0, "A");
  EXPECT_GT(InkOf(bitmap, clWhite, clBlack).pixels, 0);
}

// A compressed 12-dot font is read into memory when it is opened: the glyphs drawn later do not go
// back to the file, here cut to nothing after the first character, and come out as from the
// original file.
TEST_F(MissingFontTest, CompressedGlyphsComeFromMemoryOnceOpened) {
  const FontFiles originals = DefaultFontFiles();
  const std::string copy = testing::TempDir() + "vantrel_font_copy.pcf.gz";
  std::filesystem::copy_file(originals.gothic12, copy, std::filesystem::copy_options::overwrite_existing);
  const Bitmap expected = Drawn("漢字の国");
  FontFiles files = originals;
  files.gothic12 = copy;
  SetFontFiles(files);
  EXPECT_GT(InkOf(Drawn("あ"), clWhite, clBlack).pixels, 0);
  std::filesystem::resize_file(copy, 0);
  const Bitmap later = Drawn("漢字の国");
  std::filesystem::remove(copy);
  EXPECT_GT(InkOf(later, clWhite, clBlack).pixels, 0);
  EXPECT_TRUE(later == expected);
}

TEST_F(MissingFontTest, CorruptCompressedFileIsReportedAndDrawsNothing) {
  const std::string corrupt = testing::TempDir() + "vantrel_corrupt.pcf.gz";
  std::ofstream(corrupt, std::ios::binary) << "\x1f\x8b\x08 not really a compressed font";
  FontFiles files = DefaultFontFiles();
  files.gothic12 = corrupt;
  files.gothic = corrupt;
  SetFontFiles(files);
  testing::internal::CaptureStderr();
  const Bitmap drawn = Drawn("あ");
  const std::string said = testing::internal::GetCapturedStderr();
  std::filesystem::remove(corrupt);
  EXPECT_EQ(InkOf(drawn, clWhite, clBlack).pixels, 0);
  EXPECT_NE(said.find(corrupt), std::string::npos) << said;
}

}  // namespace
}  // namespace platform
