#include "ui/draw_mmap.h"

#include <algorithm>
#include <utility>

#include "platform/application.h"
#include "state/tables.h"
#include "ui/draw_mmap_cache.h"
#include "ui/draw_names.h"
#include "ui/draw_strips.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"
#include "ui/picture_sheets.h"
#include "ui/unit_geometry.h"

namespace {

constexpr int kTosiFrames = 5;
constexpr int kTroopsPerHalfMark = 5000;
constexpr int kMaxHalfMarks = 12;

// x offsets of one, two or three marks on each side of a city area.
constexpr int kLeftMarkX[3][3] = {{13}, {8, 17}, {5, 12, 19}};
constexpr int kRightMarkX[3][3] = {{81}, {77, 86}, {75, 82, 89}};

void AddSide(TroopMarks& marks, int halves, const int (&offsets)[3][3]) {
  const int count = (halves + 1) / 2;
  if (count == 0) return;
  for (int i = 0; i < count; ++i) {
    const bool half = i == count - 1 && halves % 2 == 1;
    marks.marks[marks.count++] = {offsets[count - 1][i], half ? kMarkHalfTroops : kMarkFullTroops};
  }
}

// Places an image over the map at (x, y), shows it and, when `paint`, copies its picture onto the
// map picture.
void ShowOnMap(TForm1& form, platform::Image* image, int x, int y, bool paint) {
  if (image == nullptr) return;
  image->SetBounds(x, y, image->Width(), image->Height());
  image->Show();
  const platform::Bitmap& picture = std::as_const(*image).Picture();  // read only: the image itself is unchanged
  if (paint && !picture.Empty()) {
    form.MMapCanvas().BitBlt(x, y, image->Width(), image->Height(), picture, 0, 0, platform::RasterOp::SrcCopy);
  }
}

void DrawFlagPole(platform::Canvas& canvas, int x, int y) {
  canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid};
  canvas.MoveTo(x + 4, y + 8);
  canvas.LineTo(x + 4, y + 39);
  canvas.pen.color = platform::clGray;
  canvas.MoveTo(x + 5, y + 26);
  canvas.LineTo(x + 21, y + 26);
  canvas.MoveTo(x + 5, y + 26);
  canvas.LineTo(x + 5, y + 38);
  canvas.pen.color = platform::clBlack;
}

void DrawCityPicture(platform::Canvas& canvas, const TTosi& t) {
  if (PicTosi.Empty()) return;
  canvas.BitBlt(t.MapX, t.MapY, kTosiAreaWidth, kTosiAreaHeight, PicTosi, TosiPictureFrame(t.Develop) * kTosiAreaWidth, 0,
                platform::RasterOp::SrcCopy);
}

void DrawTroopMarks(platform::Canvas& canvas, int c) {
  const TroopMarks marks = TroopMarksFor(ShownGarrison(c));
  for (int i = 0; i < marks.count; ++i) {
    DrawTroopMark(canvas, Tosi[c].MapX + marks.marks[i].dx, marks.marks[i].cell, Tosi[c].MapY + 29);
  }
}

// The markers and stars over city c's area; `paint` also copies them (and the flag pole) onto the map.
void DrawOverMap(TForm1& form, int c, bool paint) {
  const TTosi& t = Tosi[c];
  const int x = t.MapX;
  const int y = t.MapY;
  if (t.Imperial == 1) ShowOnMap(form, form.GunMarker[GunKan], x + 19, y + 4, paint);
  const int w = t.CampGun;
  if (w >= GunFirst && w <= GunActorLast && Gun[w].CampTosi > 0) {
    if (Gun[w].Rank != RankWandering) {
      ShowOnMap(form, form.GunMarker[w], x + 4, y + 9, paint);
      if (paint) DrawFlagPole(form.MMapCanvas(), x, y);
    } else {
      ShowOnMap(form, form.GunMarker[w], x + 75, y + 42, paint);
    }
  }
  if (form.SyouStarImg.Contains(t.StarImg)) ShowOnMap(form, form.SyouStarImg[t.StarImg], x + 64, y + 4, paint);
  if (t.EventState == EvShown && form.EventStarImg.Contains(t.EventStar)) {
    ShowOnMap(form, form.EventStarImg[t.EventStar], x + 79, y + 4, paint);
  }
}

