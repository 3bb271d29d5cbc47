// The choice panel's resolutions while a game runs: the treasure gift, the policy council, the
// answer to a wandering army, the sortie troops and the title vote.
#include <string>

#include "battle/aftermath.h"
#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/name_tables.h"
#include "state/tables.h"
#include "turn/councils.h"
#include "turn/endings.h"
#include "turn/life_cycle.h"
#include "turn/titles.h"
#include "turn/treasures.h"
#include "turn/turns.h"
#include "ui/choice_panel.h"
#include "ui/command_panel.h"
#include "ui/draw_ugaku.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/ui_modes.h"

namespace {

constexpr std::int32_t DiplomacyFoodCost = 10000;

// The value and person of the chosen row.
std::int32_t ChosenValue() { return SelValue[SelIdx]; }
int ChosenSyou() { return SelSyou[SelIdx]; }

void Say(int speaker, std::string_view text) { Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, text); }
// The speaker addresses `other` by name.
void SayTo(int speaker, int other, std::string_view text) { Form2->SWMsg(SWMsgNamed, speaker, other, SWBtnOk, text); }

// One of two lines at even odds.
const char* EitherOf(const char* first, const char* second) {
  const int draw = rnd(2);
  return draw == 0 ? first : second;
}

// A row the opener did not offer carries no value: the player's action is called off.
bool CancelUnoffered() {
  if (IsChoiceOffered(SelIdx)) return false;
  HideChoicePanel();
  Form2->ShowCancel();
  return true;
}

// The chancellor's words once the council has chosen; diplomacy and palace building are charged to
// the proposer, who answers.
void AnnouncePolicy(int policy, int target, int proposer) {
  const TGun& g = Gun[PlayerGun];
  const int chancellor = g.Chancellor;
  const std::string name = PolicyName[policy].Str();
  if (policy == PolDiplomacy) {
    Say(chancellor, FormatText("これより基本政策を%s%s陣営への[%s]に定める。", "\r\n", Gun[target].Name.Str().c_str(),
                               name.c_str()));
    if (proposer == chancellor) {
      Say(chancellor, "わし自ら、交渉に赴こう。");
    } else {
      SayTo(chancellor, proposer, EitherOf("、頼むぞ。", "、頼んだぞ。"));
      const int draw = rnd(2);
      Say(proposer, draw == 0 ? std::string("はっ、必ずや同盟を結んで参ります。")
                              : FormatText("はい。%sお任せ下さい。", "\r\n"));
    }
    return;
  }
  Say(chancellor, FormatText("これより基本政策を%s[%s]に定める。", "\r\n", name.c_str()));
  if (policy != PolPalace) return;
  if (proposer == chancellor) {
    Say(chancellor, "わし自ら、宮殿の造営を行うぞ。");
  } else {
    SayTo(chancellor, proposer, EitherOf("、頼むぞ。", "、任せたぞ。"));
    const int draw = rnd(2);
    Say(proposer, draw == 0 ? std::string("はっ、殿の繁栄を後世に伝えるような、大宮殿を造営いたします。")
                            : FormatText("お任せ下さい。%s群臣一同が驚くような、大宮殿を造営いたします。", "\r\n"));
  }
}

void SetAppointCaptions() {
  TForm1& form = *MainWindow();
  form.sbnU1.SetCaption("先鋒任命");
  form.sbnU2.SetCaption("参軍任命");
  form.sbnUOk.SetCaption("出陣");
}

}  // namespace

void ResolveGift() {
  if (CancelUnoffered()) return;
  HideChoicePanel();
  BestowTreasure();
  FinishPlayerAction(0);
}

void ResolvePolicyCouncil() {
  if (CancelUnoffered()) return;
  const std::int32_t v = ChosenValue();
  const int s = ChosenSyou();
  TGun& g = Gun[PlayerGun];
  const int policy = v / 100;
  g.Policy = static_cast<std::uint8_t>(policy);
  HideChoicePanel();
  UWMsg(0, 0, FormatText(" %s政策に決議しました。", PolicyName[policy].Str().c_str()));
  int merit = 5;
  AddSyouMerit(s, merit);
  if (policy == PolDiplomacy) {
    const int target = v % 100;
    g.Treaty = static_cast<std::int16_t>(-(s * 100 + target));  // envoy s with warlord target, pending
    AnnouncePolicy(policy, target, s);
    if (g.Rank >= RankRebel) {  // a wandering army carries no provisions for the embassy
      int food = -DiplomacyFoodCost;
      AddFood(0, PlayerGun, food);
    }
  } else {
    AnnouncePolicy(policy, 0, s);
    if (policy == PolPalace) g.PalaceSyou = static_cast<std::int16_t>(s);
  }
  DrawUGaku(UGakuMain, PlayerGun);
  PromptPlayerAction();
}

void ResolveWanderCouncil() {
  if (CancelUnoffered()) return;
  const std::int32_t v = ChosenValue();
  ActCount = static_cast<std::int8_t>(ActCount + 3);
  HideChoicePanel();
  UWMsg(0, 0, FormatText(" %s対応に決議しました。", ResponseName[v / 100].Str().c_str()));
  ExecWanderResponse();
  const int w = v % 100;
  if (w >= GunFirst && w <= GunActorLast && (CheckGunDestroyed(w) || CheckChancellor(w))) return;  // the flow went on there
  // The council's rows are spent; the hunter may have been the player's chancellor, who is
  // replaced before the prompt.
  SelValue.Fill(0);
  FinishPlayerAction(2);
}

void ResolveTroopAmount() {
  // A row not offered counts as the list's own 中止.
  const std::int32_t v = IsChoiceOffered(SelIdx) ? ChosenValue() : -1;
  const bool attacking = ActGun == PlayerGun;
  const int aide = Gun[PlayerGun].Aide;
  HideChoicePanel();
  if (v < 0) {
    if (attacking) {
      UWMsg(0, 0, " 中止しました。");
      PromptPlayerAction();
    } else {
      UWMsg(0, 0, " 選択をやり直します。");
      DecideDefence();
    }
    return;
  }
  if (v == 0) {
    UWMsg(0, 0, " 兵力が無くては出兵できません。");
    if (attacking) {
      Say(aide, "恐れながら、\r\n出陣できる兵と兵糧が無くては、出兵を行えません。");
      PromptPlayerAction();
    } else {
      Say(aide, "残念です。\r\n出陣できる兵と兵糧が無く、退却しました。");
      BtlState.Scene = BtlDefRetreated;  // the battle never started: the outcome is set here
      ResolveTosiFall(FallDefRetreated);
      EndBtl();
    }
    return;
  }
  BtlSide[0].SideTroops = v;
  BtlSide[0].SideFood = v;
  UiMode = UiAppoint;
  UWMsg(0, 0, FormatText(" 兵力[%d]で出兵します。%s出陣する将を先鋒と参軍に任命してください。", v, "\r\n"));
  SetAppointCaptions();
  SetUserButtons(111);
  Busy = 0;
}

void ResolveTitleVote() {
  if (CancelUnoffered()) return;
  const std::int32_t v = ChosenValue();
  HideChoicePanel();
  UWMsg(0, 0, v == 1 ? " 就任に決議しました。" : " 就任を拒否しました。");
  ResolveTitleCouncil();
  PromptPlayerAction();
}
