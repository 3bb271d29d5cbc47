#include "ui/draw_names.h"

#include <array>
#include <string>

#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/cp932.h"
#include "platform/font_library.h"
#include "state/tables.h"
#include "ui/draw_strips.h"
#include "ui/main_window.h"

void DrawTosiName(platform::Canvas& canvas, int x, int city, int y) {
  if (!Tosi.Contains(city)) return;
  const TTosi& t = Tosi[city];
  if (t.NameImg == -1) {
    const platform::Font kept = canvas.font;
    canvas.font.bold = true;
    canvas.font.color = platform::clNavy;
    canvas.TextOut(x, y, t.Name.View());
    canvas.font = kept;
    return;
  }
  if (TForm1* form = MainWindow()) {
    PaintStripCell(canvas, form->imgTmp14, resources::kTosiNameCells, true, t.NameImg, x, y, StripPaint::Masked);
  }
}

void DrawSyouName(platform::Canvas& canvas, int x, int person, int y) {
  if (!Syou.Contains(person)) return;
  const TSyou& s = Syou[person];
  if (s.NameImg == -1) {
    canvas.TextOut(x, y, s.Name.View());
    return;
  }
  if (TForm1* form = MainWindow()) {
    PaintStripCell(canvas, form->imgTmp15, resources::kSyouNameCells, false, s.NameImg, x, y, StripPaint::AndOnly);
  }
}

namespace {

// A warlord's emblem as last painted: the first character of the name in the warlord's colour,
// over its shadow. The status panels repaint it at every redraw, mostly unchanged.
struct Emblem {
  std::string first;
  std::string face;
  unsigned font_files = 0;  // FontFilesChanges() when it was painted
  platform::Bitmap cell;
};

// The emblem of `first` in `colour`, painted with `font` (16 points, bold) into a cell of its own.
// The emblem is painted within its own cell, the shadow's silver box at (x + 1, y + 1): the
// coloured face one pixel above and left of it is smoothed into what lies beneath, so ink that
// strayed out of the cell would blend anew at each repaint, and clearing beyond the cell would
// wipe what others drew there (the frame of a battle panel). The face is cut to the cell.
platform::Bitmap PaintEmblem(const platform::Canvas& canvas, std::string_view first, platform::Color colour) {
  platform::Bitmap cell(canvas.TextWidth(first), canvas.TextHeight(first), platform::clSilver);
  platform::Canvas emblem(cell);
  emblem.font = canvas.font;
  emblem.font.color = platform::clBlack;
  emblem.brush = {platform::clSilver, platform::BrushStyle::Solid};
  emblem.TextOut(0, 0, first);
  emblem.brush.style = platform::BrushStyle::Clear;
  emblem.font.color = colour;
  emblem.TextOut(-1, -1, first);
  return cell;
}

// Warlord w's emblem as `canvas` (its font set to the emblem's) paints it now: the one kept,
// painted anew when the name, the face or the font files changed since (the colours are fixed).
const platform::Bitmap& EmblemOf(const platform::Canvas& canvas, int w, std::string_view first) {
  static std::array<Emblem, GunKan + 1> kept;
  Emblem& e = kept[static_cast<std::size_t>(w)];
  const unsigned font_files = platform::FontFilesChanges();
  if (e.cell.Width() == 0 || e.first != first || e.face != canvas.font.face || e.font_files != font_files) {
    e.first = first;
    e.face = canvas.font.face;
    e.font_files = font_files;
    e.cell = PaintEmblem(canvas, first, static_cast<platform::Color>(GunColor[w]));
  }
  return e.cell;
}

}  // namespace

void DrawGunName(platform::Canvas& canvas, int w, int x, int y) {
  if (w < GunFirst || w > GunKan) {
    canvas.font.bold = true;
    canvas.TextOut(x + 2, y + 8, "中立");
  } else {
    const std::string_view name = Gun[w].Name.View();
    const std::string_view first = name.substr(0, platform::cp932::CharLength(name, 0));
    canvas.font.bold = true;
    canvas.font.size = 16;
    canvas.Draw(x + 1, y + 1, EmblemOf(canvas, w, first));
  }
  canvas.font.color = platform::clBlack;
  canvas.font.bold = false;
  canvas.font.size = 9;
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
}
