// The hermits: they unsettle the people of a city and lecture the ruler whose army camps there;
// the ruler who kills one is cursed with illness.
#include <string>

#include "events/court_talk.h"
#include "events/visitor_cast.h"
#include "events/visitors.h"
#include "platform/rnd.h"
#include "platform/system.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "ui/draw_units.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/person_window.h"

namespace {

// The level the curse aims at, not a loss: Curse passes on the difference from the present health,
// so a person at 80 gets a change of -70.
constexpr int kCurseHealth = 10;
constexpr int kKillingFame = -7;

std::string NameOf(int p) { return Syou[p].Name.Str(); }

void HarmCity(int c) {
  TTosi& t = Tosi[c];
  // The division drops the remainder, so Develop 500 asks for a loss of 20, and anything from 0 to
  // 49 for the flat 10.
  int d = -(t.Develop / 50 + 10);
  AddTosiDevelop(c, d);
  if (t.Support > 40) {
    d = -13;
  } else if (t.Support < 20) {
    d = 5;
  }
  AddTosiSupport(c, d);
}

// The killer's chancellor falls sick as the hermit's curse.
void Curse(int chancellor) {
  if (chancellor == 0) return;
  int d = kCurseHealth - Syou[chancellor].Health;
  AddSyouHealth(chancellor, d);
  DrawSyouUnit(chancellor, -1);
}

void Greet(int h) {
  const std::string call = CallName();
  const std::string name = NameOf(h);
  if (CountsFirstVisit(h)) {
    CourtSays(PlayerAide(), FormatText("%s。%s仙人として近頃評判の[%s]殿がお見えになりました。", call.c_str(), kNl, name.c_str()));
    CourtSays(h, ".........。");
    CourtSays(PlayerFigure(), FormatText(".....ほう。%sその方が邪法によって民心を惑わしているという[%s]か。", kNl, name.c_str()));
  } else {
    CourtSays(PlayerAide(), FormatText("%s。%s仙人[%s]殿がお見えになりました。", call.c_str(), kNl, name.c_str()));
    CourtSays(h, ".....。");
    CourtSays(PlayerFigure(), FormatText("また会ったな。%s[%s]。", kNl, name.c_str()));
  }
  // The hermit closes by promising a useful lesson. Two of the lines in Tease open by taking that
  // promise back, so they only make sense right after this one.
  CourtSays(h, WithLineBreaks(".......。%s%sそなたの為になる事を教えてつかわそう。"), SWMsgNamed, ChancellorOf(PlayerGun));
}

// The person of the headquarters whose life runs out, when the hermit foresees it; true when he
// spoke of it.
bool CounselLifespan(int h) {
  int best = 10;
  int who = 0;
  for (int k = SeatCount - 1; k >= 0; --k) {
    const int p = Gun[PlayerGun].Seat[k];
    if (!IsPerson(p)) continue;
    // Two separate draws of 0 or 1 blur Life by -1, 0 or +1. Keeping them in statements of their
    // own also fixes the order in which random numbers are used.
    const int more = rnd(2);
    const int less = rnd(2);
    const int w = more + Syou[p].Life - less;
    // The blurred value decides, but the true Life is stored. After a person with Life 3, another
    // with Life 3 takes over only when his own blur is -1. Persons with a negative Status are
    // passed over.
    if (w < best && Syou[p].Status >= 0) {
      best = Syou[p].Life;
      who = p;
    }
  }
  // Only a true Life of 2 or less is worth foretelling, and then one time in three; false lets
  // MeetPlayer go on to the next subject.
  if (who == 0 || best > 2) return false;
  const int speaks = rnd(3);
  if (speaks != 1) return false;
  if (who == PlayerFigure()) {
    CourtSays(h, WithLineBreaks("そなたの寿命が尽きかけておる。%s天命じゃ。%s今のうちに、身の回りの整理をしたほうがよいぞ。"));
    return true;
  }
  CourtSays(h, WithLineBreaks("の寿命が尽きかけておる。%s天命じゃ。%s労ってやりなされ。"), SWMsgNamed, who);
  CourtSays(h, WithLineBreaks("そなたの力になって働いておるのじゃ。大切にしてやりなされ。%sまた、民も兵も国土も同じじゃ。大切にしてやりなされ。"));
  CourtSays(h, WithLineBreaks("さらばじゃ。%s"));
  return true;
}

// One point of Support weighs as much as 100 of Develop: Support 60 with Develop 500 scores 6500,
// Support 61 with Develop 450 scores 6550.
int CityScore(int c) { return Tosi[c].Support * 100 + Tosi[c].Develop; }

// The player's land: its best and worst cities and the verdict on his rule, when his people are
// content enough for the hermit to speak of it; true when he did.
bool CounselLand(int h) {
  const TGun& g = Gun[PlayerGun];
  int sum = 0;
  int best = 0;
  int worst = 0;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].Owner != PlayerGun) continue;
    sum += Tosi[c].Support;
    if (CityScore(c) > 0 && (best == 0 || CityScore(c) > CityScore(best))) best = c;
    if (worst == 0 || CityScore(c) < CityScore(worst)) worst = c;
  }
  // The sum covers the cities found in the loop but the divisor is the stored count, so TosiCount
  // must agree with the Owner fields for a true mean.
  const int mean = g.TosiCount > 0 ? sum / g.TosiCount : 0;
  const int doubt = rnd(10);
  // The bar lies between 61 and 70: a mean Support of 65 passes when doubt is 5 or more.
  if (70 - doubt > mean || best == 0) return false;
  CourtSays(h, WithLineBreaks("わしのみる所、%sそなたの領国の内で最もよい街は......."));
  DescribeTosi(best, h);
  if (g.TosiCount >= 2) {
    CourtSays(h, WithLineBreaks("わしのみる所、%sそなたの領国の内で最も悪い街は......."));
    DescribeTosi(worst, h);
  }
  // Larger realms are judged more gently: 12 cities give q = 3, so the two praises need a mean of
  // 82 and 72 instead of 85 and 75.
  const int q = g.TosiCount / 4;
  if (mean >= 85 - q) {
    CourtSays(h, WithLineBreaks("そなた.......。%sなかなか名君じゃな。%sそなたの国の民をみれば判る。凡人ではこの様には出来ぬものじゃ。"));
    CourtSays(h, WithLineBreaks("ま、%sよい配下に恵まれたせいであろうがな。%sふふふ。"));
  } else if (mean >= 75 - q) {
    CourtSays(h, WithLineBreaks("そなた.......。%s名君の道を歩みなされ。%s今のような乱世ほど、民衆は名君を強く欲しているものじゃ。"));
    CourtSays(h, WithLineBreaks("ま、%s名君にならずば、民と、そして天によって、遠からず除かれようがな。%sふふふ。"));
  } else {
    CourtSays(h, WithLineBreaks("そなた.......。%s民あっての君主だという事を判っておるか?%sそなたの国の民が泣いておるぞ。"));
    CourtSays(h, WithLineBreaks("ま、今からでも遅くはない。%sそなたの悪心を入れ替えて、民の為に自分の役割を演じなされ。%sふふふ。"));
  }
  CourtSays(h, WithLineBreaks("さらばじゃ。%s"));
  CourtSays(PlayerFigure(), WithLineBreaks(".....むむむ。%s%s(あやつ、今度会ったらただではおかんぞ!!)"));
  return true;
}

