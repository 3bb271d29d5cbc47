#pragma once
// The three logic modules of the game, DM1, DM2 and DM3: they carry no components, and their code
// is the game's routines in turn/, battle/ and events/, so the objects are empty; they are still
// created in the start-up order.

class TDM1 {};
class TDM2 {};
class TDM3 {};

extern TDM1* DM1;
extern TDM2* DM2;
extern TDM3* DM3;

// Creates DM1, DM2 and DM3 in this order (again after a previous program run in the same process).
void CreateLogicModules();
