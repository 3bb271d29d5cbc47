// The guest-general pact (客将): a wandering army becomes the guest of a landed warlord, who
// supports it with food. The wanderer asks for it through its diplomacy policy (mode 0), or a
// landed warlord offers it to a wandering army camped in its land (mode = the wanderer).
#include <string>

#include "platform/application.h"
#include "platform/rnd.h"
#include "platform/system.h"
#include "state/adders.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/diplomacy.h"
#include "turn/life_cycle.h"
#include "turn/negotiation_steps.h"
#include "turn/persuasion.h"
#include "ui/choice_panel.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/refresh.h"

namespace {


// The warlord a guest is already bound to (1..6), 0 for none.
int BoundTo(int g) {
  // A concluded pact is seasons x 100 + host, so 403 yields 3. A pending mission is negative, and
  // so is its remainder, which the range test turns into 0.
  const int partner = Gun[g].Treaty % 100;
  return partner >= GunFirst && partner <= GunActorLast ? partner : 0;
}

void ShowError(int named, int v, int h, int g) {
  platform::App().MessageBox(FormatText("Error!!客将交渉 %s [%d]:%d->%d", GunName(named).c_str(), v, h, g),
                             platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void CentreOnCamp(int w) {
  const int c = Gun[w].CampTosi;
  // A warlord without a camp city leaves the map where it is, since 0 must not be used as a city
  // here.
  if (c >= TosiFirst && c <= TosiLast) ScrollMMapTo(Tosi[c].MapX + 48, Tosi[c].MapY + 48, 100);
}

// The player, wandering, is offered guest status by h's envoy v.
int PlayerAsGuest(int h, int g, int v) {
  // Returns the seasons of the pact, or what the refusal left in the answer; the caller takes
  // anything below 1 as a refusal. A no from the player is not final, because Persuade may still
  // turn it into an acceptance.
  const int d = PlayerCallSyou;
  const std::string host = GunName(h);
  const std::string ruler = RulerName(g);
  ShowEnvoyArrival(h);
  CentreOnCamp(g);
  SpeakAsIs(SyouKanryou, FormatText("%s。%s[%s]陣営から使者が来ました。", PlayerCallName.Str().c_str(), kNl, host.c_str()));
  SpeakAsIs(v, FormatText("領地を持たぬ英雄であらせられる[%s]殿に、微力ながら援助を致したく、ここに罷り越しました。", ruler.c_str()));
  SceneAnswer answer{3, true};
  const int bound = BoundTo(g);
  // A bond to another host rules the offer out before the player is asked. A bond to h itself does
  // not, so an existing pact can be agreed anew.
  if (bound > 0 && bound != h) {
    SpeakAsIs(d, FormatText("いやあ!!これは申し訳ない。%s既に[%s]陣営の客将になっておりまして...。", kNl, GunName(bound).c_str()));
    answer = {-1, false};
  } else if (!AskPlayer(d, FormatText("おお!!%sこれはかたじけない。%s我らを[%s]陣営の客にと言う事ですか。%s%s(どうしようか?)", kNl,
                                       kNl, host.c_str(), kNl, kNl))) {
    Speak(d, "いや。%sお申し出、大変ありがたいが、%sお断りいたす。");
    answer = Persuade(kGuestOfferPersuasion, v);
  }
  if (answer.accepted) {
    SpeakAsIs(Gun[g].Ruler, FormatText("我が非力を思うと心苦しいが、%s[%s]陣営のご援助、ありがたくお受け致す。", kNl, host.c_str()));
    const int k = rnd(2);
    const std::string hopeful = FormatText("%s殿ならば、しばらく鋭気を養われれば、ご武運はきっと向いてまいります。", ruler.c_str());
    if (k == 0) {
      SpeakAsIs(v, hopeful);
    } else {
      Speak(v, answer.seasons == 3 ? "いや、よかった。%s交渉に来たかいがございました。"
                                   : "早速のお聞き届け、ありがとうございます。%s私が交渉に来たかいがありました。");
    }
    // An accepted pact gains 0 to 3 seasons, so a plain yes gives 3 to 6. Separate variables fix
    // the order of the two draws, which C++ leaves open for the operands of one sum.
    const int more = rnd(3);
    const int extra = rnd(2);
    answer.seasons += more + extra;
  }
  HideEnvoyPicture();
  return answer.seasons;
}

// The player, landed, is asked by wandering g's envoy v to take it as his guest.
int PlayerAsHost(int h, int g, int v) {
  // Mirrors PlayerAsGuest with the player as the giving side. The difference is that a host short
  // of food can refuse on that ground, and then the envoy leaves without trying to persuade.
  const int d = PlayerCallSyou;
  const std::string guest = GunName(g);
  const std::string ruler = RulerName(h);
  ShowEnvoyArrival(g);
  CentreOnCamp(g);
  SpeakAsIs(SyouKanryou, FormatText("%s。%s[%s]陣営から使者が来ました。", PlayerCallName.Str().c_str(), kNl, guest.c_str()));
  SpeakAsIs(v, FormatText("領地を持たぬ%s我が[%s]陣営に、%s%s殿のお力添えを頂けないでしょうか?", kNl, guest.c_str(), kNl, ruler.c_str()));
  SceneAnswer answer{3, true};
  if (!AskPlayer(d, FormatText("ほう。%s我らの客将になりたいと....。%s%s(どうしようか?)", kNl, kNl, kNl))) {
    const TGun& host = Gun[h];
    const int doubt = rnd(30);
    // Compares the food left after the support, per 100 men, with a limit drawn from 51 to 80.
    // With 9999 men and 6000 food left the figure is 60: a doubt of 10 gives 70 > 60 and the
    // excuse of poverty, a doubt of 25 gives 55 and leads to Persuade.
    if (80 - doubt > DivAtLeastOne((host.Food - kMissionFood) * 100, host.Troops + 1)) {
      SpeakAsIs(d, FormatText("いやあ!!%sこれは申し訳ない。%s承諾したいのはやまやまなれど、先立つ物がなくては...。", kNl, kNl));
      Speak(v, "さようでございますか。%s残念です...。");
      answer = {-1, false};
    } else {
      Speak(d, "いや。%s申し訳ないが、%sお断りいたそう。");
      answer = Persuade(kGuestPleaPersuasion, v);
    }
  }
  if (answer.accepted) {
    Speak(Gun[h].Ruler, "困っている者は、助けねばなるまい。%s多少なりとも援助いたしましょう。");
    const int k = rnd(2);
    // The reply must be chosen before the random seasons are added, because the unchanged 3 of a
    // plain yes selects the wording.
    if (answer.seasons == 3) {
      if (k == 0) {
        SpeakAsIs(v, FormatText("さ、さすが%s様。%sありがとうございます。", ruler.c_str(), kNl));
      } else {
        Speak(v, "感謝いたします。%s交渉に来たかいがございました。");
      }
    } else if (k == 0) {
      SpeakAsIs(v, FormatText("慈悲深い%s様を、頼ってきた甲斐がありました。", ruler.c_str()));
    } else {
      Speak(v, "早速のお聞き届け、ありがとうございます。%s私が交渉に来たかいがございました。");
    }
    const int more = rnd(3);
    const int extra = rnd(2);
    answer.seasons += more + extra;
  }
  HideEnvoyPicture();
  return answer.seasons;
}

// A pact's seasons when a computer accepts: 3 to 5.
int AcceptedSeasons() {
  // Two draws of 0 or 1 make 4 seasons twice as likely as 3 or 5.
  const int more = rnd(2);
  const int extra = rnd(2);
  return 3 + more + extra;
}

bool EnvoyPersuades(int v) {
  const int d1 = rnd(30);
  const int d2 = rnd(30);
  // The two draws sum to 0..58 and crowd around the middle. Gaikou 15 with TurnLuck 3 gives a
  // limit of 28, met in 435 of 900 cases; from a combined 48 upward the envoy cannot fail.
  return d1 + d2 <= Syou[v].Gaikou + TurnLuck + 10;
}

// A computer wanderer g answers h's offer.
int ComputerGuest(int h, int g, int v) {
  // Tries the grounds for accepting in turn and draws for each one only when those before it
  // failed. Unlike the player, a computer wanderer turns down an offer even from the host it is
  // already bound to.
  const TGun& guest = Gun[g];
  const int bound = BoundTo(g);
  if (bound > 0) {
    if (h == PlayerGun) {
      SpeakAsIs(guest.Chancellor, FormatText("いやあ。%sお申し出、大変ありがたいが、%s既に[%s]陣営と盟約を結んでおりまして...。", kNl, kNl,
                                             GunName(bound).c_str()));
    }
    return -1;
  }
  if (EnvoyPersuades(v)) return AcceptedSeasons();
  const int hunger = rnd(50);
  // The limit runs from 80 to 129 food per 100 men, so a guest below 80 accepts whatever is drawn.
  // At 100 it accepts when hunger is 21 or more.
  if (hunger + 80 > DivAtLeastOne((guest.Food - kMissionFood) * 100, guest.Troops + 1)) return AcceptedSeasons();
  const int need = rnd(10);
  // Absolute stock counts as well: the limit runs from 16000 to 52000, so food of 16000 or less is
  // enough to accept.
  if ((need + 4) * 4000 >= guest.Food) return AcceptedSeasons();
  if (h == PlayerGun) SpeakAsIs(guest.Chancellor, FormatText("いやあ。%sお申し出、大変ありがたいが、%sお断りいたす。", kNl, kNl));
  return -1;
}

// A computer host h answers wandering g's envoy v.
int ComputerHost(int h, int g, int v) {
  if (EnvoyPersuades(v)) return AcceptedSeasons();
  const int pity = rnd(10);
  // A host of little fame gives in more easily. Fame 20 needs a pity of at least 4, six draws in
  // ten, and above 45 this ground cannot apply.
  if (pity * 5 >= Gun[h].Fame) return AcceptedSeasons();
  if (g == PlayerGun) SpeakAsIs(Gun[h].Chancellor, FormatText("いや。%sお申し出、大変ありがたいが、%sお断りいたす。", kNl, kNl));
  return -1;
}

// Books an accepted pact: the treaty goes into the guest's record alone, the host gains fame and
// gives food, and the envoy earns merit. It expects seasons of at least 1.
void Concluded(int h, int g, int v, int seasons) {
  const int aide = Gun[PlayerGun].Aide;
  const std::string host = GunName(h);
  const std::string guest = GunName(g);
  UWMsg(0, 0, FormatText("[%s]陣営と[%s]陣営が客将同盟を締結しました。", host.c_str(), guest.c_str()));
  if (g == PlayerGun) {
    SpeakAsIs(aide, FormatText("我が陣営は[%s]陣営の客将になりました。", host.c_str()));
  } else if (h == PlayerGun) {
    const int k = rnd(2);
    const std::string host_ruler = RulerName(h);
    SpeakAsIs(Gun[g].Ruler, k == 0 ? FormatText("ご援助、感謝いたします。%s[%s]殿の元で、しばらく世話になります。", kNl, host_ruler.c_str())
                                   : FormatText("[%s]殿のご援助、[%s]ありがたく頂戴いたします。", host_ruler.c_str(), RulerName(g).c_str()));
    SpeakAsIs(aide, FormatText("[%s]陣営を客将となし、不戦同盟を締結しました。", guest.c_str()));
  } else {
    SpeakAsIs(aide, FormatText("[%s]陣営と[%s]陣営が客将同盟を締結したようです。", host.c_str(), guest.c_str()));
  }
  TGun& gg = Gun[g];
  TGun& hh = Gun[h];
  // Replaces whatever code stood there, including the pending mission of mode 0. Four seasons with
  // host 2 are stored as 402.
  gg.Treaty = static_cast<std::int16_t>(seasons * 100 + h);
  // The host gains more for a famous guest, up to 12: a total of 100 gives 9, and 175 or more
  // gives 12. It is worked out before the guest's own bonus is raised below.
  int fame = (gg.Fame + gg.FameBonus) / 25 + 5;
  if (fame > 12) fame = 12;
  AddGunFame(h, fame);
  if (h == PlayerGun) AppendFameGain(fame);
  // The support moves whole, as far as the host holds it and the guest can take it.
  int support = kMissionFood;
  if (support > hh.Food) support = hh.Food;
  if (support > StockMax - gg.Food) support = StockMax - gg.Food;
  int paid = -support;
  AddFood(0, h, paid);
  // Taken from paid as it stands after the host's booking, so the guest is credited with that
  // amount.
  int received = -paid;
  AddFood(0, g, received);
  int merit = 16;
  AddSyouMerit(v, merit);
  if (gg.FameBonus == 0 && LendsLegitimacy(h)) {
    gg.FameBonus = 50;
    int none = 0;
    AddGunFame(g, none);  // fame and bonus together stay within 999
  }
}

void NotConcluded(int mode, int h, int g, int v) {
  const int aide = Gun[PlayerGun].Aide;
  // Mode 0 has the guest asking and the host answering; the other modes reverse the roles. A
  // refusal between two computers passes without a message.
  const int asked = mode == 0 ? h : g;
  const int sender = mode == 0 ? g : h;
  if (asked == PlayerGun) {
    UWMsg(0, 0, " 交渉を断りました。");
    SpeakAsIs(aide, FormatText("[%s]陣営の交渉を断りました。", GunName(sender).c_str()));
  } else if (sender == PlayerGun) {
    UWMsg(0, 0, " 外交は失敗しました。");
    SpeakAsIs(aide, FormatText("[%s]陣営との外交は失敗しました。", GunName(asked).c_str()));
  }
  // Clears the pending mission code. In the other modes the guest's record did not hold this
  // mission and may hold a pact with another host, so it is left alone.
  if (mode == 0) Gun[g].Treaty = 0;
  int merit = 6;
  AddSyouMerit(v, merit);
}

bool IsEnvoyOf(int v, int w) {
  // The range is tested first, so the person table is not read with a number outside it.
  return v >= SyouFirst && v <= SyouRegularLast && Syou[v].Status >= 0 && Syou[v].SyouGun == w;
}

}  // namespace

void NegotiateKyakusyou(int mode) {
  if (mode < 0 || mode > GunActorLast || ActGun < GunFirst || ActGun > GunActorLast) return;
  int g = 0;
  int h = 0;
  int v = 0;
  if (mode == 0) {
    g = ActGun;
    const int code = Gun[g].Treaty;
    // Division and remainder truncate toward zero, so -1203 gives partner 3 and envoy 12. A
    // positive code, a pact already in force, gives negative numbers and fails the envoy check.
    h = -(code % 100);
    v = -(code / 100);
    if (!IsEnvoyOf(v, g) || !IsLandedOrCourt(h)) {
      ShowError(g, v, h, g);
      return;
    }
    if (Gun[h].Rank < 0) {  // the host is gone: the plea is dropped
      Gun[g].Treaty = 0;
      Gun[g].Policy = PolRest;
      return;
    }
  } else {
    h = ActGun;
    g = mode;
    // An index outside the list becomes person 0, which IsEnvoyOf rejects.
    v = SelIdx >= 0 && SelIdx < ChoiceCount ? SelSyou[SelIdx] : 0;
    if (Gun[g].Rank < 0) return;  // the wanderer is gone: nothing to offer
    if (!IsEnvoyOf(v, h)) {
      ShowError(h, v, h, g);
      return;
    }
  }
  // From here on h must be a landed host and g a wanderer, whichever side opened the talks.
  if (Gun[h].Rank < RankRebel || Gun[g].Rank != RankWandering) {
    ShowError(h, v, h, g);
    return;
  }
  int seasons = 0;
  if (mode == 0) {
    seasons = h == PlayerGun ? PlayerAsHost(h, g, v) : ComputerHost(h, g, v);
  } else {
    seasons = g == PlayerGun ? PlayerAsGuest(h, g, v) : ComputerGuest(h, g, v);
  }
  if (seasons >= 1) {
    Concluded(h, g, v, seasons);
  } else {
    NotConcluded(mode, h, g, v);
  }
  // The journey costs the envoy 12 to 17 health whether or not the pact came about.
  const int strain = rnd(6);
  int health = -(strain + 12);
  AddSyouHealth(v, health);
  // The asking warlord's policy is spent by the attempt; an offer from a landed warlord leaves
  // both policies as they are.
  if (mode == 0) Gun[g].Policy = PolRest;
  if (g == PlayerGun || h == PlayerGun) {
    RedrawAfterMission(v);
    platform::App().ProcessMessages();
    platform::Pause(OpSpeed * 140 + 500);
  }
}
