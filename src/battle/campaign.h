#pragma once
// A campaign from the decision to attack to the start of the battle.
#include <cstdint>

// The code of the last route warning shown (28, 38, 44 or 45), so that none is shown twice in a
// row; 0 at the main window's creation.
extern std::int8_t LastRouteAdvice;

// The defender's answer to an attack: the field army intercepts (the player is asked) or the city's
// garrison defends; then the battle starts.
// Least form until the campaigns exist: nobody answers and no battle starts.
void DecideDefence();
// Sets up a campaign of warlord w (on side atkSide) against city c. Least form: nothing is set up.
void InitBtl(int atkSide, int w, int c);
// The advisor's warning about the route. Least form: nobody warns.
void AdviseBtlRoute();
// Puts the troop amounts on the choice panel. Least form until the campaigns exist: no campaign
// can be prepared, and the player is back at the prompt.
void SelectSortieTroops();
// The advisors' verdict on the sortie. Least form: nobody speaks.
void CounselSortie();
// Appoints person p to the post picked (vanguard or staff). Least form: nobody is appointed.
void AppointSortieCommander(int p);
