// After a collection: the cities suffer, angry farmers rise in up to three of them and must be put
// down, and up to four vassals lose heart, the most disappointed deserting.
#include <string>

#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/policy_event_steps.h"
#include "turn/policy_events.h"
#include "turn/treasures.h"
#include "ui/message_box.h"
#include "ui/person_window.h"

namespace {

constexpr const char* kFarmers = "農民";
constexpr int kMostUprisings = 3;
constexpr int kMostDisheartened = 4;
constexpr int kFinderTries = 5;

constexpr const char* kMassacre[] = {
    "威嚇や説得にも応じなかったので、%sやむを得ず皆殺しにしました...。",
    "威嚇や説得にも応じなかったので、%sしかたなく村ごと焼き払いました...。",
    "威嚇や説得にも応じなかったので、%sしかたなく村人全員を穴埋めにしました...。",
};
constexpr const char* kDesertion[] = {
    "えええい!!%s我慢できぬ!!%s民を苛めて君主と言えようか!?",
    "もはやこれまでじゃ。%sとてもこのご主君と共に歩むことは出来ぬわ...。",
    "真の君主は民を守るものではないか!?%s人の上に立つ資格の無いものに、これ以上仕えることが出来ん!!",
};

// The range is tested first because posts and seats can hold numbers that are no regular person,
// which must not index Syou.
bool IsUsable(int p) { return p >= SyouFirst && p <= SyouRegularLast && Syou[p].Status >= 0; }

// The officer who puts the rising down: a garrison officer of c, else a person of the field army
// camped there, each found in five random tries; 0 for nobody.
int FindSuppressor(int w, int c) {
  // Draws may repeat: with one of two posts filled, all five miss it once in 32 times, so an
  // officer who is present can be passed over.
  for (int i = 0; i < kFinderTries; ++i) {
    const int slot = rnd(2);
    const int p = Tosi[c].Officer(slot);
    if (IsUsable(p)) return p;
  }
  // The headquarters can help only in the city where this warlord's own army is camped.
  if (Tosi[c].CampGun != w) return 0;
  for (int i = 0; i < kFinderTries; ++i) {
    const int seat = rnd(SeatCount);
    const int p = Gun[w].Seat[seat];
    if (IsUsable(p)) return p;
  }
  return 0;
}

void Suppress(int w, int c, int v, int b) {
  const bool player = w == PlayerGun;
  const int aide = Gun[w].Aide;
  const int strength = FightingSkill(v) * 110 + 100;
  const int d1 = rnd(18);
  const int d2 = rnd(9);
  const int d3 = rnd(9);
  // Between 13 and 46 hundred rebels before luck, which counts double here.
  const int rebels = (d1 + d2 + d3 + 13 - 2 * TurnLuck) * 100;
  const std::string put_down = FormatText("%s反乱を鎮圧しました。", kFarmers);
  switch (JudgeFight(strength, rebels)) {
    case FightResult::Clear: {
      // Strength 3400 against 3100 rebels gives a factor of 2, so 3100 / 15 * 2 = 412 farmers join
      // the army.
      int troops = rebels / 15 * VictoryFactor(strength, rebels);
      AddTroops(0, w, troops);
      if (player) {
        UWMsg(0, 0, put_down);
        Tell(SWMsgPlain, v, put_down);
        Tell(SWMsgPlain, aide, FormatText("鎮圧した%sを軍に組み入れ、中央軍の兵が[%d]増えました。", kFarmers, troops));
      }
      ChangeFame(w, -4);
      const int mood = rnd(10);
      // A clear win moves support by +5 to -4, a hard one below by +5 to -9, so even success may
      // anger the city.
      ChangeSupport(c, 5 - mood);
      ChangeMerit(v, 9);
      const int strain = rnd(7);
      ChangeHealth(v, -(strain + 7));
      break;
    }
    case FightResult::Hard: {
      if (player) {
        UWMsg(0, 0, put_down);
        const int k = rnd(3);
        Tell(SWMsgPlain, v, WithLineBreaks(kMassacre[k]));
      }
      ChangeFame(w, -8);
      const int mood = rnd(15);
      ChangeSupport(c, 5 - mood);
      // Development 120 loses 120 / 60 + 3 = 5 here, against 13 after a defeat or an unanswered
      // rising.
      ChangeDevelop(c, -(Tosi[c].Develop / 60 + 3));
      ChangeMerit(v, 7);
      const int strain = rnd(8);
      ChangeHealth(v, -(strain + 13));
      const int luck = rnd(14);
      // Only the hard win can yield a map, one chance in fourteen with b at 0. The city comes from
      // the officer's own place, and 0 means no search.
      if (luck <= b) {
        const int found = TosiOfSyou(v, w);
        if (found > 0) FindTreasureMap(1, v, w, found);
      }
      break;
    }
    case FightResult::Defeat: {
      if (player) {
        UWMsg(0, 0, "反乱を鎮圧に失敗しました。");
        Tell(SWMsgPlain, v, FormatText(".....うっ。%sい、怒りに狂った%sに敗れてしまいました...。", kNl, kFarmers));
      }
      // Compared with leaving the rising alone, a failed attempt costs 2 more fame but 4 less
      // support; the development loss is the same.
      ChangeFame(w, -7);
      ChangeSupport(c, -12);
      ChangeDevelop(c, -(Tosi[c].Develop / 40 + 10));
      ChangeMerit(v, 3);
      const int strain = rnd(10);
      ChangeHealth(v, -(strain + 30));
      break;
    }
  }
  if (player) RedrawAfterDeed(v);
}

// The rising is left alone: the damage spreads.
void Suffer(int w, int c) {
  if (w == PlayerGun) {
    UWMsg(SWMsgCity + c, 0, "で反乱の被害が広がっています。");
    const int k = rnd(2);
    const char* line = k == 0 ? "で反乱を起こした%s達は、農地を放棄したようです...。"
                              : "で反乱を起こした%s達は、土地を離れ、流民や賊徒になってしまったようです...。";
    Tell(SWMsgCity + c, Gun[w].Aide, FormatText(line, kFarmers));
  }
  ChangeFame(w, -5);
  ChangeSupport(c, -16);
  ChangeDevelop(c, -(Tosi[c].Develop / 40 + 10));
}

// Looks for an officer before asking anything. Without one the player is merely told and a
// computer warlord skips the decision, so yes stays false and the damage spreads.
void Rise(int w, int c, int b) {
  const bool player = w == PlayerGun;
  const int v = FindSuppressor(w, c);
  bool yes = false;
  if (player) {
    ScrollToTosi(c);
    UWMsg(SWMsgCityRegion + c, 0, FormatText("で%s反乱が発生しました。", kFarmers));
    if (v > 0) {
      yes = PlayerAgrees(SWMsgCityRegion + c, v, FormatText("で悪政に怒った%sが蜂起いたしました!!%s鎮圧しますか?", kFarmers, kNl));
    } else {
      Tell(SWMsgCityRegion + c, Gun[w].Aide, FormatText("で悪政に怒った%sが蜂起いたしました!!", kFarmers));
    }
  } else if (v > 0) {
    const int nerve = rnd(15);
    // The bar for skill is 15 to 29, and health must exceed 35 because a defeat takes 30 to 39.
    yes = FightingSkill(v) > nerve + 15 && Syou[v].Health > 35;
  }
  if (yes) {
    Suppress(w, c, v, b);
  } else {
    Suffer(w, c);
  }
}

// The chance in sixty that a vassal loses heart, by the policy he likes best.
int DiscontentChance(int favourite) {
  // The draw is never below 0, so -1 means this vassal cannot lose heart; the 4 below means four
  // chances in sixty.
  if (favourite == PolCollect) return -1;
  if (favourite == PolBenevolence) return 4;
  if (favourite == PolTalent || favourite == PolFarming) return 2;
  return 1;
}

void LoseHeart(int w, int p) {
  const bool player = w == PlayerGun;
  const int more = rnd(2);
  int d = -(1 + more);
  AddSyouLoyalty(p, d);
  // Loyalty of 1 or less after the loss means desertion: from 3, a loss of 1 keeps him and a loss
  // of 2 drives him out.
  if (Syou[p].Loyalty > 1) {
    if (player) {
      Form2->SWMsg(SWMsgNamed, Gun[w].Aide, p, SWBtnOk,
                   WithLineBreaks("の忠誠が低下しました。%s民衆からの略奪行為に、憤りを感じているようです。"));
    }
    return;
  }
  if (player) {
    const int k = rnd(6);
    // Halving 0 to 5 gives each of the three lines two draws out of six.
    Tell(SWMsgPlain, p, WithLineBreaks(kDesertion[k / 2]));
    // If the deserter is the aide himself, the post passes to SyouKanryou first, so that he does
    // not announce his own departure.
    if (Gun[w].Aide == p) Gun[w].Aide = SyouKanryou;
    Form2->SWMsg(SWMsgCampMember, Gun[w].Aide, p, SWBtnOk, "が出奔し、野に隠れました...。");
  }
  // Comes last, as the farewell and the report above still speak of him as a member.
  DismissSyou(p);
}

}  // namespace

