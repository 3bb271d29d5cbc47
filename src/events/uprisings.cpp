// Uprisings and invasions.
#include "events/uprisings.h"

#include <string>

#include "battle/battle_state.h"
#include "battle/relocation.h"
#include "platform/rnd.h"
#include "platform/system.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "turn/rank.h"
#include "ui/draw_mmap.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/person_window.h"
#include "ui/refresh.h"

namespace {

constexpr int kRebelLeader = SyouHermit1;  // his portrait stands for the rebel leader while he calls
constexpr int kTribeWithKin = SyouLocalPower1;       // rises as itself or the next local power
constexpr int kTribeWithNeighbour = SyouLocalPower1 + 3;  // rises as itself or the one before
constexpr int kInvasionTries = 3;
constexpr int kLocalPowerTroops = 2200;

bool IsWarlord(int w) { return w >= GunFirst && w <= GunActorLast; }
bool IsAttacker(int a) { return a >= SyouLocalPower1 && a <= SyouBandits; }

// A landed warlord's army camped in the city keeps the peace there.
bool Protected(int c) {
  const int w = Tosi[c].CampGun;
  return w >= GunFirst && w <= GunKan && Gun[w].Rank > RankWandering;
}

std::string NameOf(int p) { return Syou[p].Name.Str(); }

int PlayerAide() { return Gun[PlayerGun].Aide; }

void Say(int kind, int speaker, const std::string& text) {
  Form2->SWMsg(kind, speaker, 0, SWBtnOk, text);
}

// The rebel leader's four calls to arms.
void CallToArms() {
  const int roll = rnd(4);
  std::string call;
  switch (roll) {
    case 0: call = FormatText("神の子らよ!!%s腐敗した、官軍の者どもをやっつけろ!!", kNl); break;
    case 1: call = FormatText("蒼天すでに死す、黄天まさに立つべし!!%s我が信徒達よ、一斉に立ち上がれ!!", kNl); break;
    case 2: call = FormatText("歳は甲子にありて、天下大吉!!%s皆の者、今こそ立ち上がれ!!", kNl); break;
    default: call = FormatText("後漢王朝はもうじき滅ぶ。%s虐げられし民よ!!%sさあ、我に続け!!", kNl, kNl); break;
  }
  Say(SWMsgPlain, kRebelLeader, call);
}

// A foreign people may rise against a warlord's city under its local power.
void CheckTribe(int c) {
  const TTosi& t = Tosi[c];
  const int rage = rnd(75);
  // rage runs from 0 to 74. At Support 50 the rolls 51 to 74 start a rising, about a third of the
  // time; from Support 74 up only the 1 in 30 roll below can.
  bool rises = rage > t.Support;
  if (!rises) {
    const int chance = rnd(30);
    rises = chance == 1;
  }
  if (!rises) return;
  int a = t.Tribe;
  if (a == kTribeWithKin) {
    const int kin = rnd(2);
    a += kin;
  } else if (a == kTribeWithNeighbour) {
    const int kin = rnd(2);
    a -= kin;
  }
  // Tribe values that name no attacker end here without a fight.
  if (IsAttacker(a)) ResolveUprising(0, c, a);
}

// Rebels in the first years, bandits later, rise in a discontented city.
void CheckRebels(int c) {
  const int rage = rnd(60);
  // rage is at most 59, so with Support 59 or more nobody rises here.
  if (rage <= Tosi[c].Support) return;
  const int late = rnd(3);
  // Up to Year 4 rebels are certain, in Year 5 they come two times in three, in Year 6 once in
  // three, and from Year 7 it is bandits.
  const int a = late + 5 > Year ? SyouRebels : SyouBandits;
  // SpecialGuise doubles as a flag: CheckUprising clears it and the first rebel rising sets it, so
  // the call to arms is heard at most once per pass.
  if (a == SyouRebels && SpecialGuise == 0) {
    SpecialGuise = 1;
    CallToArms();
  }
  ResolveUprising(0, c, a);
}

// The local power of an independent city may march on a warlord's neighbouring city.
void CheckInvasion(int c) {
  const int a = Tosi[c].LocalPower;
  if (!IsAttacker(a)) return;
  const int chance = rnd(10);
  if (chance != 1) return;
  for (int i = 0; i < kInvasionTries; ++i) {
    const int entry = rnd(LinkCount);
    const int n = Tosi[c].Link[entry + 1];
    // IsCity comes first because n indexes the tables after it. A failed try draws anew and may
    // hit the same link again; three failures mean no march.
    if (!IsCity(n) || Protected(n) || !IsWarlord(Tosi[n].Owner)) continue;
    ResolveUprising(1, n, a);
    return;
  }
}

enum class Outcome { Victory, HardVictory, Loss };

struct Garrison {
  int p0 = 0;
  int p1 = 0;
  int speaker = 0;
};

int Defence(const Garrison& g) {
  int d = 0;
  if (g.p0 != 0) d += Syou[g.p0].Gaikou + Syou[g.p0].Heihou / 2;
  if (g.p1 != 0) d += Syou[g.p1].Gaikou;
  if (g.p0 != 0) d += GetSyouValour(g.p0);
  // A lone first officer counts his Heihou twice: with 4 he adds 2 above and 6 here. With two
  // officers the second one's Heihou is used here instead. An empty garrison fights on luck alone,
  // 0 to 19.
  const int strategist = g.p1 != 0 ? g.p1 : g.p0;
  if (strategist != 0 && Syou[strategist].Heihou > 0) d += (3 * Syou[strategist].Heihou) / 2;
  const int luck = rnd(20);
  return d + luck;
}

int Attack(int a) {
  const int luck = rnd(20);
  // With Beginner 0, Bu 4 and Chi 2 give 36 + 26 = 62 plus 0 to 19 for luck; each point of
  // Beginner takes off one point per Bu.
  return luck + Syou[a].Bu * (9 - Beginner) + Syou[a].Chi * 13;
}

// Merit, then the health blow of rnd(spread) + base, for the officer the slot names.
void Reward(int c, int slot, int merit, int spread, int base, bool with_health) {
  // The slot is read afresh on each call, so an officer who has dropped out of it since the last
  // call is not touched.
  const int p = Tosi[c].Officer(slot);
  if (p == 0) return;
  if (merit != 0) {
    int m = merit;
    AddSyouMerit(p, m);
  }
  if (!with_health) return;
  // The blow ranges from base to base + spread - 1, for example 7 to 11 after a clear victory and
  // 15 to 23 when the city is lost.
  const int blow = rnd(spread);
  int h = -(blow + base);
  AddSyouHealth(p, h);
}

void ApplyOutcome(int o, int c, Outcome outcome) {
  int fame = outcome == Outcome::Victory ? 5 : outcome == Outcome::HardVictory ? 2 : -3;
  int support = outcome == Outcome::Victory ? 10 : outcome == Outcome::HardVictory ? 7 : -10;
  AddGunFame(o, fame);
  AddTosiSupport(c, support);
  if (outcome == Outcome::Loss) return;  // the officers of a lost city are dealt with as it falls
  const int merit = outcome == Outcome::Victory ? 14 : 10;
  const int spread = outcome == Outcome::Victory ? 5 : 7;
  const int base = outcome == Outcome::Victory ? 7 : 12;
  // Both officers get their merit before either is hurt, so dying of wounds can't cost one his
  // merit. These two calls don't use spread and base.
  Reward(c, 0, merit, spread, base, false);
  Reward(c, 1, merit, spread, base, false);
  Reward(c, 0, 0, spread, base, true);
  Reward(c, 1, 0, spread, base, true);
}

void TellPlayer(int mode, int c, int a, const Garrison& g, Outcome outcome) {
  const std::string name = NameOf(a);
  const char* n = name.c_str();
  const int city = SWMsgCityRegion + c;
  if (outcome == Outcome::Loss) {
    UWMsg(city, 0, FormatText("で[%s]に敗れました。", n));
    if (g.speaker != 0) {
      Say(SWMsgPlain, g.speaker, FormatText(".....も、申し訳ございません。%s", kNl));
      Say(SWMsgCity + c, g.speaker, FormatText("を[%s]に、%s取られてしまいました.....。", n, kNl));
    } else {
      Say(city, PlayerAide(), FormatText("を%s[%s]に制圧されました。", kNl, n));
    }
    return;
  }
  UWMsg(city, 0, FormatText("で[%s]を撃退しました。", n));
  if (g.speaker == 0) {
    Say(city, PlayerAide(), FormatText("で%s[%s]を撃退しました。", kNl, n));
  } else if (outcome == Outcome::Victory) {
    Say(SWMsgPlain, g.speaker, FormatText(mode == 0 ? "[%s]の鎮圧に成功しました。" : "[%s]の侵入を阻止しました。", n));
  } else {
    Say(SWMsgPlain, g.speaker,
        FormatText(mode == 0 ? "[%s]の鎮圧に、%s....苦戦のすえ、成功しました。" : "[%s]の侵入を、%s....苦戦のすえ、阻止しました。",
                   n, kNl));
  }
}

void TellOfOther(int c, int a, Outcome outcome) {
  const std::string name = NameOf(a);
  const std::string text = outcome == Outcome::Loss
                               ? FormatText("で%s[%s]が蜂起し、占領しました。", kNl, name.c_str())
                               : FormatText("で%s[%s]が蜂起したものの、%s鎮圧されたそうです。", kNl, name.c_str(), kNl);
  Say(SWMsgCityRegion + c, PlayerAide(), text);
}

// The officers of the lost city are hurt and flee to another post of their warlord o.
void RelocateOfficer(int o, int c, int slot, int p) {
  if (p == 0 || Tosi[c].Officer(slot) != p) return;
  Reward(c, slot, 4, 9, 15, true);
  if (Tosi[c].Officer(slot) != p || Syou[p].Status < 0) return;  // he died of his wounds
  const int reached = RelocateSyou(0, o, p);
  // A relocation that could not move him must not leave him holding the lost city.
  if (Tosi[c].Officer(slot) == p) Tosi[c].Officer(slot) = 0;
  if (IsCity(reached)) DrawMMapTosi(MMapSingle, reached);
}

void LoseCity(int o, int c, int a, const Garrison& g) {
  TTosi& t = Tosi[c];
  // The city turns neutral before the officers move, so their relocation already finds it outside
  // the warlord's land.
  t.Owner = GunNeutral;
  BtlState.TgtTosi = static_cast<std::uint8_t>(c);
  RelocateOfficer(o, c, 0, g.p0);
  RelocateOfficer(o, c, 1, g.p1);
  // Written only after both relocations: RelocateOfficer compares the slot with the old officer,
  // and would return at once if the new holder were already there.
  t.Officer0 = static_cast<std::uint8_t>(a);
  t.LocalPower = static_cast<std::uint8_t>(a);
  int troops = kLocalPowerTroops;
  AddTroops(c, 0, troops);
  int lost = -1;
  AddGunTosiCount(o, lost);
  if (Gun[o].TosiCount <= 0) Gun[o].PrevCamp = static_cast<std::int8_t>(c);
  UpdateGunRank(o);
  DrawMMapTosi(MMapSingle, c);
  platform::ProcessMessages();
  platform::Pause(OpSpeed * 200 + 600);
}

}  // namespace

