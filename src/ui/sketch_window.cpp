#include "ui/sketch_window.h"

#include <string>
#include <utility>

#include "resources/art_layout.h"
#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/other_windows.h"
#include "ui/refresh.h"

namespace {

constexpr int HelpContextSketch = 1630;

}  // namespace

TForm4::TForm4() : platform::Form("Form4") {
  SetBorderStyle(platform::BorderStyle::ToolWindow);
  SetBounds(2, 290, 180, 180);
  HelpContext = HelpContextSketch;
  imgSRW.OnMouseDown = [this](platform::Control&, platform::MouseButton, platform::ShiftState, int x, int y) {
    imgSRWMouseDown(x, y);
  };
  OnActivate = [this](platform::Form&) { DrawSketch(); };
  OnClose = [](platform::Form&, platform::CloseAction&) {
    if (TForm1* main = MainWindow()) main->sbnSketchOpen.SetDown(false);
  };
  // Sized once at the largest scale, then set to the option defaults.
  FRate = 5;
  DrawSketch();
  FRate = 1;
  FRedraw = 1;
}

int TForm4::GetRatePercent() const {
  switch (FRate) {
    case 0: return 15;
    case 2: return 30;
    case 3: return 40;
    case 4: return 50;
    case 5: return 60;
    default: return 20;
  }
}

void TForm4::DrawSketch() {
  const int p = GetRatePercent();
  SetCaption("略図小窓  (" + std::to_string(p) + "%)");
  TForm1* main = MainWindow();
  const int map_width = main != nullptr ? main->imgMMap.Width() : resources::kMapSize;
  const int map_height = main != nullptr ? main->imgMMap.Height() : resources::kMapSize;
  SetClientSize(p * map_width / 100, p * map_height / 100);
  imgSRW.SetBounds(0, 0, ClientWidth(), ClientHeight());
  platform::Bitmap& picture = imgSRW.Picture();
  picture.Resize(ClientWidth(), ClientHeight(), platform::clSilver);
  if (main != nullptr) imgSRW.PictureCanvas().StretchDraw(platform::Rect{0, 0, ClientWidth(), ClientHeight()},
                                                          std::as_const(main->imgMMap).Picture());
  imgSRW.Invalidate();
}

void TForm4::imgSRWMouseDown(int x, int y) {
  if (Busy != 0) return;
  TForm1* main = MainWindow();
  if (main == nullptr) return;
  const int p = GetRatePercent();
  if (x <= p * main->imgMMap.Width() / 100 && y <= p * main->imgMMap.Height() / 100) ScrollMMapTo(x, y, p);
}

void DrawSketch() {
  if (Form4 != nullptr) Form4->DrawSketch();
}
