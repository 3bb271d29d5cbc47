/*
 * Collects, sorts and draws the person list and the warlord list of the info window, and handles
 * double clicks on their rows. SyouOrder and GunOrder hold record numbers in display order; the
 * list boxes hold mere placeholders, and the draw handlers find a row's record through these
 * vectors and read its current values. Changing the page brings a list up to date according to its
 * dirty flags, collecting before sorting. A double click scrolls the map to a city and opens the
 * person's box or the warlord window.
 */
#include "ui/info_lists.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "state/format_text.h"
#include "state/name_tables.h"
#include "state/tables.h"
#include "ui/draw_names.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/info_window.h"
#include "ui/main_window.h"
#include "ui/other_windows.h"
#include "ui/person_window.h"
#include "ui/refresh.h"
#include "ui/window_toggles.h"

namespace {

constexpr int RowHeight = 19;

// A colour of the warlord table, silver for an index outside it.
platform::Color GunColour(int w) {
  if (w < 0 || w > GunLast) return platform::clSilver;
  return static_cast<platform::Color>(GunColor[w]);
}

// ---- Sort values: larger is better; the sentinels are worse than any real record ----

int SyouSortValue(int p, int key) {
  const TSyou& s = Syou[p];
  switch (key) {
    case 1: return -static_cast<int>(s.SyouGun);  // smallest warlord first
    // Lower types come first, and within a type the higher grade: type 3 with grade 2 gives 872,
    // type 4 with grade 2 gives 862.
    case 2: return 900 - 10 * static_cast<int>(s.SyouType) + s.Grade;
    // Keys 3 to 8 read skills 0 to 5 as the player knows them; an unknown skill is negative and so
    // ranks below the known ones.
    case 3: case 4: case 5: case 6: case 7: case 8: return s.KnownSkill[key - 3];
    case 9: return s.Merit;
    case 10: return s.Health;
    case 11: return s.HealthMax;
    default: return s.Loyalty;
  }
}

int GunSortValue(int w, int key) {
  const TGun& g = Gun[w];
  // Key 1 has no case because SortGunList answers it with the table order.
  switch (key) {
    case 2: return g.Fame + g.FameBonus;
    case 3: return g.TosiCount;
    case 4: return g.SyouCount;
    case 5: return g.FarmRate;
    case 6: return g.Admin;
    case 7: return g.Income;
    case 8: return g.Troops;
    case 9: return g.Food;
    // The partner sits in the last two digits, so the number in the hundreds decides first: 803
    // ranks above 507.
    case 10: return g.Treaty;
    default: return g.Rank;
  }
}

// The stable selection sort of both lists: for each place in turn the remaining entries are
// scanned in order and the first strictly better than the best so far wins, the sentinel being the
// first best. Should no entry beat the sentinel, the first remaining one takes the place, so that
// no entry is lost.
template <typename Value>
void SelectionSort(std::vector<std::int16_t>& order, int n, int sentinel, Value value) {
  // n is the last index, not a count: -1 stands for an empty list, and a value too large is cut to
  // the end of the vector.
  if (n < 0) return;
  if (n >= static_cast<int>(order.size())) n = static_cast<int>(order.size()) - 1;
  std::vector<std::int16_t> work(order.begin(), order.begin() + n + 1);
  std::vector<bool> taken(work.size(), false);
  std::vector<std::int16_t> sorted;
  sorted.reserve(work.size());
  for (std::size_t place = 0; place < work.size(); ++place) {
    int best = -1;
    // The sentinel is a record number too, and its value is read by the same rule as that of the
    // entries.
    int best_value = value(sentinel);
    for (std::size_t i = 0; i < work.size(); ++i) {
      if (taken[i]) continue;
      const int v = value(work[i]);
      // The strict comparison keeps equals in their former order: with a low sentinel, entries
      // valued 5, 9, 9 come out as the second, the third, the first.
      if (v > best_value) {
        best = static_cast<int>(i);
        best_value = v;
      }
    }
    if (best < 0) {
      for (std::size_t i = 0; i < work.size(); ++i) {
        if (!taken[i]) {
          best = static_cast<int>(i);
          break;
        }
      }
    }
    // There is an entry left for each place, since every pass takes exactly one; best is therefore
    // a valid index here.
    taken[static_cast<std::size_t>(best)] = true;
    sorted.push_back(work[static_cast<std::size_t>(best)]);
  }
  // Entries beyond n are not touched and keep their places.
  std::copy(sorted.begin(), sorted.end(), order.begin());
}

std::vector<std::string> Placeholders(int count) {
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back(std::to_string(i));
  return items;
}

// "|" rules in a 15-point font over the row, at the offsets from its left edge.
void DrawColumnRules(platform::Canvas& canvas, const platform::Rect& rect, std::initializer_list<int> offsets) {
  canvas.font.size = 15;
  const platform::Brush brush = canvas.brush;
  // A clear brush keeps the rules from wiping out the row text drawn before them.
  canvas.brush.style = platform::BrushStyle::Clear;
  for (int x : offsets) canvas.TextOut(rect.left + x, rect.top, "|");
  canvas.brush = brush;
  // The size goes to a fixed 9, not back to the value found, so the canvas leaves here with a
  // 9-point font.
  canvas.font.size = 9;
}

// The main window's scratch picture, large enough for a name cell of a row.
platform::Canvas& Scratch(TForm1& main) {
  platform::Bitmap& picture = main.imgTmp8.Picture();
  // The picture is enlarged only when too small and is shared by the rows of both lists, so each
  // user must fill its cell before drawing into it.
  if (picture.Width() < 85 || picture.Height() < RowHeight + 3) {
    main.imgTmp8.SetBounds(main.imgTmp8.Left(), main.imgTmp8.Top(), 85, RowHeight + 3);
    picture.Resize(85, RowHeight + 3, platform::clSilver);
  }
  return main.imgTmp8.PictureCanvas();
}

std::string KnownSkill(int value, const char* format) {
  // The format's second character tells its width: "  %2d" gives four characters and " %2d" three,
  // and the question marks are padded to match so that later columns stay in line.
  if (value < 0) return format[1] == ' ' ? "  ??" : " ??";
  return FormatText(format, value);
}

const char* AdminGrade(int admin) {
  if (admin < 10) return "無";
  if (admin < 20) return "劣";
  if (admin < 40) return "良";
  if (admin < 50) return "優";
  return "－";
}

const char* RankMark(int rank) {
  switch (rank) {
    case 0: return "流";
    case 1: return "賊";
    case 2: return "官";
    case 3: case 4: return "王";
    case 5: return "皇";
    default: return "－";
  }
}

// The city a list jumps to: the person's own, or his warlord's camp when he is in a field army.
void ScrollToCity(int city) {
  // Aims 48 pixels right of and below the city's map position. Any number outside the table, such
  // as 0, leaves the map where it is.
  if (city >= TosiFirst && city <= TosiLast) ScrollMMapTo(Tosi[city].MapX + 48, Tosi[city].MapY + 48, 100);
}

}  // namespace

