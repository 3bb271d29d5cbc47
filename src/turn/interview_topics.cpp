// The topics of an interview other than the urgent proposals: a star seen in the sky, the reading
// of the talent stars, a fortune, the full treasure store, a report on the land, and advice.
#include <span>
#include <string>

#include "platform/rnd.h"
#include "platform/system.h"
#include "state/format_text.h"
#include "state/random_city.h"
#include "state/tables.h"
#include "turn/evaluation.h"
#include "turn/interview_advice.h"
#include "turn/interview_topics.h"
#include "ui/battle_display.h"
#include "ui/draw_mmap.h"
#include "ui/main_window.h"
#include "ui/options.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"
#include "ui/refresh.h"

namespace {


void HidePicture() {
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
}

// A line about the sky, with its picture and a pause.
void SayUnderTheSky(int m, int kind, const std::string& text) {
  ShowEventImg(TileNightSky);
  // The picture stays up alone for this pause, 800 at OpSpeed 1, before the message opens; it is
  // hidden once SWMsg returns.
  platform::Pause(OpSpeed * 100 + 700);
  Form2->SWMsg(kind, m, 0, SWBtnOk, text);
  HidePicture();
}

void Say(int m, int kind, const char* text) { Form2->SWMsg(kind, m, 0, SWBtnOk, text); }

// The lines begin in mid-sentence because the message kind carries the city they refer to.
const char* SightingText(int kind) {
  switch (kind) {
    case 1: return "に幸運星を見つけました。";
    case 2: return "に不幸星を見つけました。\r\n君子危うきに近寄らずです。";
    case 3: return "に疫病星を見つけました。\r\n近づかないほうがよろしいでしょう。";
    case 4: return "に飢饉星を見つけました。\r\nかの地の守備隊の兵糧も減っていることでしょう。";
    case 5: return "に破水星を見つけました。\r\nかの地では大雨で戦争が不可能でしょう。";
    default: return nullptr;  // the treasure star is not told
  }
}

struct Fortune {
  const char* result;
  const char* advice;
};

// Luck 3, 4 and any value not listed share the default reading.
Fortune FortuneOf(int luck) {
  switch (luck) {
    case 1: return {"大凶と出ました。", "今期は何事も自粛して控えるべきでしょう。"};
    case 2: return {"凶と出ました。", "今期は積極的な行動は控えるのが賢明だと思います。"};
    case 5: return {"中吉と出ました。", "今期は運に恵まれております。"};
    case 6: return {"大吉と出ました。", "折角の幸運。何かに活かしたいものです。"};
    default: return {"小吉と出ました。", "今期はまずまず、無難です。"};
  }
}

// A lower score gives a bolder line: 930 falls in the middle band. Below 700 or above 970 there is
// nothing to say.
const char* TargetText(int score) {
  if (score >= 700 && score <= 920) return "は、攻め入ればすぐにでも落とせますぞ。なんなら、それがしが出陣いたします!!";
  if (score >= 921 && score <= 940) return "を今の内に取っておくべきだと考えます。\r\n勝利は確実です。";
  if (score >= 941 && score <= 970) return "は、ねらい目です。攻め取られましては?";
  return nullptr;
}

// Here a lower score means greater danger, so the most alarming line belongs to the lowest band.
const char* ThreatText(int score) {
  if (score >= 700 && score <= 930) return "は、今攻め込まれたら、ひとたまりもありません。敵が強力すぎますな。";
  if (score >= 931 && score <= 960) return "は、今の状態で攻められたら、苦しい戦いを強いられると思います。";
  if (score >= 961 && score <= 990) return "の防衛は状況次第といえるでしょう。もう少し補強できれば、安心なのですが。";
  return nullptr;
}

// Support 41 to 69 is unremarkable and returns null, which leaves the vassal without a report.
const char* SupportText(int support) {
  if (support <= 20) return "は、治安が最悪の状況です!!\r\n今日明日にも住民反乱が起きそうです。";
  if (support <= 30) return "の治安は非常に不安定です....。\r\nちょっとした機会で住民反乱が起きるでしょう。";
  if (support <= 40) return "の治安は多少不安定です....。\r\nもう少し民にゆとりを与えられれば、良い街になるのですが...。";
  if (support <= 69) return nullptr;
  if (support <= 77) return "の民心は落ち着いております。\r\n盗賊の類は、街中にはいないようです。";
  if (support <= 84) return "の民心は非常に落ち着いております。\r\n盗賊の類は、もはやどこにも居りません。";
  if (support <= 94) return "の治安は万全です。民一人一人が喜んで自らの生業に励んでおります。";
  return "の治安は万全です。\r\nお聞き下さい、殿を慕う民衆の声を!!";
}

}  // namespace

bool TellStarSighting(int m) {
  const int bar = rnd(15) + 30;
  // The bar is 30 to 44, so Heihou 30 succeeds once in fifteen tries and 44 or more always passes.
  if (bar > Syou[m].Heihou) return false;
  const int c = RandomCity();
  TTosi& t = Tosi[c];
  // Only a star not yet shown counts; the single random city is not replaced by another when it
  // has none.
  if (t.EventStar <= StarNone || t.EventState >= EvShown) return false;
  const char* text = SightingText(t.EventStar);
  // Leaving here, before EventState changes, keeps an untold star hidden.
  if (text == nullptr) return false;
  ScrollMMapTo(t.MapX + 48, t.MapY + 48, 100);
  // Marked before the redraw, and the test above then keeps the same star from being reported
  // again.
  t.EventState = EvShown;
  DrawMMapTosi(MMapSingle, c);
  RefreshSketch(SketchAnyChange);
  SayUnderTheSky(m, SWMsgStarWatch + c, text);
  return true;
}

