// How the player's vassals come upon hidden talents: the aide's reading of the stars, the search
// of a city, and the recommendation of an acquaintance.
#include "platform/rnd.h"
#include "platform/system.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/random_city.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "turn/syou_health.h"
#include "turn/talent_stars.h"
#include "ui/battle_display.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"
#include "ui/options.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"

namespace {

// Counts only in the headquarters test of FindSyouStar: with it, a Heihou of 20 reaches the 30
// needed there.
constexpr int kTalentPolicyBonus = 10;

// RecommendSyouStar picks a line with rnd(3), so the die must change with the number of entries.
constexpr const char* kRecommendations[] = {
    "%sお召し抱えなされまぜ。",
    "%s有為な人材として推薦いたします。",
    "%sここに紹介いたします。",
};

void HidePicture() {
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
}

// A vassal who is out of play, or at half his health or below, searches nothing.
bool FitToSearch(int p) { return Syou[p].Status >= 0 && HealthPercent(p) > 50; }

// What finding or recommending a talent costs the vassal, and what it earns him.
void PayForSearch(int p, int health) {
  AddSyouHealth(p, health);
  int merit = 6;
  AddSyouMerit(p, merit);
  DrawSyouUnit(p, -1);
}

}  // namespace

void ReportSyouStars() {
  const int a = Gun[PlayerGun].Aide;
  const int h = Syou[a].Heihou;
  // Integer division makes skill count in steps of 20: Heihou 30 adds 1 and needs a roll of 5 or
  // 6, Heihou 100 adds 5 and fails only on 0.
  if (h >= 30 && rnd(7) + h / 20 >= 6) {
    std::string text;
    if (SyouStarCount <= 0) {
      text = FormatText("将星の運行から推察致しまするに、今は在野に人材がいないようです。%s政策会議を開いて基本政策を変更されましては?",
                        kNl);
    } else if (rnd(6) > 2) {
      // Told on a roll of 3 to 5; otherwise the text stays empty and no picture or message
      // follows.
      text = FormatText("将星の運行から推察致しまするに、%s地上に[%d]人ほど人材が埋もれているようです。", kNl,
                        static_cast<int>(SyouStarCount));
    }
    if (!text.empty()) {
      ShowEventImg(TileNightSky);
      platform::Pause(OpSpeed * 100 + 700);
      Form2->SWMsg(SWMsgPlain, a, 0, SWBtnOk, text);
      HidePicture();
    }
  }
  // The vassals search whether or not the aide had anything to say.
  if (SyouStarCount <= 0) return;
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    if (Syou[p].SyouGun == PlayerGun) FindSyouStar(p);
  }
}

void FindSyouStar(int p) {
  if (p < SyouFirst || p > SyouLast || SyouStarCount <= 0 || !FitToSearch(p)) return;
  const TSyou& s = Syou[p];
  const int bonus = s.FavPolicy == PolTalent ? kTalentPolicyBonus : 0;
  int c = 0;
  if (s.Place >= TosiFirst && s.Place <= TosiLast) {
    c = s.Place;
  } else if (s.Place == PlaceHQ) {
    c = RandomCity();
    // The random city is drawn even when the camp replaces it, so the number of dice used does not
    // depend on his skill.
    if (s.Heihou + bonus < 30) c = Gun[PlayerGun].CampTosi;
  } else {
    return;
  }
  // True only for a talent whose star was not yet showing, so each star is reported once and
  // StarSyou is a valid person below.
  if (!ShowSyouStar(c)) return;
  const int talent = Tosi[c].StarSyou;
  // Heihou alone decides here, without the policy bonus.
  if (s.Heihou < 30) {
    Form2->SWMsg(SWMsgCityPerson + c, p, talent, SWBtnOk,
                 WithLineBreaks("と申す人材を見つけました。%s登用されては如何でしょうか。"));
  } else {
    ShowEventImg(TileNightSky);
    platform::Pause(OpSpeed * 80 + 600);
    Form2->SWMsg(SWMsgStarWatch + c, p, talent, SWBtnOk, "に将星の輝きを見つけました。さっそく登用に向かいましょう。");
    HidePicture();
  }
  PayForSearch(p, -5);
}

// Unlike FindSyouStar, his whereabouts and skill do not matter: one random city is tried.
void RecommendSyouStar(int p) {
  if (p < SyouFirst || p > SyouLast || SyouStarCount <= 0 || !FitToSearch(p)) return;
  const int c = RandomCity();
  if (!ShowSyouStar(c)) return;
  const int r = rnd(3);
  Form2->SWMsg(SWMsgAcquaintance + c, p, Tosi[c].StarSyou, SWBtnOk, WithLineBreaks(kRecommendations[r]));
  PayForSearch(p, -4);
}
