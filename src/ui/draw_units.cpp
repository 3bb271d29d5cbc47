/*
 * Paints the unit boxes that stand for persons, in a garrison slot on the main map or on a seat of
 * a status panel, and the marks laid over them. DrawSyouUnit and DrawSyouUnitAt choose between the
 * two places and end in the same box routine, which fills with the brush set just before. Painting
 * on the map reports the city to MMapTosiCache first and invalidates the map image afterwards. The
 * seats of a panel are drawn together as one part of UGakuCache, which can make the drawing
 * unnecessary when its inputs match.
 */
#include "ui/draw_units.h"

#include <utility>

#include "state/tables.h"
#include "ui/draw_mmap_cache.h"
#include "ui/draw_names.h"
#include "ui/draw_strips.h"
#include "ui/draw_ugaku.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/ugaku_draw_cache.h"
#include "ui/unit_geometry.h"

namespace {

bool IsSeat(int k) { return k >= 0 && k < SeatCount; }

void DrawHealthMarks(platform::Canvas& canvas, int x, int person, int y) {
  const int marks = CountHealthMarks(person);
  // Marks run leftwards in steps of 4, so three of them stand at x + 29, x + 25 and x + 21.
  for (int i = 0; i < marks; ++i) DrawMark(canvas, x + 29 - 4 * i, kMarkHealth, y + 16);
}

// The window system's focus rectangle: every second pixel of the outline, from its corner on,
// inverted, so that drawing it twice takes it away.
void DrawFocusRect(platform::Canvas& canvas, const platform::Rect& r) {
  auto invert = [&](int x, int y) {
    if ((x - r.left + y - r.top) % 2 == 0) canvas.SetPixel(x, y, canvas.Pixel(x, y) ^ platform::clWhite);
  };
  for (int x = r.left; x < r.right; ++x) {
    invert(x, r.top);
    // A rectangle one pixel high has a single edge; inverting it a second time would take it away
    // again.
    if (r.bottom - 1 > r.top) invert(x, r.bottom - 1);
  }
  // The corner rows are left out because the horizontal edges have already inverted those pixels.
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    invert(r.left, y);
    if (r.right - 1 > r.left) invert(r.right - 1, y);
  }
}

void PaintBox(platform::Canvas& canvas, platform::Point at, int person, int w) {
  // DrawSyouBox fills with the brush it finds, so the colour must be set first. GunColor is
  // indexed unchecked here; w has to be valid already.
  canvas.brush = {static_cast<platform::Color>(GunColor[w]), platform::BrushStyle::Solid};
  DrawSyouBox(canvas, at.x, person, at.y);
}

// The person's box in garrison slot `slot` of city c (1..33), in warlord w's colour.
void PaintTosiSlot(int person, int w, int c, int slot) {
  TForm1* form = MainWindow();
  const int s = ShownTosiSlot(c, slot);
  if (form == nullptr || !TTosi::IsGarrisonSlot(s)) return;
  MMapTosiCache().Touch(c, form->MMapCanvas().Target());
  PaintBox(form->MMapCanvas(), TosiSlotBoxPos(c, s), person, w);
  form->imgMMap.Invalidate();
}

// The person's box on seat k of the main window's status panel, in warlord w's colour.
void PaintSeat(int person, int w, int k) {
  TForm1* form = MainWindow();
  if (form == nullptr || !IsSeat(k)) return;
  PaintBox(form->imgUGaku.PictureCanvas(), SeatBoxPos(k), person, w);
}

