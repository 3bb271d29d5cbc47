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

// The main map shrunk onto the canvas's picture, made `width` x `height`; silver without a main window.
void DrawMapInto(platform::Canvas& canvas, int width, int height) {
  canvas.Target().Resize(width, height, platform::clSilver);
  if (TForm1* main = MainWindow()) {
    canvas.StretchDraw(platform::Rect{0, 0, width, height}, std::as_const(main->imgMMap).Picture());
  }
}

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
  // Sized once at the largest scale, then set to the option defaults. The sketch at that scale is
  // drawn only if it is looked at before the window is first drawn at its own scale.
  FRate = 5;
  SizeToRate();
  imgSRW.SetPictureMaker([width = ClientWidth(), height = ClientHeight()] {
    platform::Bitmap picture;
    platform::Canvas canvas(picture);
    DrawMapInto(canvas, width, height);
    return picture;
  });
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

void TForm4::SizeToRate() {
  const int p = GetRatePercent();
  SetCaption("略図小窓  (" + std::to_string(p) + "%)");
  TForm1* main = MainWindow();
  const int map_width = main != nullptr ? main->imgMMap.Width() : resources::kMapSize;
  const int map_height = main != nullptr ? main->imgMMap.Height() : resources::kMapSize;
  SetClientSize(p * map_width / 100, p * map_height / 100);
  imgSRW.SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TForm4::DrawSketch() {
  SizeToRate();
  DrawMapInto(imgSRW.PictureCanvas(), ClientWidth(), ClientHeight());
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