bool TellTalentReading(int m) {
  const TSyou& s = Syou[m];
  if (s.Heihou < 30) return false;
  // Heihou 30 adds 1 and needs a roll of 11, one chance in twelve; Heihou 100 adds 5 and needs 7
  // or more, five in twelve.
  if (rnd(12) + s.Heihou / 20 < 12) return false;
  std::string text;
  const int w = s.SyouGun;
  // The advice to change policy is given only while the warlord still follows PolTalent with no
  // talent star left.
  if (SyouStarCount <= 0 && Gun[w].Policy == PolTalent) {
    text = FormatText("将星の運行から推察致しまするに、今は在野に人材がいないようです。%s政策会議を開いて基本政策を変更されましては?",
                      kNl);
  } else if (SyouStarCount > 0 && rnd(6) > 3) {
    text = FormatText("将星の運行から推察致しまするに、%s地上に[%d]人ほど人材が埋もれているようです。", kNl,
                      static_cast<int>(SyouStarCount));
  }
  // Empty text means neither case applied, so the next topic gets its turn.
  if (text.empty()) return false;
  SayUnderTheSky(m, SWMsgPlain, text);
  return true;
}

bool TellFortuneOrStore(int m) {
  const TSyou& s = Syou[m];
  const int bar = rnd(15) + 30;
  if (bar <= s.Heihou) {
    // The chance grows with the years: at Year 0 two rolls in six succeed, at Year 40 six in ten.
    bool casts = rnd(Year / 10 + 6) > 3;
    // The warlord's own aide casts even when the roll fails. The range test must come before Gun
    // is indexed.
    if (!casts) casts = s.SyouGun >= GunFirst && s.SyouGun <= GunKan && Gun[s.SyouGun].Aide == m;
    if (casts) {
      // The fortune reports the luck already set for this turn; nothing is rolled here.
      const Fortune f = FortuneOf(TurnLuck);
      Say(m, SWMsgPlain, (std::string("先ほど私が易を経てましたところ、\r\n") + f.result + kNl + f.advice).c_str());
      return true;
    }
  }
  const int patience = rnd(7) + 7;
  // Patience is 7 to 13, so a vassal whose fidelity and loyalty add up to less than 7 never
  // mentions the store.
  if (patience > s.Fidelity + s.Loyalty) return false;
  // Even with a full store he speaks only one time in ten.
  if (rnd(10) != 0 || TreasureCount < 4) return false;
  Say(m, SWMsgPlain, "只今、宝物庫が満杯(4つ)です。\r\nもし更にお宝をご希望ならば、｢宝物下賜｣を行って空きを造られるべきかと...。");
  return true;
}

bool ReportOnTheLand(int m) {
  const TSyou& s = Syou[m];
  int city = 0;
  const char* text = nullptr;
  if (s.Place == PlaceHQ) {
    // Both calculations run before the picks are taken, so the report rests on the current state
    // of the land.
    CalcTosiPower();
    CalcAttackScores(PlayerGun);
    const TAiTargets picks = PickAiTargets();
    // The limit varies from 911 to 970: a score of 940 passes only when the roll is below 30, half
    // the time.
    if (picks.target >= TosiFirst && picks.target <= TosiLast && picks.targetScore < 970 - rnd(60)) {
      text = TargetText(picks.targetScore);
      // The city is set only together with a text, so the message cannot name a city without a
      // line for it.
      if (text != nullptr) city = picks.target;
    }
    if (picks.threatened >= TosiFirst && picks.threatened <= TosiLast &&
        picks.threatScore < 990 - rnd(60)) {
      // A threat replaces an attack target found above; without a threat line the target stands.
      if (const char* threat = ThreatText(picks.threatScore)) {
        text = threat;
        city = picks.threatened;
      }
    }
  } else if (s.Place >= TosiFirst && s.Place <= TosiLast) {
    // Outside headquarters he speaks only of the city he is in, whose number is his Place.
    city = s.Place;
    text = SupportText(Tosi[city].Support);
  }
  if (text == nullptr) return false;
  Say(m, SWMsgCity + city, text);
  return true;
}

bool GiveAdvice(int m) {
  const TSyou& s = Syou[m];
  std::span<const char* const> list;
  int index = -1;
  if (s.SyouType >= 4 && s.SyouType <= 8) {
    list = MilitaryAdvice();
    // Heihou widens the reach into the list: 60 gives -5 to 42, and the five negative results mean
    // no advice.
    index = rnd(s.Heihou / 2 + 18) - 5;
  } else if (s.SyouType >= 9 && s.SyouType <= 11) {
    list = StrategistAdvice();
    index = rnd(28);
  } else if (s.SyouType >= 16 && s.SyouType <= 19) {
    list = CivilAdvice();
    index = rnd(30);
  }
  // Catches rolls outside the list as well as other types of vassal, whose index is still -1.
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  Say(m, SWMsgPlain, list[static_cast<std::size_t>(index)]);
  return true;
}
