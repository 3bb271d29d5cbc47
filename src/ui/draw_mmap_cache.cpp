/*
 * Remembers how each city area of the main map was last drawn, so that an unchanged area need not
 * be painted again. The caller gathers the inputs before drawing and offers them to Restore; on
 * None it paints the area and hands the same inputs to Keep. Keep copies no pixels: Touch must be
 * called before anything else draws over the area, and saves them then. An entry that is kept but
 * no longer intact therefore has its pixels saved.
 */
#include "ui/draw_mmap_cache.h"

#include <algorithm>
#include <cstring>

#include "state/tables.h"
#include "ui/draw_mmap.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"
#include "ui/picture_sheets.h"

namespace {

// For a person not shown in the box the other fields stay at their defaults, so changes to that
// person force no redraw.
TosiDrawInputs::Unit UnitOf(int person) {
  TosiDrawInputs::Unit unit;
  unit.shown = IsSyouShownInBox(person);
  if (!unit.shown) return unit;
  const TSyou& s = Syou[person];
  unit.name = s.Name;
  unit.name_img = s.NameImg;
  unit.weapon = s.Weapon;
  unit.type = s.SyouType;
  unit.grade = s.Grade;
  unit.health_marks = CountHealthMarks(person);
  return unit;
}

TosiDrawInputs::Picture PictureOf(const platform::Image* image) {
  if (image == nullptr) return {};
  return {image->PictureStamp(), image->Width(), image->Height()};
}

// Clipped to the map so that the row copies in Restore and Touch stay inside the bitmap.
platform::Rect AreaOf(int c, const platform::Bitmap& map) {
  return platform::Intersect(platform::RectAt(Tosi[c].MapX, Tosi[c].MapY, kTosiAreaWidth, kTosiAreaHeight),
                             platform::Rect{0, 0, map.Width(), map.Height()});
}

}  // namespace

// Whatever the area's painting reads must be reflected here, or a change to it leaves the old
// drawing in place. Values are reduced to what is visible: a garrison shown as 12000 or 14000
// gives 2 half marks either way, so the area is reused.
TosiDrawInputs TosiDrawInputsOf(const TForm1& form, const platform::Canvas& canvas, int c) {
  const TTosi& t = Tosi[c];
  TosiDrawInputs in;
  in.map_id = form.MapId();
  in.city_pictures = PicTosi.Pixels().data();
  in.map_x = t.MapX;
  in.map_y = t.MapY;
  in.frame = TosiPictureFrame(t.Develop);
  in.name = t.Name;
  in.name_img = t.NameImg;
  in.colour = static_cast<std::uint32_t>(GunColor[GunColor.Contains(t.Owner) ? t.Owner : 0]);
  in.units = {UnitOf(t.Officer0), UnitOf(t.Officer1)};
  in.troop_halves = TroopHalfMarks(ShownGarrison(c));
  in.imperial = t.Imperial == 1;
  const int w = t.CampGun;
  if (w >= GunFirst && w <= GunActorLast && Gun[w].CampTosi > 0) {
    in.camp_gun = w;
    in.camp_landed = Gun[w].Rank != RankWandering;
  }
  in.star_img = form.SyouStarImg.Contains(t.StarImg) ? t.StarImg : 0;
  in.event_star = t.EventState == EvShown && form.EventStarImg.Contains(t.EventStar) ? t.EventStar : 0;
  // The six strips, 7 markers, 6 stars and 6 event stars fill the 25 places of the array exactly;
  // another image needs a larger array.
  std::size_t k = 0;
  for (const platform::Image* strip : {&form.imgTmp12, &form.imgTmp13, &form.imgTmp14, &form.imgTmp15,
                                       &form.imgTmp16, &form.imgTmp17}) {
    in.pictures.each[k++] = PictureOf(strip);
  }
  for (int i = 1; i <= 7; ++i) in.pictures.each[k++] = PictureOf(form.GunMarker[i]);
  for (int i = 1; i <= 6; ++i) in.pictures.each[k++] = PictureOf(form.SyouStarImg[i]);
  for (int i = 1; i <= 6; ++i) in.pictures.each[k++] = PictureOf(form.EventStarImg[i]);
  // Names without an image are written in the canvas's font, so the font found before painting
  // counts as an input.
  in.font = canvas.font;
  return in;
}

TosiReuse TosiDrawCache::Restore(int c, const TosiDrawInputs& inputs, platform::Canvas& canvas) {
  if (c < 0 || c >= static_cast<int>(entries_.size())) return TosiReuse::None;
  Entry& e = entries_[c];
  platform::Bitmap& map = canvas.Target();
  if (!e.kept || !(e.inputs == inputs) || !(AreaOf(c, map) == e.area)) return TosiReuse::None;
  const TosiReuse reuse = e.intact ? TosiReuse::Untouched : TosiReuse::PutBack;
  if (!e.intact) {
    const std::size_t row_bytes = static_cast<std::size_t>(e.area.Width()) * sizeof(platform::Color);
    for (int y = e.area.top; y < e.area.bottom; ++y) {
      std::memcpy(map.Row(y) + e.area.left,
                  e.pixels.data() + static_cast<std::size_t>(y - e.area.top) * e.area.Width(), row_bytes);
    }
    // The saved flag stays set: the buffer still matches the map, and the next Touch need not copy
    // it again.
    e.intact = true;
  }
  // Later drawing finds the pen, brush, font and position just as a full repaint would have left
  // them.
  canvas.pen = e.pen;
  canvas.brush = e.brush;
  canvas.font = e.font;
  canvas.MoveTo(e.pen_pos.x, e.pen_pos.y);
  return reuse;
}

void TosiDrawCache::Keep(int c, TosiDrawInputs inputs, const platform::Canvas& canvas) {
  if (c < 0 || c >= static_cast<int>(entries_.size())) return;
  Entry& e = entries_[c];
  e.kept = true;
  e.intact = true;
  e.saved = false;  // a redraw of everything changes each area again before anything draws over it
  e.inputs = std::move(inputs);
  e.area = AreaOf(c, canvas.Target());
  e.pen = canvas.pen;
  e.brush = canvas.brush;
  e.font = canvas.font;
  e.pen_pos = canvas.PenPos();
}

void TosiDrawCache::Touch(int c, const platform::Bitmap& map) {
  if (c < 0 || c >= static_cast<int>(entries_.size())) return;
  Entry& e = entries_[c];
  // Only the first Touch after a drawing copies. Once the area is no longer intact, the map holds
  // foreign pixels, which must not replace the saved ones.
  if (e.kept && e.intact && !e.saved && AreaOf(c, map) == e.area) {
    const int width = std::max(e.area.Width(), 0);
    e.pixels.resize(static_cast<std::size_t>(width) * std::max(e.area.Height(), 0));
    const std::size_t row_bytes = static_cast<std::size_t>(width) * sizeof(platform::Color);
    for (int y = e.area.top; y < e.area.bottom; ++y) {
      std::memcpy(e.pixels.data() + static_cast<std::size_t>(y - e.area.top) * width, map.Row(y) + e.area.left,
                  row_bytes);
    }
    e.saved = true;
  }
  // Pixels never taken aside cannot be put back: the area is then drawn anew.
  if (!e.saved) e.kept = false;
  e.intact = false;
}

// Dropping the kept flag is enough, since Restore tests it first; the pixel buffers stay allocated
// for the next use.
void TosiDrawCache::Clear() {
  for (Entry& e : entries_) e.kept = false;
}

TosiDrawCache& MMapTosiCache() {
  static TosiDrawCache cache;
  return cache;
}
