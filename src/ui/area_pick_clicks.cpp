// The city areas picked on the main map by the military commands: rallying the field army, the
// target of a campaign or of a wandering army's rising, and the move of a wandering army. A refused
// pick explains itself on the message line and leaves the mode as it was, unless the aide sends the
// player back to the prompt.
#include <string>

#include "battle/battle_state.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/routes.h"
#include "ui/flood_star.h"
#include "ui/map_clicks.h"
#include "ui/message_box.h"
#include "ui/person_window.h"

namespace {

// Message-box kind of a line about city c: this base plus c.
constexpr int UWMsgCityKind = 1000;

int Aide() { return Gun[PlayerGun].Aide; }
int Chancellor() { return Gun[PlayerGun].Chancellor; }

// The aide's word alone, with the OK button.
void AideSays(const std::string& text) { Form2->SWMsg(SWMsgPlain, Aide(), 0, SWBtnOk, text); }

// The chancellor's question about city c; true for Yes.
bool ChancellorAgrees(int c, const char* text) {
  Form2->SWMsg(SWMsgCity + c, Chancellor(), 0, SWBtnYesNo, text);
  return Form2->ModalResult() == SWAnswerYes;
}

bool IsNeighbour(int from, int c) { return GetRouteKind(0, from, c) > 0; }

}  // namespace

void PickRallyTosi(int c) {
  if (Tosi[c].Owner != PlayerGun) {
    UWMsg(0, 0, " そこは支配下のエリアではありません。\r\n集結を行う支配エリアを選んでください。");
    return;
  }
  if (HoldsShownFloodStar(c)) {
    UWMsg(0, 0, " その城エリアには、破水星が存在しているので集結できません。\r\n");
    AideSays(" ここは大雨と洪水に閉じ込められております。\r\n残念ながら、今はこの地で集結できません。");
    TheClickCalls.PromptPlayerAction();
    return;
  }
  UWMsg(0, 0, "集結を行う支配エリアを選んでください。");
  if (!ChancellorAgrees(c, "に集結しますか?")) return;
  Busy = 1;
  // A refused rally costs no action and reports nothing done.
  if (TheClickCalls.SetGunCamp(PlayerGun, c)) {
    UWMsg(UWMsgCityKind + c, 0, "に集結しました。");
    ActCount += 10;
  }
  TheClickCalls.PromptPlayerAction();
}

void PickTargetTosi(int c) {
  const int owner = Tosi[c].Owner;
  if (owner == PlayerGun) return;
  const int source = BtlState.SrcTosi;
  if (!IsNeighbour(source, c) && c != source) return;
  const int seasons = TheClickCalls.GetTreatySeasons(PlayerGun, owner);
  if (seasons > 0) {
    const std::string name = Gun[owner].Name.Str();
    UWMsg(0, 0, FormatText(" [%s]陣営とは不戦同盟締結中です。(残り[%d]ﾀｰﾝ)", name.c_str(), seasons));
    AideSays(FormatText(" [%s]陣営とは、%s不戦同盟を結んでおります。", name.c_str(), "\r\n"));
    return;
  }
  if (HoldsShownFloodStar(c)) {
    UWMsg(0, 0, " その城エリアには、破水星が存在しております。戦争は不可能です。\r\n");
    AideSays(" そこは驚異的な大雨に閉じ込められております。\r\n残念ながら、兵を進める事もままなりません。");
    TheClickCalls.PromptPlayerAction();
    return;
  }
  const bool landed = Gun[PlayerGun].Rank != RankWandering;
  if (!ChancellorAgrees(c, landed ? "に出兵しますか?" : "で挙兵しますか?")) return;
  Busy = 1;
  TheClickCalls.InitBtl(0, PlayerGun, c);
  TheClickCalls.AdviseBtlRoute();
  TheClickCalls.SelectSortieTroops();
}

void PickMoveTosi(int c) {
  if (!IsNeighbour(Gun[PlayerGun].CampTosi, c)) {
    UWMsg(0, 0, " そこは隣接する城エリアではありません。\r\n移動先城エリアを選んでください。");
    return;
  }
  if (Tosi[c].CampGun != 0) {
    UWMsg(0, 0, " 他の群雄が存在しない城エリアを選んで下さい。");
    AideSays(" その城エリアには、他の群雄が集結しているので、移動できません。");
    return;
  }
  UWMsg(0, 0, " 移動先城エリアを選んでください。");
  if (!ChancellorAgrees(c, "に移動しますか?")) return;
  Busy = 1;
  // A refused move costs no action and reports nothing done.
  if (TheClickCalls.MoveGunCamp(PlayerGun, c)) {
    UWMsg(UWMsgCityKind + c, 0, "に移動しました。");
    ActCount += 30;
  }
  TheClickCalls.PromptPlayerAction();
}
