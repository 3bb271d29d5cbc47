/*
 * Builds a negotiation scene from small steps over the dialogue box, the warlord panel and the
 * event picture. ShownGun ties them together: the arrival step sets it to the visiting camp. The
 * redraw after a mission reads it back to refresh that same panel.
 */
#include "turn/negotiation_steps.h"

#include "state/format_text.h"
#include "state/tables.h"
#include "turn/policies.h"
#include "ui/battle_display.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"

namespace {
}  // namespace

bool IsLandedOrCourt(int w) { return w >= GunFirst && w <= GunKan; }

// The capital is range-checked before it indexes Tosi, but w is not checked, so it must be a valid
// camp. The rank alone is enough when the city test fails.
bool LendsLegitimacy(int w) {
  const int capital = Gun[GunKan].CampTosi;
  const bool holds = capital >= TosiFirst && capital <= TosiLast && Tosi[capital].Owner == w;
  return holds || Gun[w].Rank == RankEmperor;
}

void ShowEnvoyArrival(int w) {
  ShownGun = static_cast<std::int16_t>(w);
  DrawUGakuSeats(UGakuWarlord, w);
  DrawUGaku(UGakuWarlord, w);
  ShowEventImg(TileAudience);
}

void HideEnvoyPicture() {
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
}

void Speak(int speaker, std::string_view text) {
  Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, WithLineBreaks(text));
}

void SpeakAsIs(int speaker, const std::string& text) { Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, text); }

bool AskPlayer(int speaker, const std::string& text) {
  Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnYesNo, text);
  return Form2->ModalResult() == SWAnswerYes;
}

// Extends the caption already shown, so the mission's news has to be set before this call.
void AppendFameGain(int gained) {
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  form->lblUMsg.SetCaption(form->lblUMsg.Caption() + FormatText("%s名声が[+%d]上昇しました。", kNl, gained));
}

void RedrawAfterMission(int envoy) {
  RevealSyouSkill(envoy);
  DrawSyouUnit(envoy, -1);
  DrawUGaku(UGakuMain, PlayerGun);
  DrawUGaku(UGakuWarlord, ShownGun);
}

std::string GunName(int w) { return Gun[w].Name.Str(); }
std::string RulerName(int w) { return Syou[Gun[w].Ruler].Name.Str(); }
