#pragma once
// The roster invariant that every test moving persons checks after each step: every person in play
// stands in exactly one seat or slot, the one his record names.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "state/tables.h"

namespace turn_test {

inline bool InPlayOnBoard(int p) {
  const TSyou& s = Syou[p];
  return s.Status >= 0 && s.SyouGun >= GunFirst && s.SyouGun <= GunNeutral && s.Place >= 0;
}

// Every occupied seat and garrison slot holds a person in play whose record names that very slot
// (closed seats hold the bureaucrat, a local power commands his own city); every person in play
// on the board stands where his record says. Together: each stands in exactly one place.
inline ::testing::AssertionResult RosterSound() {
  std::ostringstream faults;
  for (int w = GunFirst; w <= GunKan; ++w) {
    for (int k = 0; k < SeatCount; ++k) {
      const int q = Gun[w].Seat[k];
      if (q == 0 || q == SyouKanryou) continue;
      if (!Syou.Contains(q) || !InPlayOnBoard(q) || Syou[q].SyouGun != w || Syou[q].Place != PlaceHQ ||
          Syou[q].Slot != k) {
        faults << "seat " << k << " of warlord " << w << " holds person " << q << " who is not there; ";
      }
    }
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    for (int s = 0; s <= 1; ++s) {
      const int q = Tosi[c].Officer(s);
      if (q == 0 || (s == 0 && q == Tosi[c].LocalPower)) continue;
      if (!Syou.Contains(q) || !InPlayOnBoard(q) || Syou[q].Place != c || Syou[q].Slot != s) {
        faults << "slot " << s << " of city " << c << " holds person " << q << " who is not there; ";
      }
    }
  }
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    if (!InPlayOnBoard(p)) continue;
    const TSyou& s = Syou[p];
    bool there = false;
    if (s.Place == PlaceHQ) {
      there = s.SyouGun <= GunKan && s.Slot >= 0 && s.Slot < SeatCount && Gun[s.SyouGun].Seat[s.Slot] == p;
    } else if (s.Place <= TosiLast) {
      there = TTosi::IsGarrisonSlot(s.Slot) && Tosi[s.Place].Officer(s.Slot) == p;
    }
    if (!there) faults << "person " << p << " is not at place " << int{s.Place} << " slot " << int{s.Slot} << "; ";
  }
  const std::string text = faults.str();
  if (text.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << text;
}

}  // namespace turn_test
