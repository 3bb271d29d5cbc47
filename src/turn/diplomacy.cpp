// The non-aggression pact: the envoy of a warlord whose policy is diplomacy goes to the partner
// chosen with the policy. The player, when asked, answers in a scene; a computer partner by dice on
// the envoy's diplomacy and its own supplies.
#include "turn/diplomacy.h"

#include <string>

#include "platform/rnd.h"
#include "state/adders.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "turn/negotiation_steps.h"
#include "turn/persuasion.h"
#include "turn/rank.h"
#include "ui/message_box.h"

namespace {

// The player is asked by a's envoy v; the pact's seasons, -1 for a refusal.
int PlayerScene(int a, int v) {
  const int d = PlayerCallSyou;
  const std::string sender = GunName(a);
  ShowEnvoyArrival(a);
  SpeakAsIs(SyouKanryou, FormatText("%s。%s[%s]陣営から外交の使者が来ました。", PlayerCallName.Str().c_str(), kNl, sender.c_str()));
  SpeakAsIs(v, FormatText("この度は、我が[%s]陣営と不戦同盟を結んで頂きたく、参上いたしました。", sender.c_str()));
  SceneAnswer answer{4, true};
  if (!AskPlayer(d, FormatText("ほう。%s我らと[%s]陣営との不戦同盟......。%s%s(どうしようか?)", kNl, sender.c_str(), kNl, kNl))) {
    Speak(d, "いや。%s申し訳ないが、%sお断りいたそう。");
    answer = Persuade(kTreatyPersuasion, v);
  }
  if (answer.accepted) {
    SpeakAsIs(Gun[PlayerGun].Ruler, FormatText("うむ。%s悪くない話だ。%s[%s]陣営との同盟を結ぼうではないか。", kNl, kNl, sender.c_str()));
    const int k = rnd(2);
    if (answer.seasons == 4) {
      Speak(v, k == 0 ? "この同盟で両国は、ますます栄えて行く事でありましょう。%s" : "ありがとうございます。%s交渉に来たかいがございました。");
    } else {
      Speak(v, k == 0 ? "ありがとうございます。%sこの同盟が良い物となりますように。"
                      : "早速のお聞き届け、ありがとうございます。%s私が交渉に来たかいがございました。");
    }
    const int more = rnd(3);
    const int extra = rnd(2);
    answer.seasons += more + extra;
  }
  HideEnvoyPicture();
  return answer.seasons;
}

// A computer partner e answers a's envoy v.
int ComputerAnswer(int a, int e, int v) {
  const TGun& partner = Gun[e];
  const int d1 = rnd(30);
  const int d2 = rnd(30);
  bool refuse = false;
  if (d1 + d2 > Syou[v].Gaikou + 10) {
    const int d3 = rnd(50);
    if (d3 + 60 <= DivAtLeastOne(partner.Food * 100, partner.Troops + 1)) {
      const int d4 = rnd(10);
      refuse = (d4 + 4) * 4000 < partner.Food;
    }
  }
  int seasons = -1;
  if (!refuse) {
    const int more = rnd(3);
    const int extra = rnd(2);
    seasons = 4 + more + extra;
  }
  const int d = PlayerCallSyou;
  if (a == PlayerGun && v != d) {
    SpeakAsIs(v, FormatText("[%s]陣営との外交から、只今帰りました。", GunName(e).c_str()));
    const int k = rnd(2);
    Speak(d, k == 0 ? "うむ、ご苦労。%sで、どうであった?" : "うむ、ご苦労であった。%sして、結果は?");
  }
  return seasons;
}

void Refused(int a, int e, int v) {
  const int aide = Gun[PlayerGun].Aide;
  if (e == PlayerGun) {
    UWMsg(0, 0, "交渉を断りました。");
    SpeakAsIs(aide, FormatText("[%s]陣営の交渉を断りました。", GunName(a).c_str()));
  } else if (a == PlayerGun) {
    UWMsg(0, 0, "外交に失敗しました。");
    SpeakAsIs(v, FormatText("[%s]陣営との外交は失敗いたしました...。", GunName(e).c_str()));
  }
  Gun[a].Treaty = 0;
  int food = kMissionFood;
  AddFood(0, a, food);
  int merit = 7;
  AddSyouMerit(v, merit);
}

// A rebel army bound to the holder of the emperor's city, or to the court, becomes an official one.
void GainLegitimacy(int rebel, int partner) {
  if (rebel > GunActorLast || Gun[rebel].Rank != RankRebel || !LendsLegitimacy(partner)) return;
  Gun[rebel].Rank = RankOfficial;
  UpdateGunRank(rebel);
}

void Concluded(int a, int e, int v, int seasons) {
  const int aide = Gun[PlayerGun].Aide;
  const std::string sender = GunName(a);
  const std::string partner = GunName(e);
  if (e == PlayerGun) {
    const std::string text = FormatText("[%s]陣営と不戦同盟を締結しました。", sender.c_str());
    UWMsg(0, 0, text);
    SpeakAsIs(aide, text);
  } else if (a == PlayerGun) {
    UWMsg(0, 0, FormatText("[%s]陣営と不戦同盟を締結しました。", partner.c_str()));
    SpeakAsIs(v, FormatText("[%s]陣営との不戦同盟の締結に成功しました。", partner.c_str()));
  } else {
    UWMsg(0, 0, FormatText("[%s]陣営と[%s]陣営が不戦同盟を締結しました。", sender.c_str(), partner.c_str()));
    SpeakAsIs(aide, FormatText("[%s]陣営と[%s]陣営が不戦同盟を締結したようです。", sender.c_str(), partner.c_str()));
  }
  Gun[a].Treaty = static_cast<std::int16_t>(seasons * 100 + e);
  int food = kMissionFood;
  AddFood(0, e, food);
  int merit = 17;
  AddSyouMerit(v, merit);
  int fame = 3;
  AddGunFame(a, fame);
  if (a == PlayerGun) AppendFameGain(fame);
  GainLegitimacy(a, e);
  GainLegitimacy(e, a);
}

// The mission is called off: the code is cleared and the policy rests.
void CallOff(int a) {
  Gun[a].Treaty = 0;
  Gun[a].Policy = PolRest;
}

}  // namespace

void NegotiateTreaty() {
  const int a = ActGun;
  if (a < GunFirst || a > GunActorLast) return;
  const int code = Gun[a].Treaty;
  const int e = -(code % 100);
  const int v = -(code / 100);
  if (e < GunFirst || e > GunKan || v < SyouFirst || v > SyouRegularLast || Syou[v].Status < 0 || Syou[v].SyouGun != a) {
    CallOff(a);
    return;
  }
  if (Gun[e].Rank < 0) {  // the partner is gone: the price is refunded to a landed sender
    CallOff(a);
    if (Gun[a].Rank >= RankRebel) {
      int food = kMissionFood;
      AddFood(0, a, food);
    }
    return;
  }
  const int seasons = e == PlayerGun ? PlayerScene(a, v) : ComputerAnswer(a, e, v);
  if (seasons < 1) {
    Refused(a, e, v);
  } else {
    Concluded(a, e, v, seasons);
  }
  const int strain = rnd(6);
  int health = -(strain + 12);
  AddSyouHealth(v, health);
  Gun[a].Policy = PolRest;
  if (a == PlayerGun || e == PlayerGun) RedrawAfterMission(v);
}
