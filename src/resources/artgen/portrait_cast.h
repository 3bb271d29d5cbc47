#pragma once
// The cast of the portrait sheets: the look of every person who has a portrait of his own, and of
// the two pictures shared by many (a band of rebels, a chief of a local people).
#include <span>
#include <string_view>

#include "resources/artgen/portrait_look.h"

namespace artgen {

struct CastRow {
  int person;
  std::string_view name;  // the stored name (CP932), checked against the person table
  Look look;
};

std::span<const CastRow> Cast();
const Look& RebelBandLook();    // rebels, bandits and city soldiers
const Look& LocalPowerLook();   // local powers and foreign peoples

}  // namespace artgen
