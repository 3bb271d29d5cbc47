#include "battle/balloons.h"

#include <string>
#include <string_view>

#include "battle/balloon_catalogue.h"
#include "battle/battle_sides.h"
#include "battle/battle_state.h"
#include "battle/clash_balloons.h"
#include "battle/stratagem_balloons.h"
#include "platform/application.h"
#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/draw_names.h"
#include "ui/draw_strips.h"
#include "ui/main_window.h"

namespace {

constexpr std::string_view kNameBlank = "%*s";
constexpr int kLineHeight = 12;
constexpr int kColumnWidth = 6;

// Where a slot's text starts and where its tail points.
struct BalloonSlot {
  int x, y;            // top left of line 0
  int tail_x, tail_y;  // the tail cell's corner
  int tail_cell;
};
constexpr BalloonSlot kSlots[4] = {
    {180, 35, 296, 53, 1},   // side 0's vanguard, right column
    {180, 286, 296, 308, 1}, // side 0's staff officer
    {134, 35, 116, 53, 0},   // side 1's vanguard, left column
    {134, 286, 116, 308, 0}, // side 1's staff officer
};
constexpr platform::Rect kStrip{120, 15, 304, 390};

using btl::Commander;

// The cries a captured, killed or defected commander may still utter (and the cleared strip).
bool SpokenByTheFallen(int number) {
  return number == kBlnClear || number == kBlnCryOfSurprise || number == kBlnUndone ||
         number == stratagem::kBlnCaughtOffGuard;
}

// The lines of one variant of `number`, or an empty span when the number has none. Draws the
// variant at random when the number has several.
std::span<const BtlMsgLine> PickVariant(int number) {
  const std::span<const BtlMsgLine> all = BtlMsgLines();
  std::size_t first = 0;
  while (first < all.size() && all[first].number != number) ++first;
  std::size_t end = first;
  int variants = 0;
  while (end < all.size() && all[end].number == number) {
    variants = all[end].variant + 1;
    ++end;
  }
  if (first == end) return {};
  int variant = 0;
  if (variants > 1) variant = rnd(variants);
  std::size_t from = first;
  while (from < end && all[from].variant != variant) ++from;
  std::size_t to = from;
  while (to < end && all[to].variant == variant) ++to;
  return all.subspan(from, to - from);
}

// Puts the frame-edge patches over every occupied commander place and clears the strip.
void ClearStrip(platform::Canvas& canvas) {
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  for (int side = 0; side <= 1; ++side) {
    for (int k = 0; k <= 1; ++k) {
      if (Commander(side, k) == 0) continue;
      DrawSmallIcon(canvas, side == 0 ? 297 : 116, side == 0 ? 2 : 3, k == 0 ? 53 : 308);
    }
  }
  canvas.FillRect(kStrip);
}

void Finish(TForm1& form) {
  form.imgHaikei.PictureCanvas().brush = {platform::clSilver, platform::BrushStyle::Solid};
  form.imgHaikei.Invalidate();
  platform::App().ProcessMessages();
}

}  // namespace

void DrawBtlSideMsg(bool staff_first, int side, int number, int person) {
  if (BtlState.BtlDisplay == 0 || side < 0 || side > 1) return;
  const int first = staff_first ? 1 : 0;
  for (const int k : {first, 1 - first}) {
    if (btl::CommanderPresent(side, k)) {
      DrawBtlMsg(side * 2 + k, number, person);
      return;
    }
  }
}

void DrawBtlMsg(int slot, int number, int person) {
  if (BtlState.BtlDisplay == 0 || slot < 0 || slot > 3) return;
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  if (BtlSide[slot / 2].CmdStatus[slot % 2] < 0 && !SpokenByTheFallen(number)) return;
  platform::Canvas& canvas = form->imgHaikei.PictureCanvas();
  ClearStrip(canvas);
  if (number == kBlnClear) {
    Finish(*form);
    return;
  }
  const BalloonSlot& at = kSlots[slot];
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.pen = {platform::clBlack, 1, platform::PenStyle::Solid};
  canvas.RoundRect(at.x - 7, at.y - 7, at.x + 117, at.y + 67, 20, 20);
  DrawSmallIcon(canvas, at.tail_x, at.tail_cell, at.tail_y);

  const std::span<const BtlMsgLine> lines = PickVariant(number);
  const std::string name = Syou.Contains(person) ? Syou[person].Name.Str() : std::string();
  int name_x = at.x;
  int name_y = at.y;
  for (const BtlMsgLine& line : lines) {
    std::string text = line.text;
    const std::size_t blank = text.find(kNameBlank);
    if (blank != std::string::npos) {
      text.replace(blank, kNameBlank.size(), std::string(name.size(), ' '));
      name_x = at.x + kColumnWidth * static_cast<int>(blank);
      name_y = at.y + kLineHeight * line.line;
    }
    canvas.TextOut(at.x, at.y + kLineHeight * line.line, text);
  }
  if (lines.empty()) {
    canvas.TextOut(at.x, at.y, "(MSG No Error)");
    canvas.TextOut(at.x, at.y + kLineHeight, FormatText("(%d,%d,%d)", slot, number, person));
    canvas.TextOut(at.x, at.y + kLineHeight * 3, "ありえん!!");
  }
  if (number > 0 && number < 1000 && person > 0) DrawSyouName(canvas, name_x, person, name_y);
  Finish(*form);
}
