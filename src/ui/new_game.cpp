#include "ui/new_game.h"

#include "platform/application.h"
#include "platform/rnd.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/camp.h"
#include "turn/clock.h"
#include "turn/history_map.h"
#include "turn/phases.h"
#include "turn/rank.h"
#include "turn/titles.h"
#include "ui/draw_mmap.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/main_caption.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/other_windows.h"
#include "ui/person_window.h"
#include "ui/refresh.h"

namespace {

constexpr int BeginnerNaiseiBonus = 10;
constexpr int BeginnerTreasures = 2;
constexpr int HelpContextGame = 1100;

void SayByAide(int buttons, std::string_view text) {
  Form2->SWMsg(SWMsgPlain, Gun[PlayerGun].Aide, 0, buttons, text);
}

// The beginner settings: twice the field army's food, a better chancellor at government.
void ApplyBeginnerSettings() {
  TGun& g = Gun[PlayerGun];
  g.Food *= 2;
  Syou[g.Chancellor].Naisei = static_cast<std::int8_t>(Syou[g.Chancellor].Naisei + BeginnerNaiseiBonus);
  CalcGunAdmin(PlayerGun);
  LimitGunSeats(PlayerGun);
}

// The game screen's layout: the map and the user panel up, the choice panel back at its normal
// bounds with its picture and the first button of each column ready for the next opener.
void ShowGameScreen() {
  TForm1& form = *MainWindow();
  form.ShowMainScreen();
  form.pnlMdlPnl.SetBounds(88, 136, 257, 145);
  form.lblMdlMsg.SetTop(104);
  form.imgMdl.Show();
  form.MdlSelBtn[1]->Show();
  form.MdlSelBtn[5]->Show();
  form.bbnMdlOk.SetBounds(202, 115, form.bbnMdlOk.Width(), form.bbnMdlOk.Height());
  const platform::Control& map = form.slbMMap;
  form.imgHaikei.SetBounds(8, 8, map.Width() - 16, map.Height() - 16);
  form.pnlHaikei.SetBounds(0, 0, map.Width(), map.Height());
  const int screen_width = platform::App().GetBackend().ScreenSize().x;
  form.SetBounds((screen_width - 640) / 2, 0, TForm1::kGameWidth, TForm1::kGameHeight);
  SetMainCaption(FormatText("%s %s    西暦%d年 (第%d期)", "『Vantrel』", "  Ver2.2", Year + YearBase,
                             YearTick / TicksPerSeason + 1));
  form.HelpContext = HelpContextGame;
}

}  // namespace

void ApplyGameOptions() {
  Form3->cbbOpSpeedChange();
  Form4->FRate = static_cast<std::int8_t>(Form3->SketchRateOption());
  Form4->FRedraw = static_cast<std::int8_t>(Form3->SketchRedrawOption());
}

void BuildInfoLists() {
  Form3->FillSyouList(Form3->CollectSyouList());
  Form3->CollectGunList();
  Form3->FillGunList();
}

void AskBeginnerSetup() {
  GamePhase = PhaseSettings;
  SayByAide(SWBtnYesNo, FormatText("ｹﾞｰﾑの設定を、%s初級設定にしますか?%s", "\r\n", "\r\n"));
  Beginner = Form2->ModalResult() == SWAnswerYes ? 1 : 0;  // closing the window counts as No
  if (Beginner == 1) ApplyBeginnerSettings();
  InitTreasureStore();
  SetPlayerCallName();
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    SetGunCamp(w, Gun[w].CampTosi);
    UpdateGunRank(w);
    ChooseGunCamp(w);
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    HarvestTosi(c);
    DrawMMapTosi(MMapBatch, c);
  }
  DrawUGakuSeats(UGakuMain, PlayerGun);
  DrawUGaku(UGakuMain, PlayerGun);
  GamePhase = PhaseGame;
  StartGame(StartNew);
}

void InitTreasureStore() {
  TreasureStore.Fill(TreasureSlotEmpty);
  if (Beginner != 1) {
    TreasureCount = 0;
    return;
  }
  TreasureCount = BeginnerTreasures;
  TreasureStore[1] = static_cast<std::uint8_t>(rnd(TreasureKindCount));
  TreasureStore[2] = static_cast<std::uint8_t>(rnd(TreasureKindCount));
}

void StartGame(int mode) {
  ShowGameScreen();
  ShownGun = PlayerGun;
  // A player without a camp (a loaded game can have none) gets record 0's spot, the map's top-left
  // corner.
  const TTosi& camp = Tosi[Gun[PlayerGun].CampTosi];
  ScrollMMapTo(camp.MapX + 48, camp.MapY + 48, 100);
  if (mode == StartLoaded) {
    UWMsg(0, 0, " ﾛｰﾄﾞしました。\r\n ｹﾞｰﾑ再開です。");
    SayByAide(SWBtnOk, " それではセーブしていた所から、\r\n再開いたします。");
  } else {
    UWMsg(0, 0, " ｹﾞｰﾑｽﾀｰﾄです。\r\n");
    SayByAide(SWBtnOk, " それでは開始いたします。\r\n");
    RecordRekiZu(Year);
  }
  ProceedTime();
}
