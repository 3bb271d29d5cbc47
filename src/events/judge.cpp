// The judges of persons: one for the northern cities, one for the others. A judge tells the player
// what he thinks of up to three men who serve elsewhere, and the aide may warn that he carries
// news to every camp.
#include <array>
#include <string>

#include "events/court_talk.h"
#include "events/judge_appraisal.h"
#include "events/visitor_cast.h"
#include "events/visitors.h"
#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/talent_stars.h"
#include "ui/person_window.h"
#include "ui/refresh.h"

namespace {

constexpr int kLastYear = 40;
constexpr int kSlots = 3;
constexpr int kDrawsPerSlot = 10;


// The name by which each judge asks to be called after the first meeting.
const char* AliasOf(int j) { return j == SyouJudgeN ? "月旦翁" : "水鏡"; }

std::string NameOf(int p) { return Syou[p].Name.Str(); }

// The judge of the region the player's army camps in (or last camped in).
int JudgeOfCamp() {
  const TGun& g = Gun[PlayerGun];
  int k = g.CampTosi > 0 ? g.CampTosi : g.PrevCamp;
  if (!IsCity(k)) k = 0;
  const bool north = (k >= 1 && k <= 12) || (k >= 18 && k <= 23);
  return north ? SyouJudgeN : SyouJudgeS;
}

void Greet(int j, bool first) {
  const std::string call = CallName();
  const char* alias = AliasOf(j);
  if (first) {
    CourtSays(PlayerAide(), FormatText("%s。%s人物鑑定で名高い[%s]先生がお見えになりました。", call.c_str(), kNl, NameOf(j).c_str()));
    CourtSays(PlayerFigure(), FormatText("おお、[%s]先生。%sお名前はかねがね%s伺っております。", NameOf(j).c_str(), kNl, kNl));
    CourtSays(PlayerFigure(), WithLineBreaks("むさ苦しい所ですが、%sどうぞごゆるりと%sなさって下さい。"));
    CourtSays(j, FormatText("いやいや。%s貴公に面識を得たくて寄ったまで。%sフフフ。%sわしの事は[%s]とお呼び下され。", kNl, kNl, kNl, alias));
  } else {
    CourtSays(PlayerAide(), FormatText("%s。%s%s[%s]先生がお見えになりました。", call.c_str(), kNl, kNl, alias));
    CourtSays(j, WithLineBreaks("や。%s久しぶりじゃの。"));
    CourtSays(PlayerFigure(), FormatText("こ、これは、%s[%s]先生。%sようこそお出で下さいました。", kNl, alias, kNl));
  }
  CourtSays(j, WithLineBreaks("今日はの、%s近頃鑑定した人物の内から、%sめぼしい者をそなたに教えたくての。"));
  static constexpr const char* kDelight[] = {
      "それはありがたい!!%s[%s]先生の鑑定とあらば、%s何よりの宝です。",
      "おお、何と!!%s[%s]先生の人物評が%s聞けるとは、願ってもない事です。",
      "ぜひ、お聞かせ下さい。%s[%s]先生の目は%s確かですからな。",
  };
  const int delight = rnd(3);
  CourtSays(PlayerFigure(), FormatText(kDelight[delight], kNl, alias, kNl));
}

// A man the judge may speak of: in play, in a known place, serving anybody but the player.
bool Appraisable(int p, const std::array<int, kSlots>& taken) {
  const TSyou& s = Syou[p];
  if (s.Place < PlaceHidden || s.Place > TosiLast) return false;
  if (s.Status < 0 || s.SyouGun == PlayerGun) return false;
  for (const int q : taken) {
    if (q == p) return false;
  }
  return true;
}

void ScrollToCity(int c) {
  if (!IsCity(c)) return;  // no camp, nothing to show
  ScrollMMapTo(Tosi[c].MapX + 48, Tosi[c].MapY + 48, 100);
}

// The judge speaks of p with the template that says where p is.
void SpeakOf(int j, int p, const std::string& text) {
  const TSyou& s = Syou[p];
  if (s.Place == PlaceHidden) {
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      if (Tosi[c].StarSyou != p) continue;
      ShowSyouStar(c);
      CourtSays(j, text, SWMsgRonin + c, p);
    }
  } else if (s.Place == PlaceHQ && s.SyouGun >= GunFirst && s.SyouGun <= GunKan) {
    ScrollToCity(Gun[s.SyouGun].CampTosi);
    CourtSays(j, text, SWMsgCentralArmy, p);
  } else if (s.Place == PlaceHQ) {
    CourtSays(j, text, SWMsgUnaffiliated, p);
  } else {
    ScrollToCity(s.Place);
    CourtSays(j, text, SWMsgGuardian + s.Place, p);
  }
}

