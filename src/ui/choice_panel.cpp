/*
 * Runs a pick from up to eight radio buttons without blocking. An opener clears the panel, offers
 * choices and shows it; a click on a button then rewrites the prompt as a question, and OK stores
 * the index in SelIdx and hands over to the resolver for the current phase or mode. A button's
 * visibility is the record of whether its choice was offered.
 */
#include "ui/choice_panel.h"

#include <string>

#include "platform/canvas.h"
#include "state/format_text.h"
#include "state/name_tables.h"
#include "state/tables.h"
#include "ui/title_screen.h"
#include "ui/main_window.h"
#include "ui/ui_modes.h"

RangedArray<std::int32_t, 0, ChoiceCount - 1> SelValue;
RangedArray<std::int16_t, 0, ChoiceCount - 1> SelSyou;
std::int8_t SelIdx = 0;

namespace {

int cancel_choice = -1;  // the 中止 entry the opener offered, -1 for none

// MdlSelBtn counts from 1 while choices count from 0. The main window must exist and i must be
// within 0..7, as neither is tested here.
platform::RadioButton& ChoiceButton(int i) { return *MainWindow()->MdlSelBtn[i + 1]; }

bool IsChoice(int i) { return i >= 0 && i < ChoiceCount; }

// The confirmation question of a policy proposal: diplomacy names the warlord it is aimed at.
std::string PolicyQuestion(std::int32_t v) {
  // The value packs policy * 100 + warlord, so 305 means policy 3 aimed at warlord 5.
  const int policy = v / 100;
  if (policy == PolDiplomacy) {
    return FormatText("%s陣営への%s[%s]でよろしいですか?", Gun[v % 100].Name.Str().c_str(), "\r\n",
                      PolicyName[policy].Str().c_str());
  }
  return FormatText("[%s]でよろしいですか?", PolicyName[policy].Str().c_str());
}

// The confirmation question of an answer to a wandering army: 客将 is something it becomes, the
// other two are things done to it.
std::string WanderQuestion(std::int32_t v) {
  // Packed the same way: 207 gives response 2 and warlord 7, and takes the wording with に.
  const int response = v / 100;
  const char* format = response == 2 ? "流軍[%s]陣営を%s[%s]にしますか?" : "流軍[%s]陣営を%s[%s]しますか?";
  return FormatText(format, Gun[v % 100].Name.Str().c_str(), "\r\n", ResponseName[response].Str().c_str());
}

}  // namespace

// Must run before any OfferChoice, since it hides the buttons and wipes the values that offers
// set. An initial outside 0..7 leaves the selection as it was.
void ClearChoicePanel(int initial) {
  TForm1& form = *MainWindow();
  if (IsChoice(initial)) ChoiceButton(initial).SetChecked(true);
  SelValue.Fill(0);
  SelSyou.Fill(0);
  // Forgotten here so that Escape cannot pick an entry left from the previous panel.
  cancel_choice = -1;
  for (int i = 0; i < ChoiceCount; ++i) ChoiceButton(i).Hide();
  platform::Canvas& canvas = form.imgMdl.PictureCanvas();
  canvas.brush.color = platform::clSilver;
  canvas.brush.style = platform::BrushStyle::Solid;
  canvas.FillRect({0, 0, form.imgMdl.Width(), form.imgMdl.Height()});
  form.imgMdl.Invalidate();
}

void OfferChoice(int i, std::int32_t value, std::int16_t syou) {
  if (!IsChoice(i)) return;
  SelValue[i] = value;
  SelSyou[i] = syou;
  ChoiceButton(i).Show();
}

void OfferCancelChoice(int i, std::int32_t value, std::int16_t syou) {
  if (!IsChoice(i)) return;
  OfferChoice(i, value, syou);
  cancel_choice = i;
}

// Visibility is tested again because the remembered index alone does not prove that the button
// still shows.
int CancelChoiceOffered() { return IsChoiceOffered(cancel_choice) ? cancel_choice : -1; }

void ShowChoicePanel(std::string_view prompt) {
  TForm1& form = *MainWindow();
  form.lblMdlMsg.SetCaption(std::string(prompt));
  form.pnlMdlPnl.Show();
  form.bbnMdlOk.SetEnabled(true);
  form.bbnMdlOk.SetFocus();
}

void HideChoicePanel() { MainWindow()->pnlMdlPnl.Hide(); }

bool IsChoiceOffered(int i) { return IsChoice(i) && ChoiceButton(i).Visible(); }

// Looks only at the checked state, so it can return a hidden choice; callers that need an offered
// one test IsChoiceOffered as well.
int FirstSelectedChoice() {
  for (int i = 0; i < ChoiceCount; ++i)
    if (ChoiceButton(i).Checked()) return i;
  return -1;
}

void rbnMdlSelClick() {
  TForm1& form = *MainWindow();
  // Choosing again re-enables the OK button that bbnMdlOkClick switched off.
  form.bbnMdlOk.SetEnabled(true);
  const int i = FirstSelectedChoice();
  if (!IsChoiceOffered(i)) return;
  const std::int32_t v = SelValue[i];
  std::string question;
  // The phase is tested before UiMode, and on the title screen the text comes from SelSyou as an
  // index into TitleMenu, not from the value.
  if (GamePhase == PhaseTitle) {
    if (!TitleMenu.Contains(SelSyou[i])) return;
    question = FormatText("%s%sでよろしいですか?", TitleMenu[SelSyou[i]].Str().c_str(), "\r\n");
  } else if (UiMode == UiPolicyCouncil) {
    question = PolicyQuestion(v);
  } else if (UiMode == UiWanderCouncil) {
    question = WanderQuestion(v);
  } else if (UiMode == UiTitleVote) {
    question = v == 1 ? "[賛成]に決定しますか?" : "[反対]に決定しますか?";
  } else {
    return;  // the troop and treasure panels keep their prompt
  }
  form.lblMdlMsg.SetCaption(question);
}

void bbnMdlOkClick() {
  MainWindow()->bbnMdlOk.SetEnabled(false);  // a double click resolves once
  const int selected = FirstSelectedChoice();
  // Stored before the dispatch because the resolvers read their choice through SelIdx.
  if (selected >= 0) SelIdx = static_cast<std::int8_t>(selected);
  if (GamePhase == PhaseTitle) {
    AcceptTitleEntry();
    return;
  }
  if (GamePhase == PhasePickGun) {
    ConfirmOwnGun();
    return;
  }
  switch (UiMode) {
    case UiGift: ResolveGift(); return;
    case UiPolicyCouncil: ResolvePolicyCouncil(); return;
    case UiWanderCouncil: ResolveWanderCouncil(); return;
    case UiTroopAmount: ResolveTroopAmount(); return;
    case UiTitleVote: ResolveTitleVote(); return;
    default: return;
  }
}
