#pragma once
// Who takes part in a visit: the visitor's life and visit count, and the warlords' chancellors
// read from saved numbers, each checked before it is used.
#include "state/adders.h"
#include "state/tables.h"

// Person p of the table, a number a saved seat or field may hold; 0 and anything else is nobody.
inline bool IsPerson(int p) { return p >= SyouFirst && p <= SyouLast; }

// The chancellor of warlord w, 0 when w or his chancellor field names nobody.
inline int ChancellorOf(int w) {
  if (w < GunFirst || w > GunKan) return 0;
  const int p = Gun[w].Chancellor;
  return IsPerson(p) ? p : 0;
}

inline bool IsVisitorDead(int v) { return Syou[v].Status == StDead; }

// A visitor past his years dies of age at his next event; true when he did.
inline bool DiesOfAge(int v, int last_year) {
  if (Year <= last_year) return false;
  Syou[v].Status = StDead;
  return true;
}

// Counts a dialogue visit of v to the player; true for the first. The count stops at the top of
// the merit it is kept in, the largest a save file takes.
inline bool CountsFirstVisit(int v) {
  if (Syou[v].Merit < MeritMax) Syou[v].Merit = static_cast<std::int16_t>(Syou[v].Merit + 1);
  return Syou[v].Merit <= 0;
}
