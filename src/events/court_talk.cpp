/*
 * Turns court scenes and single lines into message windows, and wraps the pauses and pictures
 * between them. PlayCourtScene resolves the roles of a row through CourtCast::Of, expands the line
 * breaks and hands the result to CourtSays, which shows it on Form2.
 */
#include "events/court_talk.h"

#include "platform/system.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/person_window.h"

CourtCast::CourtCast() = default;

// The emperor, the official, 137 and the player's own people are looked up at the moment of the
// call; the other five roles return what the caller stored. None gives 0, meaning nobody.
int CourtCast::Of(CourtRole role) const {
  switch (role) {
    case CourtRole::Emperor: return SyouTensi;
    case CourtRole::Official: return SyouCourtier;
    case CourtRole::Kanryou: return SyouKanryou;
    case CourtRole::Envoy: return envoy;
    case CourtRole::Adviser: return adviser;
    case CourtRole::Ruler: return ruler;
    case CourtRole::Figure: return PlayerFigure();
    case CourtRole::Aide: return PlayerAide();
    case CourtRole::Chancellor: return chancellor;
    case CourtRole::Director: return director;
    case CourtRole::None: break;
  }
  return 0;
}

void PlayCourtScene(const CourtScene& scene, const CourtCast& cast) {
  for (const CourtLine& line : scene) {
    CourtSays(cast.Of(line.who), WithLineBreaks(line.text), line.kind, cast.Of(line.named));
  }
}

void CourtSays(int speaker, std::string_view text, int kind, int named) {
  Form2->SWMsg(kind, speaker, named, SWBtnOk, text);
}

bool CourtAsks(int speaker, std::string_view text, int kind, int named) {
  Form2->SWMsg(kind, speaker, named, SWBtnYesNo, text);
  // The answer is read from the form, so it has to be fetched before another message replaces it.
  return Form2->ModalResult() == SWAnswerYes;
}

void CourtStatus(std::string_view text) { UWMsg(0, 0, text); }

int PlayerFigure() { return PlayerCallSyou; }
int PlayerAide() { return Gun[PlayerGun].Aide; }
std::string CallName() { return PlayerCallName.Str(); }

// With OpSpeed 2, per 100 and base 500 the pause is 700 ms.
void CourtPause(int per, int base) { platform::Pause(OpSpeed * per + base); }

void ShowCourtPicture(int picture, int per, int base) {
  ShowEventImg(picture);
  CourtPause(per, base);
}

void HideCourtPicture() {
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
}
