#include "turn/treasures.h"

#include "state/adders.h"
#include "state/tables.h"
#include "turn/turns.h"

void RemoveSyouWeapon(int p) {
  if (!Syou.Contains(p)) return;
  TSyou& s = Syou[p];
  // The skill a weapon strengthens: 強打 for blades and polearms, 牽制 for the lighter arms, 弓術
  // for the bow.
  int skill = -1;
  switch (s.Weapon) {
    case 0: case 6: case 7: skill = 0; break;
    case 1: case 3: case 4: case 5: skill = 1; break;
    case 2: skill = 2; break;
    default: break;
  }
  if (skill >= 0) {
    AddSyouSkill(s.Skill(skill), -8);
    if (s.KnownSkill[skill] >= 0) s.KnownSkill[skill] = s.Skill(skill);  // the player saw it fall
  }
  s.Weapon = -1;
}

void AssignTreasure(int, int) {}

void BestowTreasure() {}
void ShowTreasureList() { PromptPlayerAction(); }
