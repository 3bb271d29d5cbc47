#pragma once
// Clicks on the stars over the main map: a talent star starts recruiting with the aide's forecast;
// an event star is explained by the aide, and on the player's own land a famine may be relieved
// and a treasure dug up.

class TForm1;

// Attaches the handlers below to the six talent-star and the six event-star images of the form.
void AttachStarClicks(TForm1& form);

// A click on talent star k (1..6), the star of the city whose TTosi.StarImg is k.
void imgSyouStarMouseDown(int k);
// A click on event star k (1..6), the star of that kind.
void imgEventStarMouseDown(int k);

// Whether a star click may act rather than only explain: input is free and the player's own turn
// waits on him at its prompt or at one of his menus and picks. Never in a computer warlord's turn
// (the player's defence of a city, a battle shown, a successor to name), where a return to the
// prompt would break into that warlord's turn.
bool StarClickMayAct();