void CheckUprising() {
  SpecialGuise = 0;
  // Cities are judged on live data in rising order. A city lost to an invader from a
  // lower-numbered one is neutral when its turn comes, and may send out an invasion in the same
  // pass.
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Protected(c)) continue;
    const int o = Tosi[c].Owner;
    if (IsWarlord(o) && Tosi[c].Tribe > 1) {
      CheckTribe(c);
    } else if (IsWarlord(o)) {
      CheckRebels(c);
    } else if (o == GunNeutral && Tosi[c].LocalPower != 0) {
      CheckInvasion(c);
    }
  }
}

void ResolveUprising(int mode, int c, int a) {
  if (!IsCity(c) || !IsAttacker(a) || Protected(c)) return;
  TTosi& t = Tosi[c];
  const int o = t.Owner;
  if (!IsWarlord(o)) return;  // only a warlord's city can be lost to an uprising
  ScrollMMapTo(t.MapX + 48, t.MapY + 48, 100);
  // A copy of the garrison as it stood before the battle; wounds can empty the slots, but the
  // reports and LoseCity still need to know who held them.
  Garrison g{t.Officer0, t.Officer1, 0};
  if (g.p0 != 0 && g.p1 != 0) {
    const int pick = rnd(2);
    g.speaker = pick == 1 ? g.p1 : g.p0;
  } else {
    g.speaker = g.p0 != 0 ? g.p0 : g.p1;
  }
  const int d = Defence(g);
  const int att = Attack(a);
  const bool player = o == PlayerGun;
  if (player) {
    const int alarm = g.speaker != 0 ? g.speaker : PlayerAide();
    Say(SWMsgCity + c, alarm,
        FormatText(mode == 0 ? "で[%s]が蜂起しました!!" : "に[%s]が侵入して来ました!!", NameOf(a).c_str()));
  }
  // Against an attack of 80, a defence of 80 is a victory, 60 to 79 a hard one and 59 a loss.
  // Multiplying both sides avoids the rounding of a division.
  const Outcome outcome = d >= att ? Outcome::Victory : 4 * d >= 3 * att ? Outcome::HardVictory : Outcome::Loss;
  ApplyOutcome(o, c, outcome);
  if (player) {
    TellPlayer(mode, c, a, g, outcome);
  } else {
    TellOfOther(c, a, outcome);
  }
  // Comes after the messages, so the defeat is told before the city changes hands and the map is
  // redrawn.
  if (outcome == Outcome::Loss) LoseCity(o, c, a, g);

  DrawMMapTosi(MMapSingle, c);
  if (player) {
    DrawUGakuSeats(1, o);
    DrawUGaku(1, o);
  }
  if (o == ShownGun) {
    DrawUGakuSeats(5, o);
    DrawUGaku(5, o);
  }
  RefreshSketch(1);
  platform::ProcessMessages();
  platform::Pause(OpSpeed * 200 + 200);
}
