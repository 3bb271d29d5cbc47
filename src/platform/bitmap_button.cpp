/*
 * Gives a push button a small picture and a modal result chosen by its kind. SetKind draws the
 * glyph from a text pattern and stores it with the matching result; the inherited painting later
 * calls PaintContent, which lays glyph and caption on the face.
 */
#include "platform/bitmap_button.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/look.h"

namespace platform {
namespace {

// A glyph from rows of 'x' (ink) and '.' (transparent), with a transparent margin of one pixel.
template <std::size_t N>
Bitmap GlyphFrom(const std::array<std::string_view, N>& rows, Color ink) {
  // The whole bitmap starts in the key colour and just the 'x' cells are overwritten, so the ink
  // must differ from it. Ten rows of 11 characters give a 13 x 12 glyph.
  constexpr Color kKey = clFuchsia;
  Bitmap glyph(static_cast<int>(rows[0].size()) + 2, static_cast<int>(N) + 2, kKey);
  for (std::size_t y = 0; y < N; ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] == 'x') glyph.SetPixel(static_cast<int>(x) + 1, static_cast<int>(y) + 1, ink);
    }
  }
  return glyph;
}

constexpr std::array<std::string_view, 10> kCheck = {
    "..........x", ".........xx", "........xxx", "x......xxx.", "xx....xxx..",
    "xxx..xxx...", ".xxxxxx....", "..xxxx.....", "...xx......", "...........",
};
constexpr std::array<std::string_view, 10> kCross = {
    "xx......xx", "xxx....xxx", ".xxx..xxx.", "..xxxxxx..", "...xxxx...",
    "...xxxx...", "..xxxxxx..", ".xxx..xxx.", "xxx....xxx", "xx......xx",
};
constexpr std::array<std::string_view, 11> kBarredCircle = {
    "...xxxxx...", ".xxx...xxx.", ".xxx....xx.", "xx.xx....xx", "xx..xx...xx", "xx...xx..xx",
    "xx....xx.xx", "xx.....xxxx", ".xx....xxx.", ".xxx...xxx.", "...xxxxx...",
};

Bitmap KindGlyph(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Ok:
    case ButtonKind::Yes: return GlyphFrom(kCheck, clGreen);
    case ButtonKind::Cancel: return GlyphFrom(kCross, clRed);
    case ButtonKind::No: return GlyphFrom(kBarredCircle, clRed);
    case ButtonKind::Custom: break;
  }
  return Bitmap{};
}

int KindResult(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Ok: return mrOk;
    case ButtonKind::Cancel: return mrCancel;
    case ButtonKind::Yes: return mrYes;
    case ButtonKind::No: return mrNo;
    case ButtonKind::Custom: break;
  }
  return mrNone;
}

}  // namespace

BitmapButton::BitmapButton(Control* parent, std::string name) : Button(parent, std::move(name)) {}

void BitmapButton::SetKind(ButtonKind kind) {
  kind_ = kind;
  // Custom keeps the glyph and modal result already set: going from Ok to Custom leaves the green
  // check and mrOk in place.
  if (kind != ButtonKind::Custom) {
    glyph_ = KindGlyph(kind);
    SetModalResult(KindResult(kind));
  }
  Invalidate();
}

void BitmapButton::PaintContent(Canvas& canvas, const Rect& face, bool enabled, int shift) {
  // Both corners move by the same amount, so the area keeps its size: with a shift of 1, (3, 3,
  // 72, 22) becomes (4, 4, 73, 23).
  const Rect moved{face.left + shift, face.top + shift, face.right + shift, face.bottom + shift};
  look::DrawGlyphAndCaption(canvas, moved, glyph_, Caption(), TextFont(), enabled);
}

}  // namespace platform