void Tease(int h) {
  static constexpr const char* kTeases[] = {
      "と、思ったがやめた。%s",
      "いずれ、そなたをわしの弟子にしてやる。%sそれまで精進しなっしゃれ。%sふはははは。",
      "と、思ったが、残念ながら教える事がない。%sふはははは。%s代りに我が仙術でもお見せしようか?",
  };
  const int roll = rnd(3);
  CourtSays(h, WithLineBreaks(kTeases[roll]));
}

void Kill(int c, int h) {
  const std::string call = CallName();
  const std::string name = NameOf(h);
  CourtSays(PlayerFigure(), WithLineBreaks("ええい、斬ってしまえば済む事だ!!%s%sかまわん、%s私が斬る!!"));
  CourtSays(h, " ぐわっ!!");
  Syou[h].Status = StDead;
  int fame = kKillingFame;
  AddGunFame(Tosi[c].Owner, fame);  // the owner of the city pays, whoever struck
  UWMsg(0, 0, FormatText("[%s]を殺害いたしました。", name.c_str()));
  CourtSays(PlayerAide(), FormatText("%s.....。", call.c_str()));
  CourtSays(PlayerFigure(), WithLineBreaks("....なんか、%s後味悪いのう....。%s.....?%s.....??%sうぐっ!?"));
  CourtSays(PlayerAide(), FormatText("%s!?%s%sどうなされた%s%s!!", call.c_str(), kNl, kNl, kNl, call.c_str()));
  const int chancellor = ChancellorOf(PlayerGun);
  Curse(chancellor);
  if (chancellor != 0) UWMsg(SWMsgNamed, chancellor, "が病気になりました。");
  CourtSays(PlayerAide(), FormatText(".....。%sああ、やはり、%s[%s]殿のたたりが.....。", kNl, kNl, name.c_str()));
}

void Spare(int h) {
  CourtSays(PlayerFigure(), WithLineBreaks("こやつを殺せ!!%s.....と、%s言いたい所じゃが、.....殺さぬ。%s"));
  CourtSays(h, WithLineBreaks("ふふ。%sそなたでも、神仏を恐れるか...。%s%sならば、民や兵を労りなされ!!"));
  CourtSays(h, WithLineBreaks("さらばじゃ。%s"));
  const int muse = rnd(4);
  if (muse != 1) return;
  CourtSays(PlayerAide(), FormatText("%s...。お気になさいますな。%sあのような者は乱世になると、雨後の竹の子の如く生まれて参ります。", CallName().c_str(), kNl));
  CourtSays(PlayerAide(), WithLineBreaks("世界の西の果ての蛮土でも、%s民衆の処断に任せて、あのての者を十字架上で刑死させた故事もございます。%s放っておかれませ。"));
  CourtSays(PlayerFigure(), WithLineBreaks("かと申して、%sあのような者の徘徊を許して、良民の心を乱させるのもなあ....。"));
}

