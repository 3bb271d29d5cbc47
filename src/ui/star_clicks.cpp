#include "ui/star_clicks.h"

#include <string>

#include "events/event_stars.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/rnd.h"
#include "platform/system.h"
#include "state/format_text.h"
#include "state/name_tables.h"
#include "state/tables.h"
#include "state/treasure_store.h"
#include "turn/talent_stars.h"
#include "turn/treasures.h"
#include "turn/turns.h"
#include "ui/battle_display.h"
#include "ui/choice_panel.h"
#include "ui/command_panel.h"
#include "ui/command_speech.h"
#include "ui/draw_mmap.h"
#include "ui/event_star_images.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/picture_tiles.h"
#include "ui/recruit_forecast.h"
#include "ui/refresh.h"
#include "ui/ui_modes.h"

namespace {

constexpr int kRecruitInLand = 111;   // invitation, visit, cancel
constexpr int kRecruitAbroad = 101;   // invitation and cancel: a visit only inside the own land
constexpr int kTreasureHorse = 12;

bool IsOwnLand(int c) { return Tosi[c].Owner == PlayerGun || Gun[PlayerGun].CampTosi == c; }

// The modes in which the player's own turn waits on him at a command: the prompt, a person move
// waiting for its second click, and the menus and picks that 中止 takes back to the prompt. A relief
// or a dig returns from any of them to the prompt. Elsewhere (a council, a campaign or a battle
// under way, a successor or a vote awaited, the replay, the end) the prompt would cut that short.
bool IsPlayerCommandMode(int mode) {
  switch (mode) {
    case UiIdle:
    case UiMoveWait:
    case UiTalkMenu:
    case UiPickInterviewee:
    case UiInterview:
    case UiGift:
    case UiMilitaryMenu:
    case UiPickRally:
    case UiPickTarget:
    case UiPickMove: return true;
    default: return false;
  }
}

// The aide's reading of the talent's chances.
void ForecastRecruit() {
  const int aide = Gun[PlayerGun].Aide;
  const int h = Syou[aide].Heihou;
  bool forecast = aide != SyouKanryou;
  if (forecast) {
    const int glance = rnd(20);
    forecast = glance < h;
  }
  if (!forecast) {
    AideSays(" では早速、\r\n人材登用の準備を整えます。");
    return;
  }
  int s = CalcRecruitScore(1, PlayerGun);
  const int f = rnd(70 - h);
  const int g = rnd(70 - h);
  s += 3 * (f - g);
  const int m = rnd(6) + 30;
  const bool blame_luck = m <= h && s < 0 && TurnLuck <= 3;
  const char* text = RecruitForecastText(s, blame_luck);
  AideSays(FormatText(text, PlayerCallName.Str().c_str()));
}

// A relief or a dig locks input until it is back at the prompt, and ends the menu it was clicked
// from: the choice panel of a gift goes with it.
void BeginStarAction() {
  Busy = 1;
  HideChoicePanel();
}

void ExplainFamine(int c) {
  if (!IsOwnLand(c)) {
    AideSays(" 飢饉星です。\r\nこの地域は飢饉に襲われています。");
    return;
  }
  AideSays(" この地域は飢饉で、悲惨な状況です。");
  if (!StarClickMayAct()) return;
  BeginStarAction();
  RelieveFamine(c, PlayerGun);
  PromptPlayerAction();
}

void DigTreasure(int c) {
  BeginStarAction();
  AideSays(WithLineBreaks(" 宝の地図に%s記載された場所を%s探索いたします。"));
  ShowEventImg(TileTreasures);
  platform::Pause(OpSpeed * 80 + 600);
  const int e = PickTreasureKind();
  const std::string name_text = TreasureName[e].Str();
  const char* name = name_text.c_str();
  UWMsg(0, 0, FormatText(" [%s]を手に入れました。宝物庫に保管しておきます。", name));
  if (e == kTreasureHorse) {
    AideSays(FormatText(" 盗賊の隠れ家から、%s[%s]を発見いたしました。", kNl, name));
  } else {
    AideSays(FormatText(" 埋蔵場所を掘り返し、[%s]を発見いたしました。", name));
  }
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
  HideEventStarImg(StarTreasure);
  Tosi[c].EventState = EvDormant;
  Tosi[c].EventStar = StarNone;
  StoreTreasure(e);
  DrawMMapTosi(MMapSingle, c);
  RefreshSketch(2);
  PromptPlayerAction();
}

void ExplainTreasure(int c) {
  if (!IsOwnLand(c)) {
    AideSays(WithLineBreaks(
        " 宝星です。%sこの下には秘宝が眠っていると思われます。%s我が領内ならばすぐにでも探索し、発掘できるのですが...。"));
  } else if (FirstFreeTreasureSlot() == 0) {
    AideSays(WithLineBreaks(
        " 宝星です。%s只今、宝物庫が満杯になっております。%sまず、%s｢宝物下賜｣を行って宝物庫に空きをお作り下さい。"));
  } else if (StarClickMayAct()) {
    DigTreasure(c);
  } else {
    AideSays(WithLineBreaks(" 宝星です。%sこの下には秘宝が眠っていると思われます。"));
  }
}

const char* ExplanationOf(int k) {
  switch (k) {
    case StarLuck: return " 幸運星です。\r\n人々に良い運気をもたらしてくれます。";
    case StarMisfortune: return " 不幸星です。\r\n人々に不幸をもたらします。";
    case StarPlague: return " 疫病星です。\r\nこの地は疫病の被害にあっています。";
    case StarFlood: return " 破水星です。\r\nここは戦争が困難なほど、大雨と洪水の被害を受けています。";
    default: return " ？星。ありえない。";
  }
}

}  // namespace