// Everything the eight seats of warlord w's panel are drawn from: each seat's person, and of the
// canvas state the font (the boxes set their own brush and pen).
DrawInputs SeatInputsOf(int kind, int w, const platform::Canvas& canvas) {
  DrawInputs in;
  in.AddFont(canvas.font);
  in.Add(kind);
  in.Add(w);
  for (int k = 0; k < SeatCount; ++k) {
    const int person = Gun[w].Seat[k];
    in.Add(person);
    // Added even for a seat without a valid person, so that an emptied seat changes the inputs.
    in.Add(IsSyouShownInBox(person));
    if (!Syou.Contains(person)) continue;
    const TSyou& s = Syou[person];
    in.Add(s.Name);
    // Health enters only as its number of marks: a fall from 100 to 90 percent looks the same and
    // calls for no repaint.
    for (const int value : {int{s.NameImg}, int{s.Weapon}, int{s.SyouType}, int{s.Grade}, CountHealthMarks(person)}) {
      in.Add(value);
    }
  }
  in.AddStrips();
  return in;
}

}  // namespace

bool IsSyouShownInBox(int p) {
  if ((p >= SyouLocalPower1 && p <= SyouBandits) || p == SyouKanryou) return true;
  if (p < SyouFirst || p > SyouRegularLast) return false;
  // The range check above must come first, as it keeps 0 and other odd numbers from indexing Syou.
  return Syou[p].Status >= 0 && Syou[p].Place >= 0;
}

int CountHealthMarks(int p) {
  if (p < SyouFirst || p > SyouRegularLast || Syou[p].HealthMax <= 0) return 0;
  // The division drops the fraction: health 29 of 36 counts as 80 and still gets one mark.
  const int h = Syou[p].Health * 100 / Syou[p].HealthMax;
  if (h <= 40) return 3;
  if (h <= 60) return 2;
  if (h <= 80) return 1;
  return 0;
}

void DrawSyouBox(platform::Canvas& canvas, int x, int person, int y) {
  canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid};
  // Fills the whole cell, which wipes out older marks, and outlines it in black from x - 1 to x +
  // 37.
  canvas.Rectangle(x - 1, y - 1, x + 38, y + 38);
  const bool shown = IsSyouShownInBox(person);
  canvas.pen.color = platform::clWhite;
  // White on the left and top makes the box look raised, on the right and bottom sunken; the other
  // two sides stay black.
  if (shown) {
    canvas.MoveTo(x - 1, y + 37);
    canvas.LineTo(x - 1, y - 1);
    canvas.LineTo(x + 37, y - 1);
  } else {
    canvas.MoveTo(x + 37, y);
    canvas.LineTo(x + 37, y + 37);
    canvas.LineTo(x - 1, y + 37);
  }
  canvas.pen.color = platform::clBlack;
  // An empty box ends here, before Syou is indexed with a number that may lie outside it.
  if (!shown) return;
  const TSyou& s = Syou[person];
  const int o = CentredNameOffset(static_cast<int>(s.Name.Length()));
  const platform::BrushStyle kept = canvas.brush.style;
  // With a clear brush the text leaves the warlord's colour behind it intact.
  canvas.brush.style = platform::BrushStyle::Clear;
  if (person == SyouKanryou) {
    canvas.TextOut(x + o, y + 12, "官僚");
    canvas.brush.style = kept;
    return;
  }
  DrawSyouName(canvas, x + o, person, y + 4);
  canvas.brush.style = kept;
  if (s.Weapon >= 0) DrawTreasureIcon(canvas, x, s.Weapon, y + 8);
  DrawSyouTypeMark(canvas, x + 5, person, y + 19);
  DrawHealthMarks(canvas, x, person, y);
}

void DrawSyouTypeMark(platform::Canvas& canvas, int x, int person, int y) {
  if (!Syou.Contains(person)) return;
  DrawTypeIcon(canvas, x, Syou[person].SyouType, y);
  if (Syou[person].Grade >= 0) DrawMark(canvas, x + 20, kMarkGrade0 + Syou[person].Grade, y + 4);
}

