/*
 * Runs the small window showing one warlord's status panel. The constructor lays out picture and
 * buttons and registers the picture through SetWarlordPanel; the destructor withdraws it. The
 * arrow buttons change the shared ShownGun and redraw both panel parts, while a nonzero Busy
 * blocks the buttons and the right click.
 */
#include "ui/warlord_window.h"

#include <string>

#include "platform/canvas.h"
#include "state/tables.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/hit_tests.h"
#include "ui/layout_picture.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/other_windows.h"
#include "ui/person_window.h"
#include "ui/refresh.h"
#include "ui/ui_modes.h"
#include "ui/warlord_panel.h"

namespace {

constexpr int HelpContextWarlord = 1620;

void RedrawShownGun() {
  DrawUGakuSeats(UGakuWarlord, ShownGun);
  DrawUGaku(UGakuWarlord, ShownGun);
}

void PlaceGlyphButton(platform::SpeedButton& button, int x, const char* caption, std::function<void()> click) {
  button.SetBounds(x, 152, 17, 17);
  button.SetCaption(caption);
  // The callback is moved into the handler because it must outlive this call.
  button.OnClick = [click = std::move(click)](platform::Control&) { click(); };
}

}  // namespace

// From 7, a step of +1 gives 8, which wraps to 1; a negative rank is passed over. GunKan tries
// lead back to w itself, which bounds the loop.
int StepShownGun(int w, int step) {
  int next = w;
  for (int tries = 0; tries < GunKan; ++tries) {
    next += step;
    if (next < GunFirst) next = GunKan;
    if (next > GunKan) next = GunFirst;
    if (Gun[next].Rank >= 0) return next;
  }
  return w;
}

TForm5::TForm5() : platform::Form("Form5") {
  SetCaption("群雄小窓");
  SetBorderStyle(platform::BorderStyle::ToolWindow);
  SetBounds(1, 1, 179, 266);
  HelpContext = HelpContextWarlord;
  imgUGaku.SetBounds(0, 0, 180, 266);
  LoadLayoutPicture(imgUGaku, &platform::clSilver);
  platform::Font font;
  font.size = 9;
  imgUGaku.PictureFont() = font;
  imgUGaku.OnMouseDown = [this](platform::Control&, platform::MouseButton button, platform::ShiftState, int x, int y) {
    imgUGakuMouseDown(button, x, y);
  };
  PlaceGlyphButton(sbnGunLeft, 117, "←", [this] { sbnGunLeftClick(); });
  PlaceGlyphButton(sbnGunMidle, 136, "・", [this] { sbnGunMidleClick(); });
  sbnGunMidle.Hint = "本拠へ";
  PlaceGlyphButton(sbnGunRight, 155, "→", [this] { sbnGunRightClick(); });
  // Releases the main window's toggle button when this window closes, so that its next press opens
  // the window again.
  OnClose = [](platform::Form&, platform::CloseAction&) {
    if (TForm1* main = MainWindow()) main->sbnGunyuuOpen.SetDown(false);
  };
  SetWarlordPanel(&imgUGaku);
}

TForm5::~TForm5() {
  // Clears the registration only if it is still this window's, leaving a later panel registered.
  if (WarlordPanel() == &imgUGaku) SetWarlordPanel(nullptr);
}

void TForm5::imgUGakuMouseDown(platform::MouseButton button, int x, int y) {
  if (button != platform::MouseButton::Right || Busy != 0 || UiMode == UiRecruit) return;
  if (!HitSyouSlot(ShownGun, x, y)) return;
  // The person is read from the current MapSel entry, so the hit test must run first.
  const int person = MapSel[MapSelIdx].HitSyou;
  if (person > 0 && CmdLocked == 0 && Form2 != nullptr) Form2->ShowSyouInfo(person);
}

void TForm5::sbnGunLeftClick() {
  if (Busy != 0) return;
  ShownGun = static_cast<std::int16_t>(StepShownGun(ShownGun, -1));
  RedrawShownGun();
}

void TForm5::sbnGunRightClick() {
  if (Busy != 0) return;
  ShownGun = static_cast<std::int16_t>(StepShownGun(ShownGun, +1));
  RedrawShownGun();
}

void TForm5::sbnGunMidleClick() {
  if (Busy != 0 || ShownGun < GunFirst || ShownGun > GunKan) return;
  const int city = Gun[ShownGun].CampTosi;
  // A camp outside the city range, such as 0, leaves the map where it is.
  if (city >= TosiFirst && city <= TosiLast) ScrollMMapTo(Tosi[city].MapX + 48, Tosi[city].MapY + 48, 100);
}
