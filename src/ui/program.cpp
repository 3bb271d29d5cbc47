#include "ui/program.h"

#include <memory>

#include "platform/application.h"
#include "state/save_file.h"
#include "ui/logic_modules.h"
#include "ui/main_window.h"
#include "ui/main_window_life.h"
#include "ui/other_windows.h"
#include "ui/person_window.h"

TForm1* Form1 = nullptr;

namespace {

// The main window's caption as designed; the title screen appends the version.
constexpr const char* DesignCaption = "『Vantrel』 (漢末群雄伝)";

std::unique_ptr<TForm1> main_window;

}  // namespace

void StartProgram() {
  RemoveSaveLeftovers();  // a save killed half-way leaves its temporary file in the working directory
  platform::Application& app = platform::App();
  app.SetTitle("『Vantrel』 ");
  app.SetHelpFile(".\\KORVA.HLP");
  Form1 = nullptr;
  main_window.reset();
  main_window = std::make_unique<TForm1>();
  Form1 = main_window.get();
  Form1->SetCaption(DesignCaption);
  FormCreate(*Form1);
  app.SetMainForm(*Form1);
  CreateLogicModules();
  CreateForm2();
  CreateOtherWindows();
}

int RunProgram() {
  try {
    StartProgram();
  } catch (const platform::QuitRequested&) {
    return 0;  // the input ended while the program was starting
  }
  const int status = platform::App().Run();
  // The windows go before the program's static objects (fonts among them) that they use.
  DestroyOtherWindows();
  return status;
}
