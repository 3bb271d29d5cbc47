#pragma once
// What the screenshot tests share: a scenario built from a fixed seed with the picture sheets
// loaded, and the pictures they write to screens/ for a look by eye.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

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

}  // namespace ui_test
