#pragma once
// The click handlers of the three command buttons sbnU1, sbnU2 and sbnUOk. Each one first switches
// all the buttons off, then acts on what UiMode says the player is doing; the branch taken switches
// on again what it offers next.

void sbnU1Click();
void sbnU2Click();
void sbnUOkClick();
