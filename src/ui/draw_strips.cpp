/*
 * Paints single icons cut from the main window's strips. Each icon function fixes a strip, its
 * cell count and a paint mode, and goes through PaintMainStrip, which paints nothing without a
 * main window. PaintStripCell then works out the cell's rectangle and does the copying.
 */
#include "ui/draw_strips.h"

#include "ui/main_window.h"

void PaintStripCell(platform::Canvas& canvas, const platform::Image& strip, int cells, bool masked, int cell, int x,
                    int y, StripPaint how) {
  const platform::Bitmap& picture = strip.Picture();
  // This also keeps a cell count of 0 from reaching the division below.
  if (picture.Empty() || cells <= 0 || cell < 0 || cell >= cells) return;
  const int width = picture.Width() / cells;
  const int height = masked ? picture.Height() / 2 : picture.Height();
  const int sx = cell * width;
  // In a masked strip of 120 x 40 with 6 cells, cell 3 has its picture at (60, 0) and its mask at
  // (60, 20), both 20 x 20.
  const int mask_y = masked ? height : 0;
  switch (how) {
    case StripPaint::Copy:
      canvas.BitBlt(x, y, width, height, picture, sx, 0, platform::RasterOp::SrcCopy);
      break;
    case StripPaint::Masked:
      // The mask must come first: applied after the picture, its black part would wipe the icon
      // out again.
      canvas.BitBlt(x, y, width, height, picture, sx, mask_y, platform::RasterOp::SrcAnd);
      canvas.BitBlt(x, y, width, height, picture, sx, 0, platform::RasterOp::SrcPaint);
      break;
    case StripPaint::AndOnly:
      canvas.BitBlt(x, y, width, height, picture, sx, mask_y, platform::RasterOp::SrcAnd);
      break;
  }
}

namespace {

// The strip is passed as a member pointer, so it is looked up only once the window is known to
// exist.
void PaintMainStrip(platform::Image TForm1::*strip, int cells, bool masked, platform::Canvas& canvas, int x, int cell,
                    int y, StripPaint how) {
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  PaintStripCell(canvas, form->*strip, cells, masked, cell, x, y, how);
}

}  // namespace

// The cell stands between x and y here, unlike in PaintStripCell; all three are ints, so a swap
// still compiles.
void DrawActIcon(platform::Canvas& canvas, int x, int cell, int y) {
  PaintMainStrip(&TForm1::imgTmp11, resources::kActMarkCells, false, canvas, x, cell, y, StripPaint::Copy);
}

void DrawMark(platform::Canvas& canvas, int x, int cell, int y) {
  const StripPaint how = cell >= kMarkHalfTroops ? StripPaint::AndOnly : StripPaint::Masked;
  PaintMainStrip(&TForm1::imgTmp12, resources::kMarkCells, true, canvas, x, cell, y, how);
}

// Unlike DrawMark, this adds the picture for cells 11 and 12 too, so the map's marks keep their
// colours.
void DrawTroopMark(platform::Canvas& canvas, int x, int cell, int y) {
  PaintMainStrip(&TForm1::imgTmp12, resources::kMarkCells, true, canvas, x, cell, y, StripPaint::Masked);
}

void DrawTypeIcon(platform::Canvas& canvas, int x, int cell, int y) {
  PaintMainStrip(&TForm1::imgTmp13, resources::kTypeIconCells, true, canvas, x, cell, y, StripPaint::Masked);
}

void DrawTreasureIcon(platform::Canvas& canvas, int x, int cell, int y) {
  PaintMainStrip(&TForm1::imgTmp17, resources::kTreasureCells, true, canvas, x, cell, y, StripPaint::Masked);
}

void DrawSmallIcon(platform::Canvas& canvas, int x, int cell, int y) {
  PaintMainStrip(&TForm1::imgTmp16, resources::kSmallIconCells, true, canvas, x, cell, y, StripPaint::Masked);
}
