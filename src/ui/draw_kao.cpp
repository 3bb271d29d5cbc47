/*
 * Looks up which portrait cell a person uses, copies it to the canvas with any caption, and paints
 * the frame around a portrait. DrawKao takes sheet, cell and caption kind from FindKaoCell, and
 * CaptionText then picks the words from the current game state. DrawKaoFrame fills its whole box,
 * so it has to run before DrawKao or it covers the portrait.
 */
#include "ui/draw_kao.h"

#include <string_view>

#include "state/tables.h"
#include "ui/draw_names.h"
#include "ui/picture_sheets.h"

namespace {

// The emperor's reign name while the court holds a capital, his personal name once it has none;
// the rebel leader, whose picture is the first hermit's.
constexpr std::string_view kEmperorReignName = "献帝";
constexpr std::string_view kEmperorPersonalName = "劉協";
constexpr std::string_view kRebelLeaderName = "張角";

constexpr int kSheetColumns = 6;

const platform::Bitmap* SheetOf(int sheet) {
  switch (sheet) {
    case 1: return &PicKao1;
    case 2: return &PicKao2;
    case 3: return &PicKao3;
    case 4: return &PicKao4;
    default: return nullptr;
  }
}

std::string_view CaptionText(int person, KaoCaption caption) {
  switch (caption) {
    case KaoCaption::Name:
      return Syou[person].Name.View();
    case KaoCaption::Emperor:
      return Gun[GunKan].CampTosi != 0 ? kEmperorReignName : kEmperorPersonalName;
    case KaoCaption::Guise:
      // A guise other than 1 or 2 gives an empty text, which DrawKao takes as no caption.
      if (SpecialGuise == 1) return kRebelLeaderName;
      if (SpecialGuise == 2) return Syou[SyouHermit1].Name.View();
      return {};
    case KaoCaption::None:
      break;
  }
  return {};
}

}  // namespace

// Persons 24 to 48 start at cell 2 of sheet 2 (24 - 22 = 2), because cells 0 and 1 each serve a
// whole group told apart by the name written over the picture. A number in no range gets sheet 0,
// for which SheetOf has no bitmap.
KaoCell FindKaoCell(int p) {
  if (p >= 1 && p <= 23) return {1, p - 1};
  if (p >= 24 && p <= 48) return {2, p - 22};
  if (p >= 49 && p <= 84) return {3, p - 49};
  if (p >= 85 && p <= 110) return {4, p - 85};
  if (p >= SyouLocalPower1 && p <= SyouLocalPower9) return {2, 1, KaoCaption::Name};
  if (p >= SyouRebels && p <= SyouCitySoldiers) return {2, 0, KaoCaption::Name};
  if (p >= SyouHeir1 && p <= SyouHermit2) {
    const KaoCaption caption = p == SyouTensi     ? KaoCaption::Emperor
                               : p == SyouHermit1 ? KaoCaption::Guise
                                                  : KaoCaption::None;
    return {1, p - 101, caption};
  }
  if (p == SyouKanryou) return {2, 27};
  return {};
}

void DrawKao(int person, int x, int y, platform::Canvas& canvas) {
  const KaoCell kao = FindKaoCell(person);
  const platform::Bitmap* sheet = SheetOf(kao.sheet);
  if (sheet == nullptr || sheet->Empty()) return;
  // Cell 26 is column 26 mod 6 = 2, row 26 div 6 = 4, so it is copied from (200, 480).
  canvas.BitBlt(x, y, kKaoWidth, kKaoHeight, *sheet, kao.cell % kSheetColumns * kKaoWidth,
                kao.cell / kSheetColumns * kKaoHeight, platform::RasterOp::SrcCopy);
  const std::string_view caption = CaptionText(person, kao.caption);
  if (caption.empty()) return;
  const platform::BrushStyle kept = canvas.brush.style;
  // The clear brush lets the portrait show behind the letters.
  canvas.brush.style = platform::BrushStyle::Clear;
  if (kao.caption == KaoCaption::Name) {
    // The length is in bytes: a name of 4 bytes is moved by 6 and starts at x + 66.
    canvas.TextOut(x + 60 + CentredNameOffset(static_cast<int>(caption.size())), y + 5, caption);
  } else {
    canvas.TextOut(x + 5, y + 5, caption);
  }
  canvas.brush.style = kept;
}

void DrawKaoFrame(int who, int x, int y, platform::Canvas& canvas) {
  canvas.pen = {platform::clRed, 1, platform::PenStyle::Solid};
  canvas.brush = {who == -1 ? platform::clOlive : platform::clYellow, platform::BrushStyle::Solid};
  const platform::Rect box = KaoFrameBox(x, y);
  canvas.Rectangle(box.left, box.top, box.right, box.bottom);
  canvas.pen.color = platform::clMaroon;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Rectangle(x - 4, y - 4, x + 105, y + 125);
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.pen.color = platform::clBlack;
}


// DrawKaoFrame's maroon line reaches one pixel further right and down than this box.
platform::Rect KaoFrameBox(int x, int y) { return {x - 5, y - 5, x + 104, y + 124}; }
