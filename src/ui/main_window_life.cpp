#include "ui/main_window_life.h"

#include <string>

#include "battle/campaign.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "resources/resources.h"
#include "state/tables.h"
#include "ui/title_screen.h"
#include "ui/background_click.h"
#include "ui/choice_panel.h"
#include "ui/command_panel.h"
#include "ui/developer_panel.h"
#include "ui/main_window.h"
#include "ui/map_clicks.h"
#include "ui/map_sel.h"
#include "ui/options.h"
#include "ui/picture_sheets.h"
#include "ui/star_clicks.h"
#include "ui/ui_modes.h"

namespace {

// Screen cursors 21..24: the vanguard and staff pick signs, the two frames of the galloping horse.
constexpr int FirstCursorSlot = 21;
constexpr int CursorCount = 4;

void ResetInterfaceState() {
  UiMode = UiIdle;
  MdlSyou = 0;
  MapSelIdx = 0;
  GamePhase = PhaseBoot;
  SyouStarCount = 0;
  YearTick = 0;
  OpSpeed = 1;
  Beginner = 0;
  LastRouteAdvice = AdviceNone;
  Busy = 1;
  CmdLocked = 1;
  SyouDirty = 0;
  SyouSortDirty = 0;
  GunDirty = 0;
  ShownGun = 1;
}

void LoadCursors() {
  for (int i = 1; i <= CursorCount; ++i) {
    platform::CursorShape shape;
    if (resources::LoadCursor("CURSOR" + std::to_string(i), shape)) {
      platform::App().SetCursorShape(FirstCursorSlot + i - 1, shape);
    }
  }
}

// The application's icon, which every window of the game shows.
void SetWindowIcon() {
  platform::Bitmap icon;
  if (resources::LoadBitmap("MAINICON", icon)) platform::App().GetBackend().SetIcon(icon, platform::clFuchsia);
}

platform::Font GothicFont() { return platform::Font{std::string(platform::kGothicFace), 9, false, platform::clBlack}; }

void FillSilver(platform::Canvas& canvas, int width, int height) {
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, width, height});
}

void SetUpCanvases(TForm1& form) {
  form.imgMMap.PictureFont() = GothicFont();  // the map itself is made when a game first shows it
  form.imgUGaku.PictureFont() = GothicFont();
  platform::Canvas& message = form.imgUMsg.PictureCanvas();
  message.font = GothicFont();
  message.brush = {platform::clWhite, platform::BrushStyle::Solid};
  message.pen.color = platform::clBlack;
  form.imgRekiZu.PictureFont() = GothicFont();
  platform::Canvas& scratch = form.imgTmp8.PictureCanvas();
  FillSilver(scratch, 85, 20);
  scratch.pen.color = platform::clBlack;
  platform::Canvas& choices = form.imgMdl.PictureCanvas();
  choices.font = GothicFont();
  FillSilver(choices, form.imgMdl.Width(), form.imgMdl.Height());
}

// The background panel over the title client, the title picture inside it, the battle's damage
// labels at their places.
void PlaceBackground(TForm1& form) {
  form.pnlHaikei.SetBounds(0, 0, TForm1::kTitleWidth, TForm1::kTitleHeight);
  form.imgHaikei.SetBounds(8, 8, form.slbMMap.Width() - 16, form.slbMMap.Height() - 16);
  platform::Canvas& title = form.imgHaikei.PictureCanvas();
  title.font = GothicFont();
  FillSilver(title, title.Target().Width(), title.Target().Height());
  form.lblDamage_0.SetLeft(210);
  form.lblDamage_1.SetLeft(145);
}

void AttachHandlers(TForm1& form) {
  form.OnClose = [&form](platform::Form&, platform::CloseAction& action) { FormClose(form, action); };
  form.OnDestroy = [&form](platform::Form&) { FormDestroy(form); };
  AttachHelpMenu(form);
  form.bbnMdlOk.OnClick = [](platform::Control&) { bbnMdlOkClick(); };
  for (int i = 1; i <= ChoiceCount; ++i) form.MdlSelBtn[i]->OnClick = [](platform::Control&) { rbnMdlSelClick(); };
  form.imgHaikei.OnMouseDown = [](platform::Control&, platform::MouseButton button, platform::ShiftState, int x,
                                  int y) { imgHaikeiMouseDown(button, x, y); };
  AttachCommandPanel(form);
  // The window sees the keys before its focused control: the choice panel and the command panel
  // answer them wherever the focus is.
  form.KeyPreview = true;
  form.OnKeyDown = [](platform::Control&, int& key, platform::ShiftState shift) {
    if ((shift & (platform::ssAlt | platform::ssCtrl)) != 0) return;
    ChoicePanelKeyDown(key);
    if (key != 0) CommandPanelKeyDown(key);
  };
  AttachMapClicks(form);
  AttachStarClicks(form);
  AttachDeveloperPanel(form);
}

}  // namespace

void FormCreate(TForm1& form) {
  ResetInterfaceState();
  LoadCursors();
  SetWindowIcon();
  SetUpCanvases(form);
  // The window's layout has filled GunMarker, SyouStarImg, EventStarImg and MdlSelBtn by name.
  PlaceBackground(form);
  AttachHandlers(form);
  SetUserButtons(0);
  InitGameTables();
}

bool ClosingAsks() { return GamePhase >= PhaseGame && GamePhase <= 99 && UiMode != UiGameOver; }

void FormClose(TForm1&, platform::CloseAction& action) {
  action = platform::CloseAction::Free;
  if (!ClosingAsks()) return;
  const int answer = platform::App().MessageBox("『Vantrel』\r\n  を終了しますか?", platform::MessageIcon::Confirmation,
                                                platform::MessageButtons::OkCancel);
  if (answer != platform::mrOk) action = platform::CloseAction::None;
}

void FormDestroy(TForm1&) {
  FreePictureSheets();
  MsgText.clear();
  MsgText.shrink_to_fit();
}
