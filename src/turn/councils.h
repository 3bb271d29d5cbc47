#pragma once
// The policy council and the council on a wandering army camped in the player's land.

// Carries out the answer chosen for a wandering army (SelValue / SelSyou at SelIdx: response x 100
// + the wandering warlord, and the minister who proposed it).
// Least form until the councils exist: the wandering army is left as it was.
void ExecWanderResponse();
// Opens the policy council for the player. Least form until the councils exist: no council sits
// and the player is back at the prompt.
void HoldPolicyCouncil();
// Asks the player whether to hold the council on wandering warlord w camped in his land.
// Least form: nothing is asked.
void HoldWanderCouncil(int w);
// Draws the filled rows of the choice panel (SelSyou above 0) on imgMdl with their labels (mode 0
// responses, 1 policies, 2 votes) and shows their radio buttons.
// Least form until the councils exist: nothing is drawn; the openers show their rows themselves.
void DrawMdlCouncil(int mode);
