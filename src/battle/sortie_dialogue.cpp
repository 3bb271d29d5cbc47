// The player's sortie: the advisor's route warning, the troop amounts on the choice panel and the
// appointment of the vanguard and the staff officer.
#include <string>

#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "battle/forecast.h"
#include "battle/sortie_lines.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/evaluation.h"
#include "turn/selection.h"
#include "ui/choice_panel.h"
#include "ui/command_panel.h"
#include "ui/draw_names.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/ui_modes.h"

namespace {

constexpr int SortieHelpContext = 1810;
constexpr int CancelChoice = 7;

// The warning for the route of the player's campaign, with its code; AdviceNone when it needs none.
struct TRouteAdvice {
  std::int8_t code = AdviceNone;
  std::string text;
};

TRouteAdvice AdviceFor(int kind) {
  switch (kind) {
    case RouteLongMarch: {
      const int pick = rnd(3);
      return {AdviceLongMarch, WithLineBreaks(RemoteMarchAdvice[pick])};
    }
    case RoutePlankRoadHard:
      return {AdvicePlankRoad, WithLineBreaks(PlankRoadAdvice)};
    case RouteYangtze: {
      if (Tosi[BtlState.TgtTosi].Owner == GunOverTheRiver) {
        return {AdviceYangtzeOverTheRiver, FormatText(SouthernRiverAdvice, Gun[GunOverTheRiver].Name.Str().c_str(), kNl)};
      }
      const int pick = rnd(3);
      return {AdviceYangtze, WithLineBreaks(RiverCrossingAdvice[pick])};
    }
    default:
      return {};
  }
}

// The defending player sees who attacks, where and with how many, in a framed box beside the amounts.
void DrawAttackerBox(platform::Canvas& canvas) {
  canvas.pen.color = platform::clGray;
  canvas.brush.color = platform::clSilver;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.Rectangle(89, 10, 205, 56);
  canvas.pen.color = platform::clWhite;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Rectangle(90, 11, 204, 55);
  const TBtlSide& atk = BtlSide[BtlState.AtkSide];
  canvas.TextOut(93, 14, "戦場  ：");
  DrawTosiName(canvas, 141, BtlState.TgtTosi, 14);
  canvas.TextOut(93, 27, "敵大将：");
  DrawSyouName(canvas, 141, GetBtlLeader(BtlState.AtkSide), 27);
  canvas.TextOut(93, 40, FormatText("敵兵力：%-6d", atk.SideTroops));
}

// Who may take a post: a person of the player's in play, from the field army's headquarters (or,
// in defence, an officer of the attacked city).
bool MayJoinBattle(const TSyou& s) {
  if (s.Status < 0) return false;
  if (s.Place == PlaceHQ) return true;
  return ActGun != PlayerGun && s.Place == static_cast<int>(BtlState.TgtTosi);
}

}  // namespace

void AdviseBtlRoute() {
  const int advisor = SyouErabi(ErabiHqStrategist, PlayerGun, 3);
  if (advisor <= 0) return;
  const TRouteAdvice advice = AdviceFor(BtlState.RouteKind);
  if (advice.code == AdviceNone || advice.code == LastRouteAdvice) return;
  LastRouteAdvice = advice.code;
  Form2->SWMsg(SWMsgPlain, advisor, 0, SWBtnOk, advice.text);
}

void SelectSortieTroops() {
  TForm1& form = *MainWindow();
  form.HelpContext = SortieHelpContext;
  ClearChoicePanel(0);
  platform::Canvas& canvas = form.imgMdl.PictureCanvas();
  canvas.brush.style = platform::BrushStyle::Clear;
  const std::int32_t x = GetUsableTroops(PlayerGun, 0);
  for (int i = 0; i < 4; ++i) {
    const std::int32_t amount = x - i * (x / 4);
    canvas.TextOut(2, 18 * i + 6, FormatText("%6d", amount));
    OfferChoice(i, amount, 0);
  }
  const bool attacking = ActGun == PlayerGun;
  // A player whose army camps in the attacked city must fight: he has no 中止.
  if (attacking || BtlState.DefenceType != DefCampArmy) {
    canvas.TextOut(116, 60, "中止");
    OfferCancelChoice(CancelChoice, -1, 0);
  }
  if (!attacking && BtlState.AtkSide == 1) DrawAttackerBox(canvas);
  form.imgMdl.Invalidate();
  UiMode = UiTroopAmount;
  UWMsg(0, 0, FormatText(" 出兵させる兵数を選んでください。%s", kNl));
  ShowChoicePanel(" 出兵させる兵数を選んで\r\nください。");
  SetUserButtons(1000);
}

void AppointSortieCommander(int p) {
  int post;
  if (UiMode == UiPickVanguard) {
    post = 0;
    MsgText = "先鋒";
  } else if (UiMode == UiPickStaff) {
    post = 1;
    MsgText = "参軍";
  } else {
    return;
  }
  if (!Syou.Contains(p) || Syou[p].SyouGun != PlayerGun) return;
  if (!MayJoinBattle(Syou[p])) {
    UWMsg(0, 0, FormatText(" その人物は、この戦闘には参戦できません。%sどの将を%sに任命しますか?", kNl, MsgText.c_str()));
    return;
  }
  TBtlSide& side = BtlSide[0];
  std::uint8_t& holder = post == 0 ? side.Vanguard : side.Staff;
  std::uint8_t& other = post == 0 ? side.Staff : side.Vanguard;
  if (holder != 0) DrawSyouUnit(holder, -1);
  holder = static_cast<std::uint8_t>(p);
  UWMsg(0, 0, FormatText(" [%s]を%sに任命します。%s出陣する将を任命してください。", Syou[p].Name.Str().c_str(),
                         MsgText.c_str(), kNl));
  if (other == p) other = 0;  // one person never holds both posts
  platform::App().SetScreenCursor(platform::crDefault);
  DrawSyouActMark(post, p);
  UiMode = UiAppoint;
  SetUserButtons(111);
}
