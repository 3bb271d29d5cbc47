// The choice of a battle turn's engagement: who holds the initiative, what he does with it, whether
// the defender shuts itself in its castle, and the talks a hopeless side may be drawn into.
#include <algorithm>
#include <cstdint>

#include "battle/battle_codes.h"
#include "battle/battle_machine.h"
#include "battle/battle_sides.h"
#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/developer_panel.h"
#include "ui/message_box.h"
#include "ui/ui_modes.h"

namespace {

using btl::Atk;
using btl::Commander;
using btl::Def;
using btl::Gunbai;
using btl::Morale;
using btl::Staff;
using btl::Troops;
using btl::Vanguard;
using btl::Valour;

// A castle held by the acting intercepting side makes the choice start again; this many draws at
// most, after which the battle stays in the open.
constexpr int kMaxEngageDraws = 64;

void SetKind(std::int8_t kind) { BtlState.EngageKind = kind; }
bool Chosen() { return BtlState.EngageKind != EngNone; }

int Ratio(int x, int y) { return DivAtLeastOne(Troops(x), Troops(y) + 1); }
int Loyalty(int p) { return Syou[p].Loyalty; }

// Commander k of side s could be won over: a vassal whom the enemy has a post for.
bool Eligible(int s, int k) {
  const int p = Commander(s, k);
  return p != 0 && Loyalty(p) >= 0 && BtlSide[s].CmdStatus[k] == CmdCanTurn;
}
bool BothPosts(int s) { return Vanguard(s) != 0 && Staff(s) != 0; }
bool NoCommander(int s) { return Vanguard(s) == 0 && Staff(s) == 0; }

// Eligible, and his loyalty at most `bound` (a fresh draw at each call).
bool EligibleWithin(int s, int k, int bound) { return Eligible(s, k) && bound >= Loyalty(Commander(s, k)); }
bool EligibleDrawn(int s, int k, int base) {
  if (!Eligible(s, k)) return false;
  const int r = rnd(2);
  return r + base >= Loyalty(Commander(s, k));
}

// The false surrender of an outnumbered interceptor w whose loyal commander pretends to go over.
bool TryFalseSurrender(int w, int l, int morale_base, int morale_range, int odds) {
  if (BtlSide[w].SideKind != SideIntercepting) return false;
  const int r1 = rnd(20);
  if (!(r1 + 20 > Morale(w))) return false;
  const int r2 = rnd(morale_range);
  if (!(r2 + morale_base < Morale(l))) return false;
  if (Ratio(l, w) < 3) return false;
  for (int k = 1; k >= 0; --k) {
    const int p = Commander(w, k);
    if (p == 0 || Loyalty(p) < 6) continue;
    if (rnd(odds) == 1) {
      SetKind(EngFalseSurrender);
      BtlState.Scene = static_cast<std::int8_t>(k);
      return true;
    }
  }
  return false;
}

// A demand of surrender, or the betrayal of commander k when the other post is filled.
bool TryWinOverOne(int l, bool (*won)(int l, int k)) {
  for (int k = 0; k <= 1; ++k) {
    if (!won(l, k)) continue;
    if (Commander(l, 1 - k) == 0) {
      SetKind(EngDemand);
    } else {
      SetKind(EngBetrayal);
      BtlState.Scene = static_cast<std::int8_t>(k);
    }
    return true;
  }
  return false;
}

// The talks of a side far ahead in tactics.
bool TryTalksBold(int w, int l) {
  if (EligibleDrawn(l, 0, 1) && EligibleDrawn(l, 1, 1)) {
    SetKind(EngDemand);
    return true;
  }
  if (((EligibleDrawn(l, 0, 2) && EligibleDrawn(l, 1, 2)) || NoCommander(l)) && Ratio(w, l) >= 3) {
    SetKind(EngDemand);
    return true;
  }
  if (TryWinOverOne(l, [](int side, int k) { return EligibleDrawn(side, k, 1); })) return true;
  return TryFalseSurrender(w, l, 20, 30, 5);
}

// The talks of a side somewhat ahead in tactics.
bool TryTalksCautious(int w, int l) {
  if (EligibleWithin(l, 0, 2) && EligibleWithin(l, 1, 2)) {
    SetKind(EngDemand);
    return true;
  }
  if ((EligibleWithin(l, 0, 3) && EligibleWithin(l, 1, 3)) || NoCommander(l)) {
    const int r = rnd(3);
    if (r + 2 <= Ratio(w, l)) {
      SetKind(EngDemand);
      return true;
    }
  }
  if (TryWinOverOne(l, [](int side, int k) { return EligibleWithin(side, k, 2); })) return true;
  return TryFalseSurrender(w, l, 25, 30, 8);
}

bool BothVanguards(int w, int l) { return Vanguard(w) != 0 && Vanguard(l) != 0; }
int Health(int p) { return Syou[p].Health; }
int Might(int s) { return Valour(Vanguard(s)) + BtlSide[s].StratSum; }

// The engagement the side with the initiative chooses on the field: stratagem, duel or assault,
// tried in three rounds of decreasing demands.
void ChooseFieldKind(int w, int l) {
  if (Gunbai(w) - rnd(10) - 15 > Gunbai(l)) return SetKind(EngStratagem);
  if (BothVanguards(w, l)) {
    const int r = rnd(15);
    if (Valour(Vanguard(w)) - r - 15 > Valour(Vanguard(l)) && Health(Vanguard(w)) > 20) return SetKind(EngDuel);
  }
  {
    const int r = rnd(2);
    if ((r + 3) * Troops(l) < 2 * Troops(w)) {
      const int r2 = rnd(15);
      if (Might(w) - r2 - 15 > Might(l)) return SetKind(EngAssault);
    }
  }
  {
    const int r = rnd(20);
    if (Gunbai(w) - r > Gunbai(l)) return SetKind(EngStratagem);
  }
  if (BothVanguards(w, l)) {
    const int r = rnd(10);
    if (Valour(Vanguard(w)) - r - 5 > Valour(Vanguard(l)) && Health(Vanguard(w)) > 15) return SetKind(EngDuel);
  }
  {
    const int r = rnd(2);
    if ((r + 4) * Troops(l) < 3 * Troops(w)) {
      const int r2 = rnd(15);
      if (Might(w) - r2 > Might(l)) return SetKind(EngAssault);
    }
  }
  {
    const int r1 = rnd(20);
    const int r2 = rnd(10);
    if (Gunbai(w) - r1 > Gunbai(l) - r2) return SetKind(EngStratagem);
  }
  if (BothVanguards(w, l)) {
    const int r1 = rnd(10);
    const int r2 = rnd(10);
    if (Valour(Vanguard(w)) + r1 > Valour(Vanguard(l)) + r2 && Health(Vanguard(w)) > 10) return SetKind(EngDuel);
  }
  if (Troops(w) > Troops(l)) {
    const int r1 = rnd(15);
    const int r2 = rnd(10);
    if (Might(w) + r1 > Might(l) + r2) return SetKind(EngAssault);
  }
}

// The initiative, and what comes of it: the out-manoeuvring side's choice, a night raid of the
// defender, or the attacker's assault, duel, stratagem or night raid.
void ChooseInitiative() {
  int r0 = rnd(30);
  int r1 = rnd(30);
  if (BtlState.ActSide == 0) r1 += 20;
  if (BtlState.ActSide == 1) r0 += 20;
  ShowDeveloperLine(FormatText("軍配値 %d+%d:%d+%d", Gunbai(0), r0, Gunbai(1), r1));
  SetKind(EngNone);
  BtlState.Scene = 0;
  if (Gunbai(0) + r0 - (Gunbai(1) + r1) > 25) ChooseOutwitKind(0, 1);
  if (Gunbai(1) + r1 - (Gunbai(0) + r0) > 25) ChooseOutwitKind(1, 0);
  if (!Chosen()) {
    const int r = rnd(30);
    if (r > Gunbai(Def()) && rnd(20) == 1) {
      BtlState.ActSide = BtlState.DefSide;
      SetKind(EngNightRaid);
    }
  }
  if (Chosen()) return;
  const int acting = BtlSide[0].SideKind == SideInvading ? 0 : 1;
  BtlState.ActSide = static_cast<std::int8_t>(acting);
  SetKind(EngAssault);
  switch (rnd(6)) {
    case 0: {
      const int a = rnd(40);
      if (a + 15 < Syou[Vanguard(0)].Kyouda) {
        const int b = rnd(40);
        if (b + 15 < Syou[Vanguard(1)].Kyouda) SetKind(EngDuel);
      }
      break;
    }
    case 1: {
      const int a = rnd(40);
      if (a + 25 < Year / 3 + Gunbai(acting)) SetKind(EngStratagem);
      break;
    }
    case 2:
      if (rnd(4) == 1) SetKind(EngNightRaid);
      break;
    default:
      break;
  }
  if (BtlState.EngageKind == EngAssault) {
    const int r = rnd(6);
    if (r <= 5 - Troops(acting) / 1000 && Troops(0) <= 3000 && Troops(1) <= 3000 && Vanguard(0) != 0 && Vanguard(1) != 0) {
      SetKind(EngDuel);
    }
  }
}

// Whether the defender shuts itself in its castle.
bool ChooseSiege() {
  const int atk = Atk();
  const int def = Def();
  bool castle = false;
  if (BtlState.EngageKind == EngAssault) {
    const int r = rnd(6);
    if (r * 500 + 1500 > Troops(def) || DivAtLeastOne(Troops(atk), Troops(def) + 1) > 3) {
      castle = true;
    } else {
      const int r2 = rnd(20);
      if (r2 + 10 < Gunbai(def) - Gunbai(atk)) castle = true;
    }
  }
  const int r = rnd(65);
  if (r + 15 < Gunbai(def)) {
    const int r2 = rnd(20);
    if (r2 + 5 > Gunbai(def) - Gunbai(atk) || BtlState.ActSide == atk) castle = true;
  }
  BtlState.SiegeSide = static_cast<std::int8_t>(castle ? def : -1);
  return castle;
}

// Whether commander k of side s is tempted to go over, for a temptation d.
bool Tempted(int s, int k, int d) {
  const int p = Commander(s, k);
  const int r1 = rnd(3);
  if (!(d - r1 >= Loyalty(p))) return false;
  const int r2 = rnd(3);
  return r2 + d >= Syou[p].Fidelity;
}
bool EligibleTempted(int s, int k, int d) { return Eligible(s, k) && Tempted(s, k, d); }

// The talks a hopeless side s may be drawn into: defection, a surrender offer, the beauty trap.
void ChooseTalks(int s) {
  const int o = 1 - s;
  const int r = rnd(20);
  if (!(Morale(s) - r <= Morale(o))) return;
  int d = DivAtLeastOne(Troops(o), Troops(s) + 1) - 2;
  if (d <= 0) return;
  d = std::min(d, 3);
  switch (rnd(4)) {
    case 1: d -= 2; break;
    case 2:
    case 3: d -= 1; break;
    default: break;
  }
  const auto offer = [&](std::int8_t kind, int actor) {
    SetKind(kind);
    BtlState.ActSide = static_cast<std::int8_t>(actor);
  };
  if (BothPosts(s) && !Tempted(s, 1, d) && EligibleTempted(s, 0, d)) {
    offer(EngDefection, o);
    BtlState.Scene = 0;
  } else if (BothPosts(s) && !Tempted(s, 0, d) && EligibleTempted(s, 1, d)) {
    offer(EngDefection, o);
    BtlState.Scene = 1;
  } else if (BothPosts(s) && EligibleTempted(s, 0, d) && EligibleTempted(s, 1, d)) {
    offer(EngSurrender, o);
  } else if ((Vanguard(s) == 0 && Staff(s) != 0 && EligibleTempted(s, 1, d)) ||
             (Staff(s) == 0 && Vanguard(s) != 0 && EligibleTempted(s, 0, d))) {
    offer(EngSurrender, o);
  } else if (NoCommander(s) && d >= rnd(2) + 3) {
    offer(EngSurrender, o);
  } else if (s == Def() && BtlSide[s].SideGun == GunNeutral && BtlState.UseCount == 0 && d > rnd(100)) {
    offer(EngBeauty, s);
    BtlState.UseCount = 1;
  }
}

}  // namespace

