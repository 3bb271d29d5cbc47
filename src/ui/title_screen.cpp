#include "ui/title_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "events/event_stars.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/hint_window.h"
#include "platform/rnd.h"
#include "platform/system.h"
#include "resources/resources.h"
#include "state/format_text.h"
#include "state/name_tables.h"
#include "ui/new_game.h"
#include "ui/save_load_game.h"
#include "state/scenario.h"
#include "state/tables.h"
#include "turn/history_map.h"
#include "ui/choice_panel.h"
#include "ui/draw_kao.h"
#include "ui/draw_strips.h"
#include "ui/main_window.h"
#include "ui/options_registry.h"
#include "ui/picture_sheets.h"

namespace {

using platform::Canvas;

constexpr int EntryLoad = 3;

// The frame around a portrait is yellow until its warlord is picked.
constexpr platform::Color FrameYellow = platform::Rgb(255, 255, 0);

// The title picture is drawn on as a whole: its picture must cover the control (it may be larger,
// for the battle view that later shares it).
Canvas& HaikeiCanvas() {
  platform::Image& image = MainWindow()->imgHaikei;
  platform::Bitmap& picture = image.Picture();
  if (picture.Width() < image.Width() || picture.Height() < image.Height()) {
    picture.Resize(std::max(picture.Width(), image.Width()), std::max(picture.Height(), image.Height()),
                   platform::clSilver);
  }
  return image.PictureCanvas();
}

// A backdrop of the art over the whole picture; silver where the art is missing.
void PaintBackdrop(Canvas& canvas, std::string_view resource) {
  const platform::Bitmap& picture = canvas.Target();
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, picture.Width(), picture.Height()});
  platform::Bitmap art;
  if (resources::LoadBitmap(resource, art)) canvas.Draw(0, 0, art);
}

// "VANTREL" in bold capitals, its letters spread over the width of the title below it.
void DrawRomanTitle(Canvas& canvas, int title_width) {
  constexpr std::string_view Letters = "VANTREL";
  canvas.font = platform::Font{std::string(platform::kGothicFace), 9, true, platform::clBlack};
  canvas.brush.style = platform::BrushStyle::Clear;
  const int pitch = title_width / static_cast<int>(Letters.size());
  for (std::size_t i = 0; i < Letters.size(); ++i) {
    canvas.TextOut(97 + static_cast<int>(i) * pitch, 0, Letters.substr(i, 1));
  }
}

// "Vantrel" three times, shadow, light and face, which makes it stand out of the picture.
void DrawRaisedTitle(Canvas& canvas) {
  constexpr std::string_view Title = "Vantrel";
  canvas.font = platform::Font{std::string(platform::kMinchoFace), 48, false, platform::clBlack};
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut(90, 8, Title);
  canvas.font.color = platform::clWhite;
  canvas.TextOut(88, 6, Title);
  canvas.font.color = platform::Rgb(128, 128, 0);
  canvas.TextOut(89, 7, Title);
}

int RaisedTitleWidth(Canvas& canvas) {
  const platform::Font saved = canvas.font;
  canvas.font = platform::Font{std::string(platform::kMinchoFace), 48, false, platform::clBlack};
  const int width = canvas.TextWidth("Vantrel");
  canvas.font = saved;
  return width;
}

// The title menu: entries 1..3 on the choice panel, the first one selected.
void DrawTitleMenu() {
  TForm1& form = *MainWindow();
  ClearChoicePanel(0);
  Canvas& canvas = form.imgMdl.PictureCanvas();
  for (int i = TitleMenu.First; i <= TitleMenu.Last; ++i) {
    canvas.TextOut((i - 1) / 4 * 114 + 6, (i - 1) % 4 * 18 + 6, TitleMenu[i]);
    OfferChoice(i - 1, 0, static_cast<std::int16_t>(i));
  }
  form.imgMdl.Invalidate();
  form.pnlMdlPnl.SetBounds(100, 96, 257, 145);
  ShowChoicePanel("  ゲーム開始です。\r\n  シナリオを選択して下さい。");
}

// Recolours the frame band around warlord w's portrait (inside the red outline and the maroon
// line, outside the portrait) from the colour at its corner point. The fill stays inside the band:
// a portrait or the outline that shares the colour is left alone.
void RecolourGunFrame(int w, platform::Color to) {
  platform::Image& image = MainWindow()->imgHaikei;
  platform::Bitmap& picture = image.Picture();
  const int x0 = GunSelectX(w);
  const int y0 = GunSelectY(w);
  const platform::Rect band{x0 - 3, y0 - 3, x0 + kKaoWidth + 3, y0 + kKaoHeight + 3};
  const platform::Rect portrait{x0, y0, x0 + kKaoWidth, y0 + kKaoHeight};
  const platform::Point seed{x0 - 2, y0 - 2};
  const platform::Color from = picture.Pixel(seed.x, seed.y);
  if (from == to) return;
  std::vector<platform::Point> pending{seed};
  while (!pending.empty()) {
    const platform::Point p = pending.back();
    pending.pop_back();
    if (!band.Contains(p) || portrait.Contains(p) || picture.Pixel(p.x, p.y) != from) continue;
    picture.SetPixel(p.x, p.y, to);
    pending.push_back({p.x + 1, p.y});
    pending.push_back({p.x - 1, p.y});
    pending.push_back({p.x, p.y + 1});
    pending.push_back({p.x, p.y - 1});
  }
  image.Invalidate();
}

bool IsPickable(int w) { return w >= GunFirst && w <= GunActorLast && Gun[w].Rank >= 0; }

}  // namespace

int GunSelectX(int w) { return (w - 1) % 3 * 143 + 25; }
int GunSelectY(int w) { return (w - 1) / 3 * 143 + 12; }