// Lowers development and support in all the warlord's cities first, so the risings are drawn
// against the reduced support. Vassals lose heart only after the risings are settled.
void RunCollectEvent() {
  const int w = ActGun;
  if (w < GunFirst || w > GunActorLast) return;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].Owner != w) continue;
    ChangeDevelop(c, -5);
    ChangeSupport(c, -5);
  }
  const int b = w == PlayerGun ? Beginner : 0;
  int uprisings = 0;
  for (int c = TosiFirst; c <= TosiLast && uprisings < kMostUprisings; ++c) {
    if (Tosi[c].Owner != w) continue;
    const int anger = rnd(50);
    // The bar runs from 10 to 59, so support of 59 or more keeps the peace. At support 40, 19
    // draws of 50 start a rising.
    if (anger + 10 <= Tosi[c].Support) continue;
    ++uprisings;
    Rise(w, c, b);
  }
  int disheartened = 0;
  // Runs to SyouLast, not SyouRegularLast as the search for an officer does. Persons with negative
  // loyalty are passed over.
  for (int p = SyouFirst; p <= SyouLast && disheartened < kMostDisheartened; ++p) {
    const TSyou& s = Syou[p];
    if (s.SyouGun != w || s.Status < 0 || s.Loyalty < 0) continue;
    const int die = rnd(60);
    if (die >= DiscontentChance(s.FavPolicy)) continue;
    ++disheartened;
    LoseHeart(w, p);
  }
}