int TForm3::CollectSyouList() {
  SyouOrder.clear();
  const bool own_only = rgpOpDSYouso.ItemIndex() == 1;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    // The player's own list takes his persons whatever their status; the full list wants a warlord
    // number other than 0 and a status that is not negative.
    if (own_only ? s.SyouGun == PlayerGun : s.SyouGun != 0 && s.Status >= 0) SyouOrder.push_back(static_cast<std::int16_t>(p));
  }
  // Gives the last index, as the sorting and filling routines expect it; -1 when nobody qualifies.
  return static_cast<int>(SyouOrder.size()) - 1;
}

void TForm3::SortSyouList(int n) {
  const int key = SyouSortKey;
  SelectionSort(SyouOrder, n, SyouSentinel, [key](int p) { return SyouSortValue(p, key); });
}

void TForm3::FillSyouList(int n) {
  SortSyouList(n);
  // Turns the last index into a count, so -1 yields a list without rows.
  lbxIWSyou.SetItems(Placeholders(n + 1));
}

void TForm3::CollectGunList() {
  GunOrder.clear();
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    if (Gun[w].Rank >= 0) GunOrder.push_back(static_cast<std::int16_t>(w));
  }
  // Added without a look at the rank, so a collected list has at least this entry.
  GunOrder.push_back(static_cast<std::int16_t>(GunKan));
}

void TForm3::SortGunList(int key) {
  // Key 1 means the order of collecting, so the list is built anew instead of sorted.
  if (key == 1) {
    CollectGunList();
    return;
  }
  if (GunLeft() < 0) return;
  // The record of GunNeutral sets the value that a warlord must beat to be picked by value.
  SelectionSort(GunOrder, GunLeft(), GunNeutral, [key](int w) { return GunSortValue(w, key); });
}

