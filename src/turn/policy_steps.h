#pragma once
// What the policy files share: one routine per policy family, and the lines and redraws they have
// in common. Every routine works for the acting warlord w.
#include <string_view>

#include "state/format_text.h"  // kNl, WithLineBreaks

void ExecLevy(int w);
void ExecCollect(int w);
void ExecBenevolence(int w);
void ExecFarming(int w);
void ExecPalace(int w);

// A line of person `speaker` with the close button alone; each "%s" becomes a line break.
void Say(int speaker, std::string_view text);
// A line of w's aide with the close button alone; the text is shown as given.
void SayByAide(int w, std::string_view text);
// The player's status panel and the warlord window's.
void RedrawStatusPanels();
// Whether p is a regular person in play who serves w.
bool ServesInPlay(int p, int w);
