// An event star over the battlefield after the march: luck feeds the defender, misfortune and the
// plague weaken both sides, famine empties the defender's stores, and the flood may sweep the
// attack away.
#include <algorithm>
#include <cstdint>

#include "battle/battle_codes.h"
#include "battle/battle_sides.h"
#include "battle/march_scene_steps.h"
#include "battle/scene_speech.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/tables.h"
#include "ui/battle_display.h"

namespace {

using btl::LoseTroops;
using btl::Act;
using btl::Atk;
using btl::Def;
using btl::StaffSays;


void AddMorale(int s, int d) { BtlSide[s].Morale = static_cast<std::int16_t>(BtlSide[s].Morale + d); }


// Side 0's opening words: the first line when the star has struck the city this season.
int Opening(int struck, int calm) {
  if (Tosi[BtlState.TgtTosi].EventState >= 1) {
    StaffSays(0, struck);
    return 33;
  }
  StaffSays(0, calm);
  return 0;
}

int LuckStep(int step) {
  switch (step) {
    case 0: return 12;
    case 1: return Opening(611, 612);
    case 2: {
      AddMorale(Atk(), 5);
      AddMorale(Def(), 10);
      TBtlSide& def = BtlSide[Def()];
      const int r1 = rnd(10);
      const int gain = (r1 + 55) * def.SideFood / 100;
      const int r2 = rnd(200);
      def.SideFood = std::min(StockMax, def.SideFood + gain + r2);
      return 0;
    }
    case 4: btl::DrawPanels(); return 0;
    case 6: return kSceneEnd;
    default: return 0;
  }
}

int MisfortuneStep(int step) {
  switch (step) {
    case 0: return 12;
    case 1: return Opening(621, 622);
    case 6: StaffSays(Act(), 623); return 0;
    case 8:
      AddMorale(0, -10);
      AddMorale(1, -10);
      btl::DrawPanels();
      return 0;
    case 10: return kSceneEnd;
    default: return 0;
  }
}

int PlagueStep(int step) {
  switch (step) {
    case 0: return 12;
    case 1: return Opening(631, 632);
    case 3: {
      const int a = Atk();
      const int d = Def();
      AddMorale(a, -20 + TurnLuck);
      const int r1 = rnd(200);
      const int atk_loss = -((30 - TurnLuck) * BtlSide[a].SideTroops / 100) - r1;
      AddMorale(d, -10);
      const int r2 = rnd(200);
      const int def_loss = -(8 * BtlSide[d].SideTroops / 100) - r2;
      LoseTroops(a, atk_loss);
      LoseTroops(d, def_loss);
      ShowBtlDamage(2);
      return 0;
    }
    case 4: btl::DrawPanels(); return 0;
    case 6:
      if (BtlSide[Atk()].SideTroops <= 0) {
        StaffSays(Atk(), 513);
      } else if (BtlSide[Def()].SideTroops <= 0) {
        StaffSays(Def(), 515);
      } else {
        StaffSays(Act(), 623);
      }
      return 0;
    case 10: return kSceneEnd;
    default: return 0;
  }
}

int FamineStep(int step) {
  switch (step) {
    case 0: return 12;
    case 1: return Opening(641, 642);
    case 2: {
      AddMorale(Def(), -10);
      TBtlSide& def = BtlSide[Def()];
      const int r1 = rnd(10);
      const int loss = (r1 + 55) * def.SideFood / 100;
      const int r2 = rnd(200);
      def.SideFood = std::max(0, def.SideFood - loss - r2);
      return 0;
    }
    case 4: btl::DrawPanels(); return 0;
    case 6: return kSceneEnd;
    default: return 0;
  }
}

int FloodStep(int step) {
  const bool swept = BtlState.StratResult == -1;
  switch (step) {
    case 0: return 34;
    case 1: StaffSays(Atk(), 651); return 0;
    case 2: BtlState.StratResult = static_cast<std::int8_t>(rnd(3) == 1 ? 2 : -1); return 0;
    case 3:
      BtlSide[Atk()].Morale = static_cast<std::int16_t>(BtlSide[Atk()].Morale / 3);
      BtlSide[Def()].Morale = static_cast<std::int16_t>(BtlSide[Def()].Morale / 2);
      btl::DrawPanels();
      return 0;
    case 7: StaffSays(Atk(), swept ? 652 : 653); return 0;
    case 12: StaffSays(Atk(), swept ? 654 : 655); return 0;
    case 17: return kSceneEnd;
    default: return 0;
  }
}

}  // namespace

int PlayStarStep(int step) {
  switch (BtlState.Scene) {
    case BtlStarLuck: return LuckStep(step);
    case BtlStarMisfortune: return MisfortuneStep(step);
    case BtlStarPlague: return PlagueStep(step);
    case BtlStarFamine: return FamineStep(step);
    default: return FloodStep(step);
  }
}