void ChooseOutwitKind(int w, int l) {
  BtlState.ActSide = static_cast<std::int8_t>(w);
  const int bold = rnd(35);
  if (bold + 25 < Gunbai(w)) {
    if (TryTalksBold(w, l)) return;
  } else {
    const int cautious = rnd(45);
    if (cautious + 15 < Gunbai(w) && TryTalksCautious(w, l)) return;
  }
  ChooseFieldKind(w, l);
}

void EngageBtl() {
  BtlState.Engaged = 1;
  for (int draw = 1;; ++draw) {
    ChooseInitiative();
    const bool castle = ChooseSiege();
    if (!castle || BtlSide[BtlState.ActSide].SideKind != SideIntercepting) break;
    if (draw == kMaxEngageDraws) {
      BtlState.SiegeSide = -1;
      break;
    }
  }
  for (int s = 1; s >= 0; --s) ChooseTalks(s);
  BtlState.TgtSide = static_cast<std::int8_t>(1 - BtlState.ActSide);
  if (BtlState.SiegeSide == -1) {
    BtlState.SiegeRounds = 0;
  } else {
    BtlState.SiegeRounds = static_cast<std::int8_t>(BtlState.SiegeRounds + 1);
  }
  if (BtlState.EngageKind == EngStratagem) {
    const int r = rnd(7);
    SetKind(r >= 3 ? EngAmbush : EngNightRaid);
  }
  UWMsg(0, 0, " 交戦中!!");
  UiMode = UiBtlClash;
  RunBtlTimer();
}