void InitGameTables() {
  GamePhase = PhaseTitle;
  platform::App().Hints().SetHidePause(-1);  // hints stay up while the pointer rests
  platform::ReseedRandomFromTime();
  // The name tables and colours are constant tables, complete from the program's start.
  MainWindow()->imgHaikei.SetBounds(8, 8, TForm1::kTitlePictureWidth, TForm1::kTitlePictureHeight);
  // The roaming stars take their places; the treasure star comes later.
  for (int kind = StarLuck; kind <= StarRoamingLast; ++kind) MoveEventStar(0, kind);
  ClearRekiZu();
  DrawTitle();
}

void DrawTitle() {
  TForm1& form = *MainWindow();
  form.SetCaption(form.Caption() + "  Ver2.2");
  Canvas& canvas = HaikeiCanvas();
  PaintBackdrop(canvas, "BM_TITLE");
  DrawRomanTitle(canvas, RaisedTitleWidth(canvas));
  DrawRaisedTitle(canvas);
  canvas.font.size = 9;
  canvas.font.color = platform::clBlack;
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.TextOut(210, 72, "－Lumiset２－");
  canvas.font.face = std::string(platform::kGothicFace);
  DrawEnvNotice(0);
  DrawSmallIcon(canvas, 277, 4, 292);
  form.imgHaikei.Invalidate();
  DrawTitleMenu();
}

void DrawEnvNotice(int mode) {
  static constexpr std::string_view Notice[] = {
      "*************", "*環境エラー *", "*READEME.TXT*", "* Q&AのQ-1を*", "* 参照して　*", "* 下さい。　*", "*************",
  };
  std::string indent;
  for (int i = 0; i < 35; ++i) indent += "　";
  Canvas& canvas = HaikeiCanvas();
  canvas.font.size = 6;
  canvas.font.color = platform::clRed;
  for (int line = 0; line < 7; ++line) {
    const std::string text = mode == 0 ? indent + std::string(Notice[line]) : indent + " 　　　　　　";
    canvas.TextOut(0, 126 + 10 * line, text);
  }
  canvas.font.size = 9;
  canvas.font.color = platform::clBlack;
  MainWindow()->imgHaikei.Invalidate();
}

void AcceptTitleEntry() {
  TForm1& form = *MainWindow();
  DrawEnvNotice(1);
  const int entry = IsChoiceOffered(SelIdx) ? SelSyou[SelIdx] : 0;
  if (!TitleMenu.Contains(entry)) {  // nothing was offered there: the menu stays
    form.bbnMdlOk.SetEnabled(true);
    return;
  }
  if (entry == EntryLoad && !SaveLoadGame(4)) {
    platform::App().MessageBox("セーブされたデータが見つかりません。", platform::MessageIcon::Information,
                               platform::MessageButtons::Ok);
    form.bbnMdlOk.SetEnabled(true);
    return;
  }
  AccessOpRegistry(1);
  LoadPictureSheets();
  HideChoicePanel();
  platform::ProcessMessages();
  if (entry == EntryLoad) {
    ApplyGameOptions();
    SaveLoadGame(3);
    return;
  }
  Scenario = static_cast<std::int8_t>(entry);
  InitScenario();
  ShowGunSelect();
}

void ShowGunSelect() {
  TForm1& form = *MainWindow();
  GamePhase = PhasePickGun;
  for (int i = 1; i <= ChoiceCount; ++i) form.MdlSelBtn[i]->Hide();
  form.imgMdl.Hide();
  form.lblMdlMsg.SetTop(6);
  const int map_width = form.slbMMap.Width();
  form.bbnMdlOk.SetBounds(map_width - 85, 7, form.bbnMdlOk.Width(), form.bbnMdlOk.Height());
  form.pnlMdlPnl.SetBounds(8, 297, map_width, 34);
  form.pnlMdlPnl.Show();

  Canvas& canvas = HaikeiCanvas();
  PaintBackdrop(canvas, "BM_GUNSEL");
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    if (!IsPickable(w)) continue;
    DrawKaoFrame(w, GunSelectX(w), GunSelectY(w), canvas);
    DrawKao(Gun[w].Ruler, GunSelectX(w), GunSelectY(w), canvas);
  }
  form.imgHaikei.Invalidate();

  form.lblMdlMsg.SetCaption(FormatText(" %s%s  自らの群雄を選択して下さい。", TitleMenu[Scenario].Str().c_str(), "\r\n"));
  form.bbnMdlOk.SetEnabled(false);
  Busy = 0;
}

void PickOwnGun(int x, int y) {
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    const int x0 = GunSelectX(w);
    const int y0 = GunSelectY(w);
    if (!(x0 < x && x < x0 + kKaoWidth && y0 < y && y < y0 + kKaoHeight) || !IsPickable(w)) continue;
    if (PlayerGun > 0) RecolourGunFrame(PlayerGun, FrameYellow);
    RecolourGunFrame(w, static_cast<platform::Color>(GunColor[w]));
    PlayerGun = static_cast<std::int8_t>(w);
    TForm1& form = *MainWindow();
    form.lblMdlMsg.SetCaption(FormatText(" [%s]でよろしいですか？ ", Syou[Gun[w].Ruler].Name.Str().c_str()));
    form.bbnMdlOk.SetEnabled(true);
    return;
  }
}

void ConfirmOwnGun() {
  if (!IsPickable(PlayerGun)) return;  // no ruler picked yet: the screen waits for one
  GamePhase = PhaseInit;
  Busy = 1;
  MainWindow()->lblMdlMsg.SetCaption("  ゲーム初期化中です。\r\n  しばらくお待ち下さい....。");
  ApplyGameOptions();
  BuildInfoLists();
  AskBeginnerSetup();
}
