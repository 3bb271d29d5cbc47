// The policy council: every seated minister proposes a basic policy he finds feasible, speaks for
// it, and the player chooses among the proposals on the choice panel.
#include <algorithm>
#include <string>

#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/councils.h"
#include "turn/evaluation.h"
#include "turn/treaty.h"
#include "turn/policies.h"
#include "ui/battle_display.h"
#include "ui/choice_panel.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"

namespace {

constexpr int kCouncilHelp = 1410;
constexpr int kRedrawCap = 100;  // draws of a proposal before the minister settles for 待機

constexpr const char* kProposals[] = {
    "",
    "体力を温存し、鋭気を養い、有事に備えましょう。",
    "精兵を募集し、中央軍の兵力を増強しましょう。",
    "為政者の権利です。\r\n民から臨時徴収し、兵糧を増やしましょう。",
    "弱者へ施し、盗賊を懲らしめ、悪徳官吏を排除し、政道を正しましょう。",
    "",  // diplomacy names its partner
    "人は国の礎。\r\n人材を発掘し登用しましょう。",
    "農は国の基本。\r\n兵の維持を容易にする為、屯田政策を進めましょう。",
    "大宮殿を造営して、\r\n我らが威勢を天下に示しましょう。",
};

// The policy a minister of type `type` leans to, or `l` for a type without one.
int PolicyOfType(int type, int l) {
  if (type >= 4 && type <= 7) return PolLevy;
  switch (type) {
    case 8: return PolCollect;
    case 9: return PolTalent;
    case 10: return PolBenevolence;
    case 11: case 12: case 13: case 14: {
      constexpr int kStrategists[] = {PolTalent, PolBenevolence, PolDiplomacy};
      return kStrategists[rnd(3)];
    }
    case 15: case 16: case 17: {
      constexpr int kStatesmen[] = {PolTalent, PolBenevolence, PolFarming, PolDiplomacy};
      return kStatesmen[rnd(4)];
    }
    case 18: {
      if (Gun[PlayerGun].Food > 899999 && rnd(3) == 1) return PolPalace;
      return PolFarming;
    }
    case 19: return PolDiplomacy;
    default: return l;
  }
}

// Whether the player's warlord can follow policy l proposed by s; a diplomacy's partner goes to v.
bool Feasible(int l, int s, int& v) {
  const TGun& g = Gun[PlayerGun];
  switch (l) {
    case PolRest:
    case PolTalent: return true;
    case PolLevy: return g.Troops < 999999;
    case PolCollect: return g.Food < 999999;
    case PolBenevolence: return g.Food >= 2000;
    case PolDiplomacy:
      v = ChooseDiplomacyTarget();
      return v >= GunFirst && v <= GunActorLast && Syou[s].Health >= 28;
    case PolFarming: {
      const int bar = rnd(15) + 85;
      return bar > g.FarmRate && g.Rank != RankWandering;
    }
    case PolPalace: return g.Food > 699999 && g.PalaceLevel < 3 && g.Rank != RankWandering;
    default: return false;
  }
}

// The proposal of minister s: policy x 100 + the partner of a diplomacy.
int Propose(int s) {
  const TSyou& p = Syou[s];
  const int spread = rnd(17);
  const int m = std::min((spread + p.Naisei + TurnLuck) / 7 + 1, 8);
  for (int tries = 0; tries < kRedrawCap; ++tries) {
    int l = rnd(m) + 1;
    const int t = rnd(5);
    if (t <= 1) {
      if (p.FavPolicy != 0) l = p.FavPolicy;
    } else if (t <= 3) {
      l = PolicyOfType(p.SyouType, l);
    }
    int v = 0;
    if (Feasible(l, s, v)) return l * 100 + v;
    if (rnd(4) == 1) return (rnd(3) == 0 ? PolRest : PolTalent) * 100;
  }
  return PolRest * 100;
}

std::string ProposalText(int value) {
  const int l = value / 100;
  if (l != PolDiplomacy) return kProposals[l];
  const std::string partner = Gun[value % 100].Name.Str();
  const char* format = Gun[PlayerGun].Rank != RankWandering ? "敵を減らすため、%s%s陣営と不戦同盟を結びましょう。"
                                                             : "我らの窮状を訴え、%s%s陣営に援助を求めましょう。";
  return FormatText(format, kNl, partner.c_str());
}

}  // namespace

void HoldPolicyCouncil() {
  TForm1& form = *MainWindow();
  form.HelpContext = kCouncilHelp;
  UWMsg(0, 0, " 全中央閣僚による政策会議");
  ShowEventImg(TileCouncil);
  ClearChoicePanel(0);
  int j = 0;
  const TGun& g = Gun[PlayerGun];
  for (int k = SeatCount - 1; k >= 0; --k) {
    const int s = g.Seat[k];
    if (s < SyouFirst || s > SyouRegularLast) continue;
    int merit = 2;
    AddSyouMerit(s, merit);
    const int value = Propose(s);
    Form2->SWMsg(SWMsgPlain, s, 0, SWBtnOk, ProposalText(value));
    SelSyou[j] = static_cast<std::int16_t>(s);
    SelValue[j] = value;
    RevealSyouSkill(s);
    ++j;
  }
  form.pnlHaikei.Hide();
  DrawMdlCouncil(1);
  ShowChoicePanel(" 政策を選択して下さい。");
  if (form.MdlSelBtn[1] != nullptr) form.MdlSelBtn[1]->SetFocus();
}
