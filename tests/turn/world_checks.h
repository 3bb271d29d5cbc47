/*
 * Sweeps the global Gun, Tosi and Syou tables with non-fatal EXPECT checks, so one call reports
 * every mismatch it meets instead of stopping at the first. One function tests single values and
 * the camp links, the other the links between persons and their places. Neither assigns to the
 * tables, so a test may call them in either order and repeatedly. The `when` text goes into each
 * failure message and tells which moment of play went wrong.
 */
#pragma once
// Checks of a world after years of play: every bounded quantity in its range, and the roster in
// step with itself (every seat and garrison slot holds the person whose record points there).
#include <gtest/gtest.h>

#include <string>

#include "state/tables.h"

namespace turn_test {

inline void ExpectWorldInRange(const std::string& when) {
  for (int w = GunFirst; w <= GunKan; ++w) {
    const TGun& g = Gun[w];
    EXPECT_GE(g.Troops, 0) << when << " warlord " << w;
    EXPECT_LE(g.Troops, 999999) << when << " warlord " << w;
    EXPECT_GE(g.Food, 0) << when << " warlord " << w;
    EXPECT_LE(g.Food, 999999) << when << " warlord " << w;
    EXPECT_GE(g.Fame, 0) << when << " warlord " << w;
    // The limit holds for the sum: Fame 990 with a bonus of 9 passes, with a bonus of 10 it fails.
    EXPECT_LE(g.Fame + g.FameBonus, 999) << when << " warlord " << w;
    EXPECT_GE(g.TosiCount, 0) << when << " warlord " << w;
    EXPECT_LE(g.TosiCount, 33) << when << " warlord " << w;
    EXPECT_GE(g.FarmRate, 0) << when << " warlord " << w;
    EXPECT_LE(g.FarmRate, 100) << when << " warlord " << w;
    // Camp links are tested from both ends, here from the warlord and below from the city, so a
    // link cleared on one side only is reported. 0 means no camp.
    if (w <= GunActorLast && g.CampTosi > 0) {
      EXPECT_EQ(Tosi[g.CampTosi].CampGun, w) << when << " camp of warlord " << w;
    }
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    EXPECT_GE(t.Garrison, 0) << when << " city " << c;
    EXPECT_LE(t.Garrison, 999999) << when << " city " << c;
    EXPECT_GE(t.TosiFood, 0) << when << " city " << c;
    EXPECT_LE(t.TosiFood, 999999) << when << " city " << c;
    EXPECT_GE(t.Develop, 0) << when << " city " << c;
    EXPECT_LE(t.Develop, 699) << when << " city " << c;
    EXPECT_GE(t.Support, 0) << when << " city " << c;
    EXPECT_LE(t.Support, 100) << when << " city " << c;
    if (t.CampGun > 0) {
      EXPECT_EQ(Gun[t.CampGun].CampTosi, c) << when << " city " << c;
    }
  }
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    // Persons out of play or without a warlord are exempt from the limits below.
    if (s.Status < 0 || s.SyouGun == 0) continue;
    EXPECT_LE(s.Loyalty, 6) << when << " person " << p;
    EXPECT_GE(s.Loyalty, -2) << when << " person " << p;
    EXPECT_LE(s.Merit, 9999) << when << " person " << p;
    if (s.Status == StSick) {
      // A sick person whose HealthMax is 29 fails, one with 30 passes.
      EXPECT_GT(s.HealthMax, 29) << when << " person " << p << " should have died";
    }
    // A civil official's unknown combat skills stay -2; no skill ever passes 69.
    for (int k = 0; k < SkillCount; ++k) {
      EXPECT_LE(s.Skill(k), 69) << when << " person " << p;
    }
  }
}

// Seats and garrison slots agree with the records of the persons on them, both ways.
inline void ExpectRosterConsistent(const std::string& when) {
  for (int w = GunFirst; w <= GunKan; ++w) {
    for (int k = 0; k < SeatCount; ++k) {
      const int p = Gun[w].Seat[k];
      // Skips seats that hold no regular person, which also keeps the index into Syou within
      // range.
      if (p < SyouFirst || p > SyouRegularLast) continue;
      EXPECT_EQ(Syou[p].SyouGun, w) << when << " seat " << k << " of warlord " << w;
      EXPECT_EQ(Syou[p].Place, PlaceHQ) << when << " seat " << k << " of warlord " << w;
      EXPECT_EQ(Syou[p].Slot, k) << when << " seat " << k << " of warlord " << w;
    }
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    for (int slot = 0; slot <= 1; ++slot) {
      const int p = Tosi[c].Officer(slot);
      if (p < SyouFirst || p > SyouRegularLast) continue;
      EXPECT_EQ(Syou[p].Place, c) << when << " slot " << slot << " of city " << c;
      EXPECT_EQ(Syou[p].Slot, slot) << when << " slot " << slot << " of city " << c;
      EXPECT_EQ(Syou[p].SyouGun, Tosi[c].Owner) << when << " slot " << slot << " of city " << c;
    }
  }
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    // The warlord number indexes Gun below, so it is bounded here first.
    if (s.Status < 0 || s.SyouGun < GunFirst || s.SyouGun > GunKan) continue;
    if (s.Place == PlaceHQ) {
      // Catches what the seat loop cannot: if persons 5 and 9 both record slot 3 of one warlord
      // and the seat holds 5, the seat loop passes and only 9 fails here.
      EXPECT_EQ(Gun[s.SyouGun].Seat[s.Slot], p) << when << " person " << p;
    } else if (s.Place >= TosiFirst && s.Place <= TosiLast) {
      EXPECT_EQ(Tosi[s.Place].Officer(s.Slot), p) << when << " person " << p;
    }
  }
}

}  // namespace turn_test
