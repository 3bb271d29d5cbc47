#pragma once
// What the screenshot tests share: a scenario built from a fixed seed with the picture sheets
// loaded, and the pictures they write to screens/ for a look by eye.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "battle/battle_state.h"
#include "platform/bitmap.h"
#include "platform/png.h"
#include "platform/rnd.h"
#include "state/scenario.h"
#include "state/tables.h"
#include "ui/picture_sheets.h"

namespace ui_test {

inline void SaveScreen(const platform::Bitmap& picture, const std::string& name) {
  std::filesystem::create_directories("screens");
  std::string error;
  EXPECT_TRUE(platform::SavePngFile("screens/" + name, picture, &error)) << error;
}

// Scenario `scenario` as a new game lays it out, always from the same draws.
inline void BuildSeededScenario(int scenario) {
  platform::SetRandomSource(nullptr);
  platform::SetTimeReseeding(false);
  platform::SeedRandom(193);
  Scenario = static_cast<std::int8_t>(scenario);
  InitScenario();
  LoadPictureSheets();
  GamePhase = PhaseGame;
}

// A shown battle of warlord 1 (side 0, invading) against warlord 2 (side 1, intercepting), each
// side led by its ruler with the man in seat 1 as staff officer; troops and morale are left to the
// test.
inline void ShownBattleOfTheFirstTwoRulers() {
  BtlState = TBtlState{};
  BtlState.BtlDisplay = 1;
  for (int s = 0; s <= 1; ++s) {
    const TGun& g = Gun[s + 1];
    TBtlSide& side = BtlSide[s];
    side = TBtlSide{};
    side.SideGun = static_cast<std::uint8_t>(s + 1);
    side.SideKind = static_cast<std::uint8_t>(s + 1);
    side.Vanguard = g.Ruler;
    side.Staff = g.Seat[1] != g.Ruler ? g.Seat[1] : 0;
  }
}

}  // namespace ui_test