// The figure's anger at a hermit who only teased him: he may have him killed, against the pleas of
// the court's men.
void Quarrel(int c, int h) {
  const std::string call = CallName();
  const std::string name = NameOf(h);
  CourtSays(PlayerFigure(), FormatText("%s.....。%s民を惑わすだけでは飽きたらず、わしをからかいに来たのか?", name.c_str(), kNl));
  CourtSays(h, WithLineBreaks("ふふ。%sそなたも、わしも同じ人間。怒りに任せて、殺してはならんぞ。%s殺せば報いがくる。民も兵もな。"));
  // Death takes two yes answers, here and after the pleas below; a no at either question leads to
  // Spare, which leaves the hermit's Status alone.
  if (!CourtAsks(PlayerFigure(), WithLineBreaks("むむむむ.....%sこのままでは怒りが収まらんが.....。%s%s(殺してしまうか?)"))) {
    Spare(h);
    return;
  }
  CourtSays(PlayerFigure(), WithLineBreaks("こやつを殺せ!!%s数々の無礼、許し難い!!"));
  CourtSays(SyouCourtier, FormatText("%s!!%sそれだけはお許し下さい!!%s%s殿は神仏の化身でございます!!", call.c_str(), kNl, kNl, name.c_str()));
  CourtSays(SyouKanryou, FormatText("その通りです、%s。%s私の母も%s殿の仙術で治療してもらったばかりです...。", call.c_str(), kNl, name.c_str()));
  if (Syou[PlayerAide()].Heihou > 10) {
    CourtSays(PlayerAide(), FormatText("私も反対です。%s今は%s殿を慕う民衆や将兵もおおございます。%s殿の治世が定まったおりにご存分になされるのが肝要かと。",
                                       kNl, name.c_str(), kNl));
  }
  if (CourtAsks(PlayerFigure(), WithLineBreaks("むむむむ.....。%sその方らまでたぶらかされているとは。%s%s(やはり殺してしまうか?)"))) {
    Kill(c, h);
  } else {
    Spare(h);
  }
}

void MeetPlayer(int c, int h) {
  Greet(h);
  // The || stops at the first counsel given, so the hermit speaks of one subject at most. Only
  // when both return false does he tease, and only then can the quarrel and a killing follow.
  if (CounselLifespan(h) || CounselLand(h)) return;
  Tease(h);
  Quarrel(c, h);
}

// A computer warlord whose own army camps at c may kill the hermit, the more likely the later.
void OwnerAnswers(int c, int h) {
  const int o = Tosi[c].Owner;
  const int chancellor = ChancellorOf(o);
  // The seat is tested for 0 before it indexes Syou. For the player's own city with his own army
  // there, VisitHermit comes here only if these same chancellor tests failed, so the dice below
  // never act for the player.
  if (Tosi[c].CampGun != o || chancellor == 0 || Syou[chancellor].Status != StNormal) return;
  const int wrath = rnd(6);
  // wrath runs from 0 to 5. Before Year 5 only a 5 kills, in Year 10 a 3 or more does, and from
  // Year 25 the bar is 0 or lower and the hermit always dies.
  if (wrath < 5 - Year / 5) return;
  Syou[h].Status = StDead;
  int fame = kKillingFame;
  AddGunFame(o, fame);
  Curse(chancellor);
  const std::string name = NameOf(h);
  UWMsg(0, 0, FormatText("仙人[%s]が殺害されました。", name.c_str()));
  CourtSays(PlayerAide(), FormatText("仙人[%s]が[%s]によって、殺害されました。", name.c_str(), NameOf(chancellor).c_str()));
}

}  // namespace

void VisitHermit(int c) {
  if (c < TosiFirst || c > TosiLast) return;
  const int pick = rnd(2);
  const int h = pick == 0 ? SyouHermit1 : SyouHermit2;
  // The guise follows the same roll as the hermit: 2 goes with SyouHermit1 and 3 with SyouHermit2.
  SpecialGuise = pick == 0 ? 2 : 3;
  if (IsVisitorDead(h)) return;
  // The harm comes before the owner is looked at, so a city without a warlord in range suffers
  // too, though the scene and the reports below are skipped for it.
  HarmCity(c);
  const int o = Tosi[c].Owner;
  if (o < GunFirst || o > GunActorLast) return;
  CourtSays(PlayerAide(), FormatText("に、%s仙人[%s]が現われたそうです。", kNl, NameOf(h).c_str()), SWMsgCityRegion + c);
  const int chancellor = ChancellorOf(PlayerGun);
  if (Tosi[c].CampGun == PlayerGun && chancellor != 0 && Syou[chancellor].Status == StNormal) {
    MeetPlayer(c, h);
  } else {
    OwnerAnswers(c, h);
  }
  platform::ProcessMessages();
  platform::Pause(400 + 40 * OpSpeed);
  CourtSays(PlayerAide(), "の民心と繁栄値が低下しました。", SWMsgCity + c);
}
