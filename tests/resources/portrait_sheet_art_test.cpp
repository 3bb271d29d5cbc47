// The portrait sheets: each person's cell, by the game's portrait table, holds a picture of its
// own, and no two persons with portraits of their own share a picture.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "resources/resources.h"
#include "state/scenario.h"
#include "state/tables.h"

namespace {

using platform::Bitmap;

// Follows the portrait table from a person's number to a sheet and a cell, and cuts that cell out
// as a vector of pixels. The vectors serve as map keys, so two persons with the same picture meet
// at one entry. Persons whose numbers share a cell by design are let off, and the scenario has to
// be set up first because empty records are known by their names.
constexpr int kCellWidth = 100, kCellHeight = 120, kColumns = 6;

struct Cell {
  const char* sheet;
  int cell;
};

// Where the game finds a person's portrait.
Cell CellOf(int p) {
  // Cells 0 to 22. Persons 124 to 136 go on from there in the same sheet, at cells 23 to 35.
  if (p >= 1 && p <= 23) return {"BM_KAO1", p - 1};
  // Cells 2 to 26. Cells 0 and 1 are left for the two groups that share a picture, 120 to 122 and
  // 111 to 119.
  if (p >= 24 && p <= 48) return {"BM_KAO2", p - 22};
  if (p >= 49 && p <= 84) return {"BM_KAO3", p - 49};
  if (p >= 85 && p <= 110) return {"BM_KAO4", p - 85};
  if (p >= 111 && p <= 119) return {"BM_KAO2", 1};
  if (p >= 120 && p <= 122) return {"BM_KAO2", 0};
  if (p >= 124 && p <= 136) return {"BM_KAO1", p - 101};
  return {"BM_KAO2", 27};  // 137, the bureaucrat
}

std::vector<platform::Color> PixelsOf(const Bitmap& sheet, int cell) {
  std::vector<platform::Color> pixels;
  // Cells run row by row, six to a row: cell 29 is column 5, row 4, so it starts at (500, 480).
  const int left = (cell % kColumns) * kCellWidth, top = (cell / kColumns) * kCellHeight;
  for (int y = top; y < top + kCellHeight; ++y)
    for (int x = left; x < left + kCellWidth; ++x) pixels.push_back(sheet.Pixel(x, y));
  return pixels;
}

TEST(PortraitSheetArt, EveryPersonHasAPortraitOfHisOwn) {
  for (int p = 0; p <= SyouSentinel; ++p) {
    ResetSyou(p);
    SetSyouScen1(p);
  }
  std::map<std::string, Bitmap> sheets;
  for (const char* name : {"BM_KAO1", "BM_KAO2", "BM_KAO3", "BM_KAO4"}) ASSERT_TRUE(resources::LoadBitmap(name, sheets[name]));

  std::map<std::vector<platform::Color>, int> owner;  // picture -> the first person shown by it
  for (int p = 1; p <= SyouKanryou; ++p) {
    // Person 123 has no branch in CellOf and would fall through to the picture of 137, so he is
    // left out along with the placeholder names.
    if (p == 123 || Syou[p].Name == "－－") continue;
    SCOPED_TRACE("person " + std::to_string(p));
    const Cell cell = CellOf(p);
    const std::vector<platform::Color> pixels = PixelsOf(sheets[cell.sheet], cell.cell);
    EXPECT_GE(std::set<platform::Color>(pixels.begin(), pixels.end()).size(), 20u) << "not a portrait";
    // An existing key is left as it is, so the entry goes on naming the first person with that
    // picture, and that name goes into the message.
    const auto [it, fresh] = owner.emplace(pixels, p);
    // The groups begin at 111 and 120, and those two are not let off: their picture must still be
    // new.
    const bool shares_by_design = (p > 111 && p <= 119) || (p > 120 && p <= 122);
    if (!shares_by_design) {
      EXPECT_TRUE(fresh) << "looks like person " << it->second;
    }
  }
  // CellOf leads to at most 126 different cells for the persons tested, so up to 16 may drop out
  // as placeholders. Without this floor, a scenario of empty records would pass.
  EXPECT_GE(owner.size(), 110u);
}

// Cell 29 is the last of the 6 x 5 cells in this sheet, and CellOf gives it to no person.
TEST(PortraitSheetArt, TheCityAreaWindowFindsItsPictureInTheLastCell) {
  Bitmap sheet;
  ASSERT_TRUE(resources::LoadBitmap("BM_KAO2", sheet));
  const std::vector<platform::Color> pixels = PixelsOf(sheet, 29);
  EXPECT_GE(std::set<platform::Color>(pixels.begin(), pixels.end()).size(), 20u);
}

}  // namespace
