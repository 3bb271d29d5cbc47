#include "ui/other_windows.h"

#include <memory>

#include "ui/main_window.h"
#include "ui/options.h"

TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;

namespace {

constexpr int DefaultSpeed = 2;  // 普通

std::unique_ptr<TForm3> info_window;
std::unique_ptr<TForm4> sketch_window;
std::unique_ptr<TForm5> warlord_window;

}  // namespace

TForm3::TForm3() : platform::Form("Form3") { SetCaption("情報小窓"); }

void TForm3::cbbOpSpeedChange() {
  OpSpeed = DefaultSpeed;
  if (TForm1* main_window = MainWindow()) main_window->timBtlWait.SetInterval(DefaultSpeed * 80 + 220);
}

TForm4::TForm4() : platform::Form("Form4") {}

TForm5::TForm5() : platform::Form("Form5") { SetCaption("群雄小窓"); }

void CreateOtherWindows() {
  Form3 = nullptr;
  Form4 = nullptr;
  Form5 = nullptr;
  warlord_window.reset();
  sketch_window.reset();
  info_window.reset();
  info_window = std::make_unique<TForm3>();
  Form3 = info_window.get();
  sketch_window = std::make_unique<TForm4>();
  Form4 = sketch_window.get();
  warlord_window = std::make_unique<TForm5>();
  Form5 = warlord_window.get();
}
