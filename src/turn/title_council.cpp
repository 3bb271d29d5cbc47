// The council on a title: a king's title for a rank-1 or rank-2 warlord, the throne for a king who
// holds the emperor's city while the court's authority is low. The player's most meritorious
// vassals speak for or against and he adopts one opinion; a computer warlord decides alone.
#include <string>
#include <vector>

#include "platform/rnd.h"
#include "platform/system.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/councils.h"
#include "turn/rank.h"
#include "turn/titles.h"
#include "ui/battle_display.h"
#include "ui/choice_panel.h"
#include "ui/command_panel.h"
#include "ui/draw_ugaku.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"
#include "ui/refresh.h"
#include "ui/ui_modes.h"

namespace {

constexpr const char* kKingTitle = "王位";
constexpr const char* kThroneTitle = "皇位";
constexpr int kVassalSpeakers = 7;  // the chancellor speaks after them
constexpr int kVoteFor = 1;
constexpr int kVoteAgainst = 2;
constexpr int kCouncilRows = 2;  // DrawMdlCouncil mode of the votes

// A speaker's line; `titled` lines take the title in their first "%s", every other "%s" is a line
// break.
struct Line {
  const char* text;
  bool titled;
};
constexpr Line kRulerRefuses[] = {
    {"余は不忠不義の名を、後世に残したくはない。%s", false},
    {"なんで%sなど...。%s余は今の地位でも、充分な栄達だと思う...。", true},
    {"余はすでに位人臣を極めている。%sこの上何を望もうや。", false},
};
constexpr Line kAgainst[] = {
    {"%sに就かれるなど、もってのほか。%s我らは漢王朝を救う為に、立ち上がったのではございませぬか!!", true},
    {"%sなど....。%sそのような、野心を天下に示せば、はたしてどんな不都合が出てくるか....。", true},
    {"我らは正義のために集っているのだ。%sそれに背くような事はおやめなされませ!!", false},
};
constexpr Line kFor[] = {
    {"殿の栄達は、なによりです。%s我らが目指すのは、天下平定ですからな。", false},
    {"殿の御位が上がれば、今以上に功名に励む臣下も増えましょう。%s", false},
    {"我が陣営は名実共に、相応しくなるべきです。%s", false},
    {"この際、衰えて久しい漢王朝や、些細な名分にこだわるべきではありませぬ。%s分相応の立場にお就きになるべきです。", false},
};
constexpr Line kForKing = {"今こそ、何も出来ぬ惰弱な漢室に、とって替わる時です。%s", false};
constexpr Line kForOthers = {"何も、恥ずべき事はありません。%s早く位に就いて奏上いたしましょう。", false};

std::string Fill(const Line& line, const char* title) {
  std::string text = line.text;
  std::size_t at = 0;
  bool first = true;
  while ((at = text.find("%s", at)) != std::string::npos) {
    const std::string with = first && line.titled ? std::string(title) : std::string(kNl);
    text.replace(at, 2, with);
    at += with.size();
    first = false;
  }
  return text;
}

void Say(int speaker, const std::string& text) { Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, text); }
void SayWithBreaks(int speaker, const char* text) { Say(speaker, WithLineBreaks(text)); }

void PauseForPicture() { platform::Pause(OpSpeed * 80 + 600); }

bool OwnsTensiTosi(int w) {
  const int c = Gun[GunKan].CampTosi;
  return c >= TosiFirst && c <= TosiLast && Tosi[c].Owner == w;
}

void LowerAuthority() {
  int d = -10;
  AddGunFame(GunKan, d);
}