void TForm3::FillGunList() {
  SortGunList(GunSortKey);
  lbxIWGun.SetItems(Placeholders(GunLeft() + 1));
}

void TForm3::pclInfoChange() {
  platform::TabSheet* page = pclInfo.ActivePage();
  if (page == &tbsOption || page == &tbsSound) {
    sbnOutput.SetEnabled(true);
  } else if (page == &tbsSyou) {
    sbnOutput.SetEnabled(false);
    // A dirty list is collected and refilled. When only the order is dirty, sorting is enough,
    // since the rows and their number stay the same.
    if (SyouDirty != 0) {
      FillSyouList(CollectSyouList());
    } else if (SyouSortDirty != 0) {
      SortSyouList(lbxIWSyou.ItemCount() - 1);
    }
    // Both flags are cleared together because refilling the list has sorted it as well.
    SyouDirty = 0;
    SyouSortDirty = 0;
  } else if (page == &tbsGun) {
    sbnOutput.SetEnabled(false);
    // Collecting waits for the dirty flag, but sorting and filling happen on each visit. The sort
    // starts from the present order, so ties keep the places an earlier sort gave them.
    if (GunDirty != 0) CollectGunList();
    FillGunList();
    GunDirty = 0;
  }
}

void TForm3::lbxIWSyouDrawItem(int index, const platform::Rect& rect) {
  TForm1* main = MainWindow();
  // The items and SyouOrder are set separately, so the row number is checked against the vector
  // before use.
  if (main == nullptr || index < 0 || index >= static_cast<int>(SyouOrder.size())) return;
  const int p = SyouOrder[static_cast<std::size_t>(index)];
  const TSyou& s = Syou[p];
  platform::Canvas& canvas = lbxIWSyou.ItemCanvas();
  canvas.FillRect(rect);

  platform::Canvas& scratch = Scratch(*main);
  scratch.brush = {GunColour(s.SyouGun), platform::BrushStyle::Solid};
  // Covers what the previous row left in the shared picture.
  scratch.FillRect(platform::Rect{0, 0, 84, 21});
  DrawSyouName(scratch, 2, p, 5);
  DrawSyouTypeMark(scratch, 50, p, 2);
  scratch.pen.color = platform::clBlack;
  for (int x : {42, 82}) {
    scratch.MoveTo(x, 1);
    scratch.LineTo(x, RowHeight + 1);
  }
  // Copying starts at (1, 1), so the lines drawn at 42 and 82 land 41 and 81 pixels from the row's
  // left edge.
  canvas.CopyRect(platform::RectAt(rect.left, rect.top, 82, RowHeight + 1), std::as_const(main->imgTmp8).Picture(),
                  platform::RectAt(1, 1, 82, RowHeight + 1));

  std::string text;
  // Each branch gives 11 characters for two-digit skills, which keeps the columns after it
  // aligned.
  if (s.SyouClass == 1) {
    text += KnownSkill(s.KnownSkill[0], " %2d");
    text += KnownSkill(s.KnownSkill[1], "  %2d");
    text += KnownSkill(s.KnownSkill[2], "  %2d");
  } else if (s.SyouClass == 2) {
    text += " --  --  --";
  } else {
    text += " **  **  **";
  }
  for (int k = 3; k < SkillCount; ++k) text += KnownSkill(s.KnownSkill[k], "  %2d");
  text += FormatText("  %4d  %2d  %2d", static_cast<int>(s.Merit), static_cast<int>(s.Health),
                     static_cast<int>(s.HealthMax));
  text += s.Loyalty < 0 ? std::string("  --") : FormatText("  %2d", static_cast<int>(s.Loyalty));
  canvas.TextOut(rect.left + 83, rect.top + 4, text);
  // The pairs 150, 151 and 222, 223 lie one pixel apart and read as heavier lines that set off the
  // groups of three skills.
  DrawColumnRules(canvas, rect, {102, 126, 150, 151, 174, 198, 222, 223, 257, 281, 305, 329});
}