// Up to three appraisals; the number given.
int Appraise(int j) {
  std::array<int, kSlots> taken{};
  int given = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    int p = 0;
    for (int draw = 0; draw < kDrawsPerSlot && p == 0; ++draw) {
      const int pick = rnd(SyouRegularLast);
      if (Appraisable(pick + 1, taken)) p = pick + 1;
    }
    if (p == 0) continue;
    taken[static_cast<std::size_t>(slot)] = p;
    ++given;
    SpeakOf(j, p, AppraiseSyou(p));
    RevealAllSyouSkills(p);
    Form2->ShowSyouInfo(p);
  }
  return given;
}

constexpr const char* kThanks = "%sよろしくお願いいたします。";
constexpr const char* kEncouragement = "いやいや。%sそなたには、多くの民衆の期待がかかっておる。精々お励みなされ。%sはははは。";

void Close(int j, bool first, bool appraised) {
  if (!appraised) {
    CourtSays(j, WithLineBreaks("と思ったんじゃが、最近物忘れがひどうて忘れてしもうた。%sすまんすまん。%sいやはははは。"));
    CourtSays(PlayerFigure(), WithLineBreaks("......。%sさ、さようでございますか。%s%s(鑑定している人物がいなかったか?)"));
    return;
  }
  if (first) {
    CourtSays(PlayerFigure(), WithLineBreaks(kThanks), SWMsgTeaching, PlayerFigure());
    CourtSays(j, WithLineBreaks(kEncouragement));
    return;
  }
  const int thanks = rnd(3);
  if (thanks == 0) {
    CourtSays(PlayerFigure(), WithLineBreaks("いつもいつも、貴重な情報、%s本当にありがとうございます。"));
  } else if (thanks == 1) {
    CourtSays(PlayerFigure(), WithLineBreaks("先生の貴重な情報には、いつも助けられます。%s"));
  } else {
    CourtSays(PlayerFigure(), WithLineBreaks(kThanks), SWMsgTeaching, PlayerFigure());
  }
  static constexpr const char* kAnswers[] = {"いやいや。%s精々お励みなされ。%sはははは。", kEncouragement, "よしよし。%sはははは。"};
  const int answer = rnd(3);
  CourtSays(j, WithLineBreaks(kAnswers[answer]));
}

// The aide warns that the judge carries news to every camp; the figure may have him killed.
void WarnOfLeaks(int j) {
  const char* alias = AliasOf(j);
  CourtSays(PlayerAide(), FormatText("%s。%sあの%sこと[%s]、各陣営をああして廻っては、他国に情報を漏らしている者。ご油断なされますな。",
                                     CallName().c_str(), kNl, alias, NameOf(j).c_str()));
  Form2->btnSKYes.SetCaption("信");
  Form2->btnSKNo.SetCaption("殺");
  const bool trusted = CourtAsks(PlayerFigure(), WithLineBreaks("(確かに、我が陣営の情報もあのように他国へ洩れているのは確かだろう....。%sむむむ。)%s%s(どうしようか...?)"));
  Form2->btnSKYes.SetCaption("決");
  Form2->btnSKNo.SetCaption("否");
  if (trusted) {
    CourtSays(PlayerFigure(), WithLineBreaks("うむ、分っているぞ。%sしかし､こちらもああした情報は必要じゃ。処分は不用になってからでもよかろう。"));
    CourtSays(PlayerAide(), WithLineBreaks("そこまでお分かりならば、言うことはございませぬ。%s"));
    return;
  }
  CourtSays(PlayerFigure(), WithLineBreaks("うむ、そちの憂慮ももっともじゃ。%sよし、追手を差し向け、賊の仕業を装って人知れず殺してしまおう。"));
  CourtSays(PlayerAide(), FormatText("[%s]を殺害いたしました。", NameOf(j).c_str()));
  Syou[j].Status = StDead;
  CourtSays(PlayerFigure(), WithLineBreaks("....なんか、%s後味悪いのう....。%sこれから先、人物の情報も得にくくなったわけだし。他に鑑定人は居らんのか.....?"));
}

}  // namespace

void VisitJudge() {
  const int j = JudgeOfCamp();
  if (IsVisitorDead(j) || DiesOfAge(j, kLastYear)) return;
  RefreshAll(1);
  const bool first = CountsFirstVisit(j);
  Greet(j, first);
  const bool appraised = Appraise(j) > 0;
  Close(j, first, appraised);
  const int leak = rnd(20);
  if (leak == 1) WarnOfLeaks(j);
}
