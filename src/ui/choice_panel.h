#pragma once
// The choice panel pnlMdlPnl of the main window: every pick from a short list (scenario, own
// warlord, council proposals, the answer to a wandering army, a treasure, sortie troops, a title
// vote). An opener fills the panel and SelValue / SelSyou, says by UiMode or GamePhase what is being
// decided and returns to the message loop; the player's OK resolves the decision.
#include <cstdint>
#include <string_view>

#include "state/ranged_array.h"

inline constexpr int ChoiceCount = 8;  // choices 0..7, radio buttons rbnMdlSel_1 .. rbnMdlSel_8

extern RangedArray<std::int32_t, 0, ChoiceCount - 1> SelValue;  // value attached to choice i
extern RangedArray<std::int16_t, 0, ChoiceCount - 1> SelSyou;   // person or store slot of choice i
extern std::int8_t SelIdx;  // the chosen choice, set by the OK

// The opener's first duties: selects choice `initial`, clears SelValue and SelSyou, hides every
// radio button and clears the picture imgMdl, on which the opener then draws the labels.
void ClearChoicePanel(int initial);
// Offers choice i with its value and person: its radio button shows beside its label.
void OfferChoice(int i, std::int32_t value, std::int16_t syou);
// Offers choice i as the panel's 中止 entry, the one Escape chooses.
void OfferCancelChoice(int i, std::int32_t value, std::int16_t syou);
// The opener's last duties on the panel: the prompt, the panel shown, OK enabled and focused.
void ShowChoicePanel(std::string_view prompt);
void HideChoicePanel();

// Whether choice i was offered by the panel's opener (its radio button is showing). A choice that
// was not offered has no value and is never resolved as an index.
bool IsChoiceOffered(int i);
// The first selected radio button 0..7, -1 when none is.
int FirstSelectedChoice();
// The 中止 entry the opener offered, -1 when it offered none.
int CancelChoiceOffered();

// The panel's keys while it shows, as on a desktop dialogue: Up and Down select the offered choice
// before or after the selected one (as a click on its button would), Return presses 決定, and
// Escape chooses the 中止 entry and presses 決定 where the opener offered one. A key the panel took
// is set to 0.
void ChoicePanelKeyDown(int& key);

// The handlers of the radio buttons (the confirmation question) and of the OK button bbnMdlOk.
void rbnMdlSelClick();
void bbnMdlOkClick();

// The resolutions of the OK while a game runs, by UiMode (the title screens resolve in the title
// flow). Each reads SelValue / SelSyou at SelIdx.
void ResolveGift();
void ResolvePolicyCouncil();
void ResolveWanderCouncil();
void ResolveTroopAmount();
void ResolveTitleVote();