bool StarClickMayAct() {
  return Busy == 0 && ActGun == PlayerGun && IsPlayerCommandMode(UiMode);
}

void imgSyouStarMouseDown(int k) {
  if (Busy != 0 && UiMode != UiRecruit) return;
  if (UiMode != UiIdle && UiMode != UiRecruit) return;
  if (UiMode == UiIdle && !StarClickMayAct()) return;
  UiMode = UiRecruit;
  int c = 0;
  for (int t = TosiLast; t >= TosiFirst; --t) {
    if (Tosi[t].StarImg == k) c = t;
  }
  if (FindFreeSeat(c, PlayerGun) != 0) {
    UWMsg(0, 0, " 中央軍に空席がありません。");
    AideSays(" 中央軍に空席がありません。空けてから登用を行って下さい。");
    PromptPlayerAction();
    return;
  }
  Busy = 1;
  SetCommandCaptions("招聘する", "自ら訪問", "中止");
  SetUserButtons(Tosi[c].Owner == PlayerGun ? kRecruitInLand : kRecruitAbroad);
  UWMsg(0, 0, " 登用を行いますか?");
  ForecastRecruit();
}

void imgEventStarMouseDown(int k) {
  if (Busy != 0) return;
  int c = 0;
  for (int t = TosiFirst; t <= TosiLast; ++t) {
    if (Tosi[t].EventStar == k) c = t;
  }
  if (c == 0) {  // an image left over from a star that is gone
    HideEventStarImg(k);
    return;
  }
  switch (k) {
    case StarFamine: ExplainFamine(c); break;
    case StarTreasure: ExplainTreasure(c); break;
    default: AideSays(ExplanationOf(k)); break;
  }
}

void AttachStarClicks(TForm1& form) {
  for (int k = 1; k <= 6; ++k) {
    if (platform::Image* star = form.SyouStarImg[k]) {
      star->OnMouseDown = [](platform::Control& image, platform::MouseButton, platform::ShiftState, int, int) {
        imgSyouStarMouseDown(image.Tag);
      };
    }
    if (platform::Image* star = form.EventStarImg[k]) {
      star->OnMouseDown = [](platform::Control& image, platform::MouseButton, platform::ShiftState, int, int) {
        imgEventStarMouseDown(image.Tag);
      };
    }
  }
}
