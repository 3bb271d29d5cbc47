#pragma once
// The computer warlords' estimates of strength.

// Estimates warlord w's field-army strength into TGun.ArmyPower.
// Least form until the estimates exist: TGun.ArmyPower is left as it was.
void CalcGunArmyPower(int w);
