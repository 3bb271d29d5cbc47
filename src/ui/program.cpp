#include "ui/program.h"

#include <memory>

#include "platform/application.h"

platform::Form* Form1 = nullptr;

namespace {

std::unique_ptr<platform::Form> main_window;

}  // namespace

void StartProgram() {
  platform::Application& app = platform::App();
  app.SetTitle("『Vantrel』 ");
  app.SetHelpFile(".\\KORVA.HLP");
  main_window = std::make_unique<platform::Form>("Form1");
  Form1 = main_window.get();
  Form1->SetCaption(app.Title());
  Form1->SetBorderStyle(platform::BorderStyle::Single);
  Form1->SetPosition(platform::FormPosition::ScreenCenter);
  Form1->SetClientSize(457, 337);
  app.SetMainForm(*Form1);
}

int RunProgram() {
  try {
    StartProgram();
  } catch (const platform::QuitRequested&) {
    return 0;  // the input ended while the program was starting
  }
  return platform::App().Run();
}
