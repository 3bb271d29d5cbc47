// An event star over the battlefield after the march: luck feeds the defender, misfortune and the
// plague weaken both sides, famine empties the defender's stores, and the flood may sweep the
// attack away.
#include <algorithm>
#include <cstdint>

#include "battle/battle_codes.h"
#include "battle/battle_sides.h"
#include "battle/march_balloons.h"
#include "battle/march_scene_steps.h"
#include "battle/scene_speech.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/picture_tiles.h"

namespace {

using btl::LoseTroops;
using btl::Act;
using btl::Atk;
using btl::Def;
using btl::StaffSays;

// The steps at which the scenes act; the steps between them only let the balloons stand.
enum LuckSteps : int {
  // Food and morale change at step 2, but the panels are redrawn only at step 4, so the figures on
  // screen follow later.
  kLuckOpens = 0,
  kLuckWords = 1,
  kLuckGain = 2,
  kLuckPanels = 4,
  kLuckEnds = 6,
};
enum MisfortuneSteps : int {
  kMisfortuneOpens = 0,
  kMisfortuneWords = 1,
  kMisfortuneEnemyToo = 6,
  kMisfortuneLoss = 8,
  kMisfortuneEnds = 10,
};
enum PlagueSteps : int {
  kPlagueOpens = 0,
  kPlagueWords = 1,
  kPlagueLoss = 3,
  kPlaguePanels = 4,
  kPlagueVerdict = 6,
  kPlagueEnds = 10,
};
enum FamineSteps : int {
  kFamineOpens = 0,
  kFamineWords = 1,
  kFamineLoss = 2,
  kFaminePanels = 4,
  kFamineEnds = 6,
};
enum FloodSteps : int {
  kFloodOpens = 0,
  kFloodDownpour = 1,
  kFloodTest = 2,
  kFloodMorale = 3,
  kFloodVerdict = 7,
  kFloodLastWord = 12,
  kFloodEnds = 17,
};

// The sum is computed as int and narrowed back to the 16-bit field; a negative d lowers morale.
void AddMorale(int s, int d) { BtlSide[s].Morale = static_cast<std::int16_t>(BtlSide[s].Morale + d); }


// Side 0's opening words: the first line when the star has struck the city this season.
int Opening(int struck, int calm) {
  // The choice affects both words and picture: a struck city turns the sky to night, otherwise the
  // backdrop from step 0 stays.
  if (Tosi[BtlState.TgtTosi].EventState >= 1) {
    StaffSays(0, struck);
    return TileNightSky;
  }
  StaffSays(0, calm);
  return kPictureStays;
}

int LuckStep(int step) {
  switch (step) {
    case kLuckOpens: return TileBackdrop;
    case kLuckWords: return Opening(kBlnLuckyStar, kBlnHeavenOnOurSide);
    case kLuckGain: {
      AddMorale(Atk(), 5);
      AddMorale(Def(), 10);
      TBtlSide& def = BtlSide[Def()];
      const int r1 = rnd(10);
      // Between 55 and 64 percent of the present stores is added, plus up to 199. With 10000 food
      // and r1 = 4 the gain is 5900 before r2.
      const int gain = (r1 + 55) * def.SideFood / 100;
      const int r2 = rnd(200);
      // StockMax caps the result, so a nearly full store gains less than was rolled.
      def.SideFood = std::min(StockMax, def.SideFood + gain + r2);
      return kPictureStays;
    }
    case kLuckPanels: btl::DrawPanels(); return kPictureStays;
    case kLuckEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

int MisfortuneStep(int step) {
  switch (step) {
    case kMisfortuneOpens: return TileBackdrop;
    case kMisfortuneWords: return Opening(kBlnEvilStar, kBlnOminousStar);
    case kMisfortuneEnemyToo: StaffSays(Act(), kBlnEnemyToo); return kPictureStays;
    case kMisfortuneLoss:
      // Both sides lose the same morale whatever their role, hence the plain indices 0 and 1
      // instead of Atk() and Def().
      AddMorale(0, -10);
      AddMorale(1, -10);
      btl::DrawPanels();
      return kPictureStays;
    case kMisfortuneEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

int PlagueStep(int step) {
  switch (step) {
    case kPlagueOpens: return TileBackdrop;
    case kPlagueWords: return Opening(kBlnPlagueStar, kBlnPlagueSpreads);
    case kPlagueLoss: {
      const int a = Atk();
      const int d = Def();
      // TurnLuck softens the plague for the attacker only, in morale and in troops. At 10 the
      // morale loss is 10 instead of 20, and 20 percent of the troops fall instead of 30.
      AddMorale(a, -20 + TurnLuck);
      const int r1 = rnd(200);
      // Losses are built as negative changes. With 5000 troops and TurnLuck 10 this is -1000 less
      // a further 0 to 199; the defender's fixed 8 percent would be -400 less its own roll.
      const int atk_loss = -((30 - TurnLuck) * BtlSide[a].SideTroops / 100) - r1;
      AddMorale(d, -10);
      const int r2 = rnd(200);
      const int def_loss = -(8 * BtlSide[d].SideTroops / 100) - r2;
      LoseTroops(a, atk_loss);
      LoseTroops(d, def_loss);
      ShowBtlDamage(2);
      return kPictureStays;
    }
    case kPlaguePanels: btl::DrawPanels(); return kPictureStays;
    case kPlagueVerdict:
      // Must come after the loss step, as it reads the troops that remain. The attacker is tested
      // first, so if both armies are wiped out only the attacker's staff speaks.
      if (BtlSide[Atk()].SideTroops <= 0) {
        StaffSays(Atk(), kBlnPerishedOnMarch);
      } else if (BtlSide[Def()].SideTroops <= 0) {
        StaffSays(Def(), kBlnPerishedBeforeBattle);
      } else {
        StaffSays(Act(), kBlnEnemyToo);
      }
      return kPictureStays;
    case kPlagueEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

int FamineStep(int step) {
  switch (step) {
    case kFamineOpens: return TileBackdrop;
    case kFamineWords: return Opening(kBlnFamineStar, kBlnSaveFood);
    case kFamineLoss: {
      AddMorale(Def(), -10);
      TBtlSide& def = BtlSide[Def()];
      const int r1 = rnd(10);
      // Mirrors the lucky star's gain: 55 to 64 percent goes, then up to 199 more.
      const int loss = (r1 + 55) * def.SideFood / 100;
      const int r2 = rnd(200);
      // The flat roll can exceed what is left: 100 food with r1 = 0 and r2 = 150 would give -105,
      // so the floor holds it at 0.
      def.SideFood = std::max(0, def.SideFood - loss - r2);
      return kPictureStays;
    }
    case kFaminePanels: btl::DrawPanels(); return kPictureStays;
    case kFamineEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

int FloodStep(int step) {
  // Read afresh on every call, but it means something only after step 2 has written StratResult.
  // Only the two speeches at steps 7 and 12 use it, and both come later.
  const bool swept = BtlState.StratResult == -1;
  switch (step) {
    case kFloodOpens: return TileRain;
    case kFloodDownpour: StaffSays(Atk(), kBlnDownpour); return kPictureStays;
    // One roll in three spares the attacker (2); the other two sweep the camp away (-1). The
    // result stays in BtlState because each step is a separate call.
    case kFloodTest: BtlState.StratResult = static_cast<std::int8_t>(rnd(3) == 1 ? 2 : -1); return kPictureStays;
    case kFloodMorale:
      // Morale is scaled here, not reduced by a fixed amount, and whether or not the camp was
      // swept away. At 100 each, the attacker keeps 33 and the defender 50, fractions being
      // dropped.
      BtlSide[Atk()].Morale = static_cast<std::int16_t>(BtlSide[Atk()].Morale / 3);
      BtlSide[Def()].Morale = static_cast<std::int16_t>(BtlSide[Def()].Morale / 2);
      btl::DrawPanels();
      return kPictureStays;
    case kFloodVerdict: StaffSays(Atk(), swept ? kBlnFloodedCamp : kBlnCampOnHill); return kPictureStays;
    case kFloodLastWord: StaffSays(Atk(), swept ? kBlnEndlessRain : kBlnSoddenField); return kPictureStays;
    case kFloodEnds: return kSceneEnd;
    default: return kPictureStays;
  }
}

}  // namespace

// Gives the tile to show, kPictureStays or kSceneEnd. Each step number should be played once and
// in order, because the steps that change morale, food or troops apply their change on every call.
int PlayStarStep(int step) {
  switch (BtlState.Scene) {
    case BtlStarLuck: return LuckStep(step);
    case BtlStarMisfortune: return MisfortuneStep(step);
    case BtlStarPlague: return PlagueStep(step);
    case BtlStarFamine: return FamineStep(step);
    // The flood has no case of its own, so a Scene value not listed above plays as a flood.
    default: return FloodStep(step);
  }
}