// The title that comes up for w, or nullptr. The dice are drawn only as far as the tests get.
const char* TitleDue(int w) {
  const TGun& g = Gun[w];
  if (g.Income < 75 || g.TosiCount <= 3 || g.SyouCount <= 3) return nullptr;
  const int authority = Gun[GunKan].Fame;
  if (g.Rank == RankRebel || g.Rank == RankOfficial) {
    const int margin = rnd(35);
    return g.Fame >= authority / 5 + 400 - margin ? kKingTitle : nullptr;
  }
  if (g.Rank != RankKing || authority > 100) return nullptr;
  if (rnd(3) != 0) return nullptr;
  if (!OwnsTensiTosi(w)) return nullptr;
  const int chance = rnd(20);
  return chance <= (g.Fame + g.Income) / 50 ? kThroneTitle : nullptr;
}

// The speakers in order: up to seven vassals of the player by merit (the first found wins a tie),
// then his chancellor. Rulers and chancellors have no loyalty and so are never picked by merit.
std::vector<int> ChooseSpeakers() {
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) Syou[p].TaskCode = -1;
  std::vector<int> speakers;
  for (int round = 0; round < kVassalSpeakers; ++round) {
    int best = 0;
    int best_merit = -9;
    for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
      const TSyou& s = Syou[p];
      if (s.SyouGun != PlayerGun || s.Status < 0 || s.Loyalty < 0 || s.TaskCode != -1) continue;
      if (s.Merit > best_merit) {
        best = p;
        best_merit = s.Merit;
      }
    }
    if (best == 0) break;
    Syou[best].TaskCode = static_cast<std::int16_t>(speakers.size());
    speakers.push_back(best);
  }
  const int chancellor = Gun[PlayerGun].Chancellor;
  if (chancellor >= SyouFirst && chancellor <= SyouRegularLast) {
    Syou[chancellor].TaskCode = static_cast<std::int16_t>(speakers.size());
  }
  speakers.push_back(chancellor);
  return speakers;
}

// A speaker's vote and his line. The ruler refuses; anybody else is against one time in
// (fame - 400) div 7 + 7, and always for when that die would have no faces.
int Vote(int speaker, const char* title) {
  const TGun& g = Gun[PlayerGun];
  if (speaker == g.Ruler) {
    const int k = rnd(3);
    Say(speaker, Fill(kRulerRefuses[k], title));
    return kVoteAgainst;
  }
  const int faces = (g.Fame - 400) / 7 + 7;
  bool against = false;
  if (faces >= 1) {
    const int die = rnd(faces);
    against = die == 1;
  }
  if (against) {
    const int k = rnd(3);
    Say(speaker, Fill(kAgainst[k], title));
    return kVoteAgainst;
  }
  const int k = rnd(5);
  const Line& line = k < 4 ? kFor[k] : g.Rank == RankKing ? kForKing : kForOthers;
  Say(speaker, Fill(line, title));
  return kVoteFor;
}

void OpenPlayerCouncil(const char* title) {
  RefreshAll(SketchOwnerChange);
  UWMsg(0, 0, FormatText(" 功臣による%s会議", title));
  Say(SyouKanryou, FormatText("%s。%s[%s]について皆様がお集まりです。", PlayerCallName.Str().c_str(), kNl, title));
  ShowEventImg(TileCouncil);
  PauseForPicture();

  UiMode = UiTitleVote;
  SetUserButtons(UserButtonsWindowsOnly);
  ClearChoicePanel(0);
  const std::vector<int> speakers = ChooseSpeakers();
  for (std::size_t slot = 0; slot < speakers.size() && slot < ChoiceCount; ++slot) {
    const int speaker = speakers[slot];
    const int vote = Vote(speaker, title);
    int merit = 2;
    AddSyouMerit(speaker, merit);
    OfferChoice(static_cast<int>(slot), vote, static_cast<std::int16_t>(speaker));
  }

  MainWindow()->pnlHaikei.Hide();
  DrawMdlCouncil(kCouncilRows);
  ShowChoicePanel(FormatText("%s就任の決議を%s選択して下さい。", title, kNl));
}

