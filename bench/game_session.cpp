#include "game_session.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "../tests/ui/patient_answers.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/rnd.h"
#include "screen_backend.h"
#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/person_window.h"
#include "ui/program.h"
#include "ui/title_screen.h"
#include "ui/ui_modes.h"

namespace bench {
namespace {

std::deque<std::function<void()>> steps;

// A player's click at (x, y) of `control`: the pointer moved there, the button pressed and let go,
// delivered to the control's window as the window system's input comes, so that the control hit
// there takes it.
void Click(platform::Control& control, int x, int y) {
  platform::Form* form = control.OwnerForm();
  if (form == nullptr) return;
  const platform::Point at = control.ClientToForm({x, y});
  platform::Application& app = platform::App();
  app.DeliverMouseMove(*form, 0, at);
  app.DeliverMouseDown(*form, platform::MouseButton::Left, 0, at, false);
  app.DeliverMouseUp(*form, platform::MouseButton::Left, 0, at);
}
void Click(platform::Control& control) { Click(control, control.Width() / 2, control.Height() / 2); }

// The lined-up steps first; then a patient player's answers.
bool Answer() {
  if (!steps.empty()) {
    std::function<void()> step = std::move(steps.front());
    steps.pop_front();
    step();
    return true;
  }
  return ui_test::AnswerPatiently();
}

// The headless backend as a benchmark's game runs on it: as in the real game, nothing reads back
// the texts shown.
class UnreadBackend : public platform::HeadlessBackend {
 public:
  bool ReadsTranscript() const override { return false; }
};

}  // namespace

void UseScratchFolders() {
  static const bool done = [] {
    char folder[] = "/tmp/vantrel-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return false;
    ::setenv("XDG_CONFIG_HOME", folder, 1);
    return ::chdir(folder) == 0;
  }();
  (void)done;
}

bool StartGame(int scenario, Screen screen, int scale, std::string* error) {
  UseScratchFolders();
  std::unique_ptr<platform::HeadlessBackend> backend;
  if (screen == Screen::kNone) {
    backend = std::make_unique<UnreadBackend>();
  } else {
    std::string why;
    std::unique_ptr<platform::Backend> opened = OpenScreen(screen, scale, why);
    if (!opened) {
      if (error != nullptr) *error = why;
      return false;
    }
    backend = std::make_unique<ScreenBackend>(std::move(opened), scale, screen == Screen::kX11);
  }
  backend->SetIdleHandler(Answer);
  platform::App().SetBackend(std::move(backend));
  platform::App().ClearTerminated();
  platform::SetTimeReseeding(false);
  platform::SeedRandom(5);
  PlayerGun = 0;
  Scenario = 0;
  StartProgram();
  Form1->Show();
  // The title menu's entry, the ruler's portrait, No to the beginner question, the greeting closed.
  if (scenario != 1) Click(*Form1->MdlSelBtn[scenario]);
  Click(Form1->bbnMdlOk);
  Click(Form1->imgHaikei, GunSelectX(1) + 50, GunSelectY(1) + 60);
  steps.push_back([] { Click(Form2->btnSKNo); });
  steps.push_back([] { Click(Form2->btnSKOk); });
  Click(Form1->bbnMdlOk);
  if (GamePhase < PhaseGame || Scenario != scenario) {
    steps.clear();
    if (error != nullptr) *error = "the clicks on the title menu did not start the game";
    return false;
  }
  return true;
}

void LineUp(std::function<void()> step) { steps.push_back(std::move(step)); }

bool PlayOneYear() {
  const int year = Year;
  for (int turn = 0; Year == year && turn < 100; ++turn) {
    if (!ui_test::PlayToThePrompt()) return false;  // the battles brought to the player
    if (GamePhase < PhaseGame || UiMode != UiIdle || !Form1->sbnUOk.Enabled()) return false;
    Click(Form1->sbnUOk);
  }
  return Year != year;
}

void ChangeCity(int c, bool there) {
  constexpr int kOneMark = 5000;
  const int step = Tosi[c].Garrison >= 50000 ? -kOneMark : kOneMark;
  Tosi[c].Garrison += there ? step : -step;
}

void CountFrames(benchmark::State& state, std::int64_t frames_before) {
  state.counters["frames_per_iteration"] = benchmark::Counter(
      static_cast<double>(platform::App().FramesShown() - frames_before), benchmark::Counter::kAvgIterations);
}

}  // namespace bench
