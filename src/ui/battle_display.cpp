// The scene picture of the battle view and the event pictures: a tile of the picture sheet is copied
// into the sheet's own top-left cell, the only part of imgBattleImg that shows.
#include "ui/battle_display.h"

#include <iterator>

#include "battle/battle_state.h"
#include "platform/application.h"
#include "ui/main_window.h"

namespace {

// Where imgBattleImg stands in the battle view and in the event panel, and the event panel itself
// (centred over the main map).
constexpr platform::Rect kSceneBounds = platform::Rect{140, 148, 140 + kBtlImgWidth, 148 + kBtlImgHeight};
constexpr platform::Rect kEventPictureBounds = platform::Rect{5, 5, 5 + kBtlImgWidth, 5 + kBtlImgHeight};
constexpr platform::Rect kEventPanelBounds = platform::Rect{135, 143, 135 + 171, 143 + 129};

constexpr platform::Point kNumberSpots[] = {{115, 98}, {64, 15}, {117, 34}};

void SetBounds(platform::Control& control, const platform::Rect& r) {
  control.SetBounds(r.left, r.top, r.Width(), r.Height());
}

// Copies tile n into the display cell. False for a tile that does not lie on the sheet.
bool CopyTileToDisplayCell(platform::Image& sheet, int tile) {
  const platform::Rect source = BtlImgTileRect(tile);
  if (tile <= 0 || source.Empty()) return false;
  platform::Canvas& canvas = sheet.PictureCanvas();
  canvas.CopyRect(BtlImgTileRect(0), sheet.Picture(), source);
  return true;
}

}  // namespace

platform::Rect BtlImgTileRect(int tile) {
  if (tile < 0 || tile >= kBtlImgTiles) return {};
  return platform::RectAt(tile % kBtlImgColumns * kBtlImgWidth, tile / kBtlImgColumns * kBtlImgHeight,
                          kBtlImgWidth, kBtlImgHeight);
}

void ShowBtlImg(int tile) {
  TForm1* form = MainWindow();
  if (form == nullptr || BtlState.BtlDisplay == 0) return;
  if (!CopyTileToDisplayCell(form->imgBattleImg, tile)) return;
  SetBounds(form->imgBattleImg, kSceneBounds);
  form->imgBattleImg.Invalidate();
}

void ShowEventImg(int picture) {
  TForm1* form = MainWindow();
  if (form != nullptr && CopyTileToDisplayCell(form->imgBattleImg, picture)) {
    SetBounds(form->imgBattleImg, kEventPictureBounds);
    form->imgBattleImg.Show();
    form->imgHaikei.Hide();
    SetBounds(form->pnlHaikei, kEventPanelBounds);
    form->pnlHaikei.Show();
  }
  // The picture goes on screen before the dialogue that follows it.
  platform::App().ProcessMessages();
}

void DrawBtlImgNum(int spot, int value) {
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  if (spot >= 1 && spot <= int(std::size(kNumberSpots))) {
    const platform::Point at = kNumberSpots[spot - 1];
    DrawNum3(form->imgBattleImg.PictureCanvas(), at.x, at.y, value);
  }
  form->imgBattleImg.Invalidate();
}
