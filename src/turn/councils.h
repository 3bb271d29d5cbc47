#pragma once
// The policy council and the council on a wandering army camped in the player's land, and the
// carrying out of an answer to a wandering army, the player's or a computer warlord's.

// The answers to a wandering army (their names are ResponseName's).
enum WanderResponse : int {
  WanderSubjugate = 1,  // 討伐: a minister hunts the wanderers down
  WanderHost = 2,       // 客将: the guest-general pact is offered
  WanderLeave = 3,      // 放置: left alone
};

// Opens the policy council for the player: every seated minister proposes a policy he finds
// feasible, and the proposals go on the choice panel (UiPolicyCouncil). Returns with the panel up.
void HoldPolicyCouncil();
// Asks the player whether to hold the council on wandering warlord a camped in his land and, on
// Yes, opens it (UiWanderCouncil) with every minister's answer on the choice panel.
void HoldWanderCouncil(int a);
// Draws the filled rows of the choice panel, two columns of four, and shows their radio buttons:
// mode 0 the answers to a wandering army, 1 the policies, 2 the votes of the title council.
void DrawMdlCouncil(int mode);
// Carries out for ActGun the answer of row SelIdx: SelValue = answer x 100 + the wandering
// warlord, SelSyou = the person who carries it out. A row that names no answer, warlord, person
// or camp city shows the error box and changes nothing.
void ExecWanderResponse();
