/*
 * Keeps one snapshot of city owners and city counts per year in RekiZu and plays them back on the
 * map picture. RecordRekiZu fills a record from the live Tosi and Gun tables. StartRekiZu locks
 * the input, has ShowRekiZu rewind RekiYear and starts the timer, after which StepRekiZu draws one
 * year at a time until a record is empty or the year limit is passed. RekiYear is the only replay
 * position, shared by the drawing and the stepping.
 */
#include "turn/history_map.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/canvas.h"
#include "platform/color.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"
#include "ui/options.h"
#include "ui/ui_modes.h"

int RekiYear = 0;

namespace {

constexpr int LastReplayYear = 50;
constexpr int SquareSize = 13;

// Where each city's square lies on the history map.
struct MapSpot {
  int x;
  int y;
};
constexpr MapSpot kCitySpot[TosiLast + 1] = {
    {0, 0},                                                                                  // none
    {120, 3},  {91, 2},   {100, 18}, {82, 18},  {60, 10},  {107, 34}, {84, 37},  {103, 54}, {85, 54},   // 1..9
    {67, 54},  {94, 71},  {75, 71},  {114, 82}, {93, 95},  {71, 92},  {114, 102}, {92, 116}, {62, 34},  // 10..18
    {41, 34},  {20, 21},  {37, 2},   {2, 2},    {2, 28},   {50, 54},  {50, 73},  {50, 95},  {27, 99},   // 19..27
    {53, 120}, {21, 48},  {22, 75},  {3, 67},   {3, 92},   {3, 118},                                   // 28..33
};

bool IsRecordYear(int year) { return year >= 0 && year <= RekiZuLast; }

// GunColor is indexed unchecked, so callers must pass a valid owner code.
platform::Color ColourOf(int owner) { return static_cast<platform::Color>(GunColor[owner]); }

// Warlord i's row at the right of the map: its name and city count that year, or, once it is out
// of play, the last name shown struck through. Scenario 2 never has warlords 4..6: their rows stay
// blank.
void DrawGunRow(platform::Canvas& canvas, const TRekiZu& record, int i) {
  // Rows are 16 pixels apart: warlord 1 has its text at y 28 and its strike lines at 32 and 36.
  const int y = 16 * i;
  if (record.GunTosi[i] != RekiZuOutOfPlay) {
    canvas.brush = {ColourOf(i), platform::BrushStyle::Solid};
    canvas.TextOut(145, y + 12, FormatText("%-3s:%3d", Gun[i].Name.Str().c_str(), int(record.GunTosi[i])));
    return;
  }
  if (Scenario == 2 && i >= 4) return;
  for (const int line_y : {y + 16, y + 20}) {
    canvas.MoveTo(147, line_y);
    canvas.LineTo(184, line_y);
  }
}

void DrawRekiZuYear(platform::Canvas& canvas, const TRekiZu& record) {
  canvas.brush = {platform::Rgb(192, 192, 192), platform::BrushStyle::Solid};
  canvas.font.color = platform::clBlack;
  canvas.pen.color = platform::clBlack;
  // The label comes from RekiYear, not from the record, so the drawing must precede the increment
  // in StepRekiZu.
  canvas.TextOut(170, 4, FormatText("%d", RekiYear + YearBase));
  for (int i = GunFirst; i <= GunActorLast; ++i) DrawGunRow(canvas, record, i);
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const int owner = record.TosiOwner[c];
    // A byte beyond the owner codes (a damaged history) has no colour: its city stays as it was.
    if (owner < GunFirst || owner > GunNeutral) continue;
    canvas.brush = {ColourOf(owner), platform::BrushStyle::Solid};
    canvas.FillRect(platform::RectAt(kCitySpot[c].x, kCitySpot[c].y, SquareSize, SquareSize));
  }
}

void StopRekiZu(TForm1* form) {
  if (form != nullptr) form->timBtlWait.SetEnabled(false);
  SetUserButtons(UserButtonsWindowsOnly);
  UiMode = UiGameOver;
  Busy = 0;
  if (form != nullptr) form->sbnU1.SetEnabled(true);
}

}  // namespace

void ClearRekiZu() {
  // HasRekiZu relies on this reset to tell unused years from recorded ones.
  for (int n = 0; n <= RekiZuLast; ++n) RekiZu[n] = TRekiZu{};
}

void RecordRekiZu(int year) {
  if (!IsRecordYear(year)) return;
  TRekiZu& record = RekiZu[year];
  for (int c = TosiFirst; c <= TosiLast; ++c) record.TosiOwner[c] = Tosi[c].Owner;
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    const TGun& g = Gun[w];
    // A count of at most 33 cities fits the byte and cannot collide with the marker 255.
    record.GunTosi[w] = g.Rank < 0 ? RekiZuOutOfPlay : static_cast<std::uint8_t>(g.TosiCount & 0xFF);
  }
}

// City 1 stands for the whole record, and the range test comes first so that a bad year never
// indexes RekiZu.
bool HasRekiZu(int year) { return IsRecordYear(year) && RekiZu[year].TosiOwner[TosiFirst] != RekiZuEmpty; }

int RekiZuFirstYear() { return Scenario == 2 ? 17 : 1; }

void StartRekiZu() {
  SetUserButtons(0);
  Busy = 1;
  UiMode = UiReplay;
  // Rewinds RekiYear before the timer can tick.
  ShowRekiZu();
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  // A larger OpSpeed slows the replay: 2 gives an interval of 1000.
  form->timBtlWait.SetInterval(OpSpeed * 300 + 400);
  form->timBtlWait.SetEnabled(true);
}

void ShowRekiZu() {
  TForm1* form = MainWindow();
  if (form != nullptr) {
    const platform::Bitmap& picture = form->imgRekiZu.Picture();
    form->imgRekiZu.SetBounds(5, 5, picture.Width(), picture.Height());
    form->imgRekiZu.Show();
    form->imgHaikei.Hide();
    // The last event picture shares the panel and would cover the map.
    form->imgBattleImg.Hide();
    form->pnlHaikei.SetBounds(115, 123, 201, 147);
    form->pnlHaikei.Show();
  }
  // Stays outside the window test, so the replay is rewound even without a form.
  RekiYear = RekiZuFirstYear();
}

void StepRekiZu() {
  TForm1* form = MainWindow();
  // The first empty record ends the replay even if later years are filled. Year 51 can be recorded
  // but is not shown.
  if (RekiYear > LastReplayYear || !HasRekiZu(RekiYear)) {
    StopRekiZu(form);
    return;
  }
  if (form != nullptr) {
    DrawRekiZuYear(form->imgRekiZu.PictureCanvas(), RekiZu[RekiYear]);
    form->imgRekiZu.Invalidate();
  }
  ++RekiYear;
}