void DrawSyouUnit(int person, int colour) {
  if (!Syou.Contains(person)) return;
  const TSyou& s = Syou[person];
  const int w = colour == -1 ? s.SyouGun : colour;
  // Covers both a colour passed in and the person's own warlord, who may have no entry in
  // GunColor.
  if (!GunColor.Contains(w)) return;
  if (IsTosi(s.Place)) {
    PaintTosiSlot(person, w, s.Place, s.Slot);
  } else if (s.Place == PlaceHQ && s.SyouGun == PlayerGun) {
    PaintSeat(person, w, s.Slot);
  }
}

// Only the place and the colour come from the arguments; name, marks and the raised or sunken look
// are still read from the person's current record.
void DrawSyouUnitAt(int person, int w, int city, int slot) {
  if (!GunColor.Contains(w)) return;
  if (IsTosi(city)) {
    PaintTosiSlot(person, w, city, slot);
  } else if (city == 0 && w == PlayerGun) {
    PaintSeat(person, w, slot);
  }
}

void DrawUGakuSeats(int kind, int w) {
  platform::Image* panel = UGakuPanel(kind);
  if (panel == nullptr || w < GunFirst || w > GunKan) return;
  // Taken ahead of the painting, because the boxes change brush and pen and Drew is handed the
  // state from before as well as the canvas afterwards.
  const CanvasState before(std::as_const(*panel).PictureCanvas());
  DrawInputs inputs = SeatInputsOf(kind, w, std::as_const(*panel).PictureCanvas());
  if (UGakuCache().Reuse(kind, *panel, UGakuPart::Seats, inputs)) return;
  platform::Canvas& canvas = panel->PictureCanvas();
  for (int k = 0; k < SeatCount; ++k) PaintBox(canvas, SeatBoxPos(k), Gun[w].Seat[k], w);
  UGakuCache().Drew(kind, *panel, UGakuPart::Seats, std::move(inputs), before, canvas);
}

void DrawSelFocus() {
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  const TMapSel& pick = MapSel[0];
  platform::Point at;
  platform::Canvas* canvas = nullptr;
  // HitSyouSlot works the slot out from the clicked position, so it is used as it stands, without
  // ShownTosiSlot.
  if (IsTosi(pick.HitTosi) && TTosi::IsGarrisonSlot(pick.HitSlot)) {
    at = TosiSlotBoxPos(pick.HitTosi, pick.HitSlot);
    canvas = &form->MMapCanvas();
    MMapTosiCache().Touch(pick.HitTosi, canvas->Target());
    form->imgMMap.Invalidate();
  } else if (pick.HitTosi == 0 && IsSeat(pick.HitSlot)) {
    at = SeatBoxPos(pick.HitSlot);
    canvas = &form->imgUGaku.PictureCanvas();
  } else {
    return;
  }
  // The dots run from at + 1 to at + 35, leaving one pixel free between them and the box's outline
  // on each side.
  DrawFocusRect(*canvas, platform::Rect{at.x + 1, at.y + 1, at.x + 36, at.y + 36});
}

void DrawSyouActMark(int mark, int person) {
  TForm1* form = MainWindow();
  if (form == nullptr || !Syou.Contains(person)) return;
  const TSyou& s = Syou[person];
  if (IsTosi(s.Place)) {
    // The same slot mapping as in PaintTosiSlot, so that the mark lands on the box painted there.
    const int slot = ShownTosiSlot(s.Place, s.Slot);
    if (!TTosi::IsGarrisonSlot(slot)) return;
    const platform::Point at = TosiActMarkPos(s.Place, slot);
    MMapTosiCache().Touch(s.Place, form->MMapCanvas().Target());
    DrawActIcon(form->MMapCanvas(), at.x, mark, at.y);
    form->imgMMap.Invalidate();
  } else if (s.Place == PlaceHQ && s.SyouGun == PlayerGun && IsSeat(s.Slot)) {
    // The main window's panel shows the player's seats only.
    const platform::Point at = SeatActMarkPos(s.Slot);
    DrawActIcon(form->imgUGaku.PictureCanvas(), at.x, mark, at.y);
  }
}