void TForm3::lbxIWGunDrawItem(int index, const platform::Rect& rect) {
  TForm1* main = MainWindow();
  if (main == nullptr || index < 0 || index >= static_cast<int>(GunOrder.size())) return;
  const int w = GunOrder[static_cast<std::size_t>(index)];
  const TGun& g = Gun[w];
  platform::Canvas& canvas = lbxIWGun.ItemCanvas();
  canvas.FillRect(rect);

  platform::Canvas& scratch = Scratch(*main);
  scratch.brush = {GunColour(w), platform::BrushStyle::Solid};
  scratch.FillRect(platform::Rect{0, 0, 30, 21});
  scratch.TextOut(8, 5, g.Name.View());
  canvas.CopyRect(platform::RectAt(rect.left, rect.top, 28, RowHeight + 1), std::as_const(main->imgTmp8).Picture(),
                  platform::RectAt(1, 1, 28, RowHeight + 1));

  // Treaty packs two numbers: 503 gives partner 3 and the number 5 shown behind his name. With 0,
  // or a partner outside the range, the cell stays empty.
  const int partner = g.Treaty % 100;
  if (g.Treaty > 0 && partner >= GunFirst && partner <= GunKan) {
    scratch.brush = {GunColour(partner), platform::BrushStyle::Solid};
    // The scratch picture is used a second time here, which is why the name cell had to be copied
    // out first.
    scratch.FillRect(platform::Rect{0, 0, 44, 21});
    const std::string name = Gun[partner].Name.Str();
    // Two bytes hold one double-byte character of CP932, so the name is cut to its first character
    // to fit the cell.
    scratch.TextOut(6, 5, FormatText("%s :%2d", std::string(platform::cp932::CutToBytes(name, 2)).c_str(), g.Treaty / 100));
    canvas.CopyRect(platform::RectAt(rect.left + 263, rect.top, 41, RowHeight + 1), std::as_const(main->imgTmp8).Picture(),
                    platform::RectAt(1, 1, 41, RowHeight + 1));
  }
  const platform::Brush brush = canvas.brush;
  canvas.brush.style = platform::BrushStyle::Clear;
  // The wide gap before %4d leaves room for the administration grade, which is drawn on its own at
  // offset 131.
  canvas.TextOut(rect.left + 33, rect.top + 4,
                 FormatText("%3d  %2d %3d %3d     %4d %6d %6d", g.Fame + g.FameBonus, static_cast<int>(g.TosiCount),
                            static_cast<int>(g.SyouCount), static_cast<int>(g.FarmRate), g.Income, g.Troops, g.Food));
  canvas.TextOut(rect.left + 131, rect.top + 4, AdminGrade(g.Admin));
  canvas.TextOut(rect.left + 313, rect.top + 4, RankMark(g.Rank));
  canvas.brush = brush;
  DrawColumnRules(canvas, rect, {24, 48, 72, 96, 120, 144, 174, 216, 258, 300, 330});
}

void TForm3::lbxIWSyouDblClick() {
  const int index = lbxIWSyou.ItemIndex();
  if (index < 0 || index >= static_cast<int>(SyouOrder.size())) return;
  const int p = SyouOrder[static_cast<std::size_t>(index)];
  const TSyou& s = Syou[p];
  int city = s.Place;
  // Place 0 leads to the camp of the person's warlord. If his warlord number is out of range, city
  // stays 0 and the map does not scroll.
  if (city == 0 && s.SyouGun >= GunFirst && s.SyouGun <= GunLast) city = Gun[s.SyouGun].CampTosi;
  ScrollToCity(city);
  if (Form2 != nullptr) Form2->ShowSyouInfo(p);
}

void TForm3::lbxIWGunDblClick() {
  const int index = lbxIWGun.ItemIndex();
  if (index < 0 || index >= static_cast<int>(GunOrder.size())) return;
  const int w = GunOrder[static_cast<std::size_t>(index)];
  if (w < GunFirst || w > GunKan) return;
  // Set before the drawing calls, which take the warlord from it.
  ShownGun = static_cast<std::int16_t>(w);
  ScrollToCity(Gun[w].CampTosi);
  // These two calls paint only while the toggle is down, as UGakuPanel gives no warlord panel
  // otherwise; the toggle is pressed further below.
  DrawUGakuSeats(UGakuWarlord, ShownGun);
  DrawUGaku(UGakuWarlord, ShownGun);
  TForm1* main = MainWindow();
  if (main != nullptr && !main->sbnGunyuuOpen.Down()) {
    main->sbnGunyuuOpen.SetDown(true);
    sbnGunyuuOpenClick();
  }
}

// Gives code outside the window the same page update; without a Form3 it does nothing.
void pclInfoChange() {
  if (Form3 != nullptr) Form3->pclInfoChange();
}
