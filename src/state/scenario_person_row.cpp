/*
 * Copies a row of scenario data into the person table, stopping after name and status for a person
 * dead or not in play, whose other fields keep their earlier values.
 */
#include "state/scenario_person_row.h"

#include "state/tables.h"

void SetSyouRow(int p, const SyouRow& row) {
  TSyou& s = Syou[p];
  s.Name = row.Name;
  s.Status = row.Status;
  if (row.Status == StNotInPlay || row.Status == StDead) return;
  s.NameImg = row.NameImg;
  s.Bu = row.Bu;
  s.Chi = row.Chi;
  s.Sei = row.Sei;
  s.SyouType = row.SyouType;
  s.FavPolicy = row.FavPolicy;
  s.Fidelity = row.Fidelity;
  s.Affinity = row.Affinity;
  s.SyouGun = row.SyouGun;
  s.Place = row.Place;
  s.Slot = row.Slot;
  s.Loyalty = row.Loyalty;
  s.Weapon = row.Weapon;
  s.Merit = row.Merit;
}