// A computer warlord takes the throne when the court is weak enough, a king's title at once.
bool TakeTitleAlone(int w, const char* title) {
  TGun& g = Gun[w];
  if (g.Rank == RankKing) {
    const int d = rnd(60);
    if (d + 20 - 12 * Beginner > Gun[GunKan].Fame) return false;
    g.Rank = RankAbdicating;
    GamePhase = PhaseZenjou;
    return true;
  }
  g.Rank = RankKing;
  UpdateGunRank(w);
  DrawUGaku(UGakuWarlord, ShownGun);
  Say(Gun[PlayerGun].Aide, FormatText("[%s]陣営の[%s]が%s就任を宣言しました。", g.Name.Str().c_str(),
                                      Syou[g.Ruler].Name.Str().c_str(), title));
  LowerAuthority();
  return true;
}

// The first slot that voted for, 0 when nobody did.
int FirstSupporter() {
  for (int k = 0; k < ChoiceCount; ++k) {
    if (SelValue[k] == kVoteFor) return SelSyou[k];
  }
  return 0;
}

void AscendThrone(int supporter) {
  TGun& g = Gun[PlayerGun];
  if (supporter > 0) {
    SayWithBreaks(supporter, "それでは、正当なる新王朝設立の為に、漢室に禅譲の手続きをとるよう、工作を開始いたしまする。%s");
    SayWithBreaks(g.Chancellor, "いよいよ、%sこれで終わりか....。");
    SayWithBreaks(g.Ruler, "うむ。%s夢のように長くもあり、短くもあった.....。");
  }
  g.Rank = RankAbdicating;
  GamePhase = PhaseZenjou;
}

void BecomeKing() {
  TGun& g = Gun[PlayerGun];
  ShowEventImg(TileCeremony);
  PauseForPicture();
  SayWithBreaks(g.Ruler, "ここに王位就任を宣言し、国を束ねることとする。%s");
  SayWithBreaks(SyouKanryou, "それでは、その旨を漢朝廷に奏上し、他国へも通達しておきます。%s");
  MainWindow()->pnlHaikei.Hide();
  Say(SyouTensi, FormatText("......。%sなに、[%s]が...%s王位に...。", kNl, Syou[g.Ruler].Name.Str().c_str(), kNl));
  SayWithBreaks(SyouTensi, "......。%s%sわかった。%s承認しよう。%s%s王の印綬を授けよ。");
  g.Rank = RankKing;
  UpdateGunRank(PlayerGun);
  LowerAuthority();
  DrawUGaku(UGakuMain, PlayerGun);
  DrawUGaku(UGakuWarlord, ShownGun);
}

// The speakers' loyalty follows their votes.
void RewardVotes() {
  for (int k = 0; k < ChoiceCount; ++k) {
    const int speaker = SelSyou[k];
    if (speaker <= 0) continue;
    int d = 1;
    if (SelValue[k] != kVoteFor) {
      const int more = rnd(2);
      d = -1 - more;
    }
    AddSyouLoyalty(speaker, d);
  }
}

}  // namespace

bool HoldTitleCouncil() {
  const int w = ActGun;
  if (w < GunFirst || w > GunActorLast) return false;
  const char* title = TitleDue(w);
  if (title == nullptr) return false;
  if (w == PlayerGun) {
    OpenPlayerCouncil(title);
    return true;
  }
  return TakeTitleAlone(w, title);
}

void ResolveTitleCouncil() {
  const int supporter = FirstSupporter();
  if (SelIdx < 0 || SelIdx >= ChoiceCount || SelValue[SelIdx] != kVoteFor) {
    if (supporter > 0) SayWithBreaks(supporter, "....我が君。%s君のお心が変わるまで、我らは諦めませんぞ。");
    return;
  }
  SayWithBreaks(Gun[PlayerGun].Aide, "よくぞ、ご決心下さりました。%s");
  if (Gun[PlayerGun].Rank == RankKing) {
    AscendThrone(supporter);
  } else {
    BecomeKing();
  }
  RewardVotes();
}