// Everything painted on city c's area of the map picture.
void PaintTosiArea(TForm1& form, int c) {
  const TTosi& t = Tosi[c];
  platform::Canvas& canvas = form.MMapCanvas();
  DrawCityPicture(canvas, t);
  canvas.brush.style = platform::BrushStyle::Clear;
  DrawTosiName(canvas, t.MapX + 29 + CentredNameOffset(static_cast<int>(t.Name.Length())), c, t.MapY + 6);
  const int owner = GunColor.Contains(t.Owner) ? t.Owner : 0;
  canvas.brush = {static_cast<platform::Color>(GunColor[owner]), platform::BrushStyle::Solid};
  for (int s = 0; s < 2; ++s) {
    const platform::Point at = TosiSlotBoxPos(c, s);
    DrawSyouBox(canvas, at.x, s == 0 ? t.Officer0 : t.Officer1, at.y);
  }
  DrawTroopMarks(canvas, c);
  DrawOverMap(form, c, true);
}

}  // namespace

int ShownGarrison(int c) {
  const TTosi& t = Tosi[c];
  const bool camped = t.Owner >= GunFirst && t.Owner <= GunKan && Gun[t.Owner].CampTosi > 0;
  return camped ? t.Garrison - t.Garrison / 2 : t.Garrison;
}

int TosiPictureFrame(int develop) { return std::clamp(develop / 100, 0, kTosiFrames - 1); }

int TroopHalfMarks(int garrison) { return std::clamp(garrison / kTroopsPerHalfMark, 0, kMaxHalfMarks); }

TroopMarks TroopMarksFor(int garrison) {
  const int halves = TroopHalfMarks(garrison);
  TroopMarks marks;
  AddSide(marks, halves - halves / 2, kLeftMarkX);
  AddSide(marks, halves / 2, kRightMarkX);
  return marks;
}

void DrawMMapTosi(int mode, int c) {
  TForm1* form = MainWindow();
  if (form == nullptr || !IsTosi(c)) return;
  // An area drawn from the same state as last time is put back as it was then; without the city
  // pictures the area keeps what lay beneath, so nothing is kept.
  platform::Canvas& canvas = form->MMapCanvas();
  const bool keepable = !PicTosi.Empty();
  TosiDrawInputs inputs = keepable ? TosiDrawInputsOf(*form, canvas, c) : TosiDrawInputs{};
  const TosiReuse reuse = keepable ? MMapTosiCache().Restore(c, inputs, canvas) : TosiReuse::None;
  if (reuse != TosiReuse::None) {
    DrawOverMap(*form, c, false);
  } else {
    PaintTosiArea(*form, c);
    if (keepable) MMapTosiCache().Keep(c, std::move(inputs), canvas);
  }
  // Drawn straight on the picture: the next frame shows the area, whichever mode asks for it. An
  // area whose pixels were still there was marked when they were drawn.
  const platform::Rect area = platform::RectAt(Tosi[c].MapX, Tosi[c].MapY, kTosiAreaWidth, kTosiAreaHeight);
  if (reuse != TosiReuse::Untouched) form->imgMMap.MarkAreaStale(area);
  if (mode == MMapBatch) {
    if (c == TosiLast) {
      // Every city area drawn was marked: the map's frame shows those, and nothing when none of
      // them changed.
      form->ShowStale();
      platform::App().ProcessMessages();
    } else {
      // The batch reaches the screen once, after its last city.
      platform::FrameBatch batch;
      platform::App().ProcessMessages();
    }
  } else if (mode == MMapSingle) {
    // One city's frame sends its area only; what else was drawn on the map asked for its own.
    form->imgMMap.InvalidateArea(area);
    platform::App().ProcessMessages();
  }
}
