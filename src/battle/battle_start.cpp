// The start of a battle: whether it is shown, what the march costs the commanders, the sides'
// morale, tactics and change-sides status, the court's judgement and the battle view.
#include <cstdint>

#include "battle/battle_codes.h"
#include "battle/battle_machine.h"
#include "battle/battle_sides.h"
#include "battle/captives.h"
#include "battle/court_judgement.h"
#include "platform/color.h"
#include "platform/rnd.h"
#include "state/code_sets.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "ui/battle_display.h"
#include "ui/command_panel.h"
#include "ui/draw_commanders.h"
#include "ui/draw_kao.h"
#include "ui/draw_names.h"
#include "ui/draw_ugaku.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/picture_tiles.h"

namespace {

constexpr int kMarchHealthCost = 7;
constexpr int kBattleHelpContext = 1820;

using btl::Commander;

// Returns a reference into the side's record, so a caller can vacate the post by writing 0 through
// it.
std::uint8_t& Post(TBtlSide& side, int k) { return k == 0 ? side.Vanguard : side.Staff; }

bool DecideDisplay() {
  // The player is looked for on side 0 alone. His own attacks and his field army's battles are
  // shown regardless of the option; a garrison's defence (type 0) is shown only when OpSenDisp
  // allows it.
  const TBtlSide& side = BtlSide[0];
  if (side.SideGun != PlayerGun) return false;
  return BtlState.AtkSide == 0 || BtlState.DefenceType == 1 || BtlState.DefenceType == 2 ||
         (BtlState.DefenceType == 0 && OpSenDisp());
}

// The march costs each commander 7 health; one who dies of it leaves his post.
void ChargeMarchHealth(int s) {
  for (int k = 0; k <= 1; ++k) {
    std::uint8_t& p = Post(BtlSide[s], k);
    if (p == 0) continue;
    int d = -kMarchHealthCost;
    AddSyouHealth(p, d);
    // p refers to the side's record, so this empties the post, and the morale and tactics worked
    // out afterwards no longer count the dead man.
    if (Syou[p].Status < 0) p = 0;
  }
}

void SetStartMorale(int s) {
  TBtlSide& side = BtlSide[s];
  // Valour 80 gives 48; with 30 and a roll of 0..14 that makes 78..92, and 93..107 once the bonus
  // for having a commander is added. Nothing here caps the sum at 100.
  int morale = btl::Valour(btl::Vanguard(s)) * 3 / 5;
  morale += rnd(15);
  morale += 30;
  if (side.Vanguard != 0 || side.Staff != 0) morale += 15;
  if (side.SideKind == SideIntercepting) morale += 7;
  const int chancellor = Gun[side.SideGun].Chancellor;
  // The test against 0 matters: without it a warlord who has no chancellor would match an empty
  // post and gain the 5..10 bonus.
  if (chancellor != 0 && (side.Vanguard == chancellor || side.Staff == chancellor)) {
    morale += rnd(6);
    morale += 5;
  }
  if (side.SideGun == GunFirst) morale += 10;
  side.Morale = static_cast<std::int16_t>(morale);
}

void SetTactics(int s) {
  TBtlSide& side = BtlSide[s];
  // The staff officer's skill sets the tactics value even when the vanguard's is higher; the
  // vanguard stands in only when there is no staff officer.
  const int lead = side.Staff != 0 ? side.Staff : side.Vanguard;
  side.Gunbai = lead != 0 ? Syou[lead].Heihou : 0;
  // An empty post adds person 0's -2, so a lone commander with 70 gives 68. Two with 60 and 55
  // give 115, kept as 100.
  const int sum = Syou[side.Vanguard].Heihou + Syou[side.Staff].Heihou;
  side.StratSum = static_cast<std::int16_t>(sum > 100 ? 100 : sum);
}

// Whether each commander could change sides: the enemy must have a post for him, the invader's
// second commander one more than his first.
void SetChangeSidesStatus(int s) {
  TBtlSide& side = BtlSide[s];
  // Starting at -2 lets both interceptors pass even with n at 0. An invader starts at 0: his first
  // commander needs n of at least 1, and his second at least 2 if the first passed.
  int j = side.SideKind == SideIntercepting ? -2 : 0;
  const int enemy = BtlSide[1 - s].SideGun;
  for (int k = 0; k <= 1; ++k) {
    const int p = Commander(s, k);
    if (p == 0 || Syou[p].Status < 0) continue;
    const int n = CountFreePosts(p, enemy);
    if (n - j > 0) {
      side.CmdStatus[k] = CmdCanTurn;
      ++j;
    } else {
      side.CmdStatus[k] = CmdNoPost;
    }
  }
}

}  // namespace

// Draws the whole view on the imgHaikei canvas before showing the panel. It reads commanders,
// morale and tactics from the side records, so these must be final by then.
void BuildBattleView(TForm1& form) {
  DrawUGaku(1, PlayerGun);
  platform::Canvas& canvas = form.imgHaikei.PictureCanvas();
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, form.imgHaikei.Width(), form.imgHaikei.Height()});
  for (int s = 0; s <= 1; ++s) {
    for (int k = 0; k <= 1; ++k) {
      const int p = Commander(s, k);
      if (p == 0) continue;
      // Side 0 stands at x 309 and side 1 at x 15; the vanguard is at y 15 and the staff officer
      // at y 270.
      DrawKaoFrame(p, 309 - 294 * s, 15 + 255 * k, canvas);
      DrawBtlCommanders(s, k);
    }
    DrawBtlSideStatus(0, s);
  }
  form.imgBattleImg.Show();
  ShowBtlImg(TileAdvance);
  ShowBtlDamage(0);
  DrawTosiName(canvas, 170, BtlState.TgtTosi, 1);
  // The clear brush keeps the text from painting a box behind itself; silver is set again for
  // later drawing on this canvas.
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut(197, 1, "の戦い");
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  form.pnlHaikei.SetBounds(0, 0, form.slbMMap.Width(), form.slbMMap.Height());
  form.imgHaikei.Show();
  form.pnlHaikei.Show();
  form.HelpContext = kBattleHelpContext;
}

// Expects the sides, commanders and defence type to be on record already. The display choice comes
// first because later steps read BtlDisplay through btl::Shown.
void StartBtl() {
  const bool shown = DecideDisplay();
  BtlState.BtlDisplay = shown ? 1 : 0;
  if (shown) {
    TurnStep = TurnSuspended;
    Busy = 0;
  }
  SetUserButtons(0);
  UWMsg(0, 0, " 戦闘開始!!! \r\n");
  // The health cost must come first in each pass, since a death on the march changes who counts
  // for morale, tactics and changing sides.
  for (int s = 0; s <= 1; ++s) {
    ChargeMarchHealth(s);
    SetStartMorale(s);
    SetTactics(s);
    SetChangeSidesStatus(s);
  }
  JudgeAttackByCourt();
  if (shown) {
    if (TForm1* form = MainWindow()) BuildBattleView(*form);
  }
  StartBtlRound();
}
