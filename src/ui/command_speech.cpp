/*
 * Wraps the person window's dialogues for the command steps: the speaker is looked up in the
 * player's Gun entry at each call, so a change of aide, chancellor or player takes effect at once.
 */
#include "ui/command_speech.h"

#include <string>

#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/person_window.h"

void AideSays(std::string_view text, int kind) { Form2->SWMsg(kind, Gun[PlayerGun].Aide, 0, SWBtnOk, text); }

// The answer is read straight after SWMsg, before another dialogue can replace it; a result other
// than SWAnswerYes counts as a refusal.
bool AgreesTo(int speaker, std::string_view text, int kind) {
  Form2->SWMsg(kind, speaker, 0, SWBtnYesNo, text);
  return Form2->ModalResult() == SWAnswerYes;
}

bool ChancellorAgrees(std::string_view text, int kind) { return AgreesTo(Gun[PlayerGun].Chancellor, text, kind); }

void SetCommandCaptions(std::string_view u1, std::string_view u2, std::string_view ok) {
  TForm1& form = *MainWindow();
  form.sbnU1.SetCaption(std::string(u1));
  form.sbnU2.SetCaption(std::string(u2));
  form.sbnUOk.SetCaption(std::string(ok));
}
