/*
 * Fills the four portrait sheets cell by cell. A sheet number and a cell index are turned into a
 * kind of content; for a person, the cast row found by number supplies the look, once it has been
 * checked against the scenario record. Each cell is painted on a bitmap of its own and then copied
 * to its place in the grid. Mismatches between cast and records, twin looks and a wrong sheet size
 * end in an ArtError.
 */
#include "resources/artgen/portraits.h"

#include <string>

#include "platform/canvas.h"
#include "platform/cp932.h"
#include "resources/artgen/city_pictures.h"
#include "resources/artgen/pixel_art.h"
#include "resources/artgen/portrait_cast.h"
#include "resources/artgen/scenario_data.h"
#include "state/tables.h"

namespace artgen {

namespace {

enum class Content { Person, RebelBand, LocalPower, CityView, Unused };

// The defaults make a plain `return {}` mean an unused cell; `person` matters only for
// Content::Person.
struct CellContent {
  Content content = Content::Unused;
  int person = 0;
};

CellContent Person(int p) { return {Content::Person, p}; }

// The game's portrait table read backwards: what each cell of each sheet shows.
CellContent ContentOf(int sheet, int cell) {
  // Sheets count from 1, cells from 0 along the rows. On sheet 1, cell 22 is person 23 and cell 23
  // jumps to person 124.
  switch (sheet) {
    case 1:
      if (cell <= 22) return Person(cell + 1);         // persons 1..23
      return Person(cell + 101);                       // heirs 124..129, court and visitors 130..136
    case 2:
      if (cell == 0) return {Content::RebelBand, 0};   // persons 120..122
      if (cell == 1) return {Content::LocalPower, 0};  // persons 111..119
      if (cell <= 26) return Person(cell + 22);        // persons 24..48
      if (cell == 27) return Person(SyouKanryou);
      if (cell == 29) return {Content::CityView, 0};   // the picture of the city-area window
      return {};
    case 3:
      return Person(cell + 49);  // persons 49..84
    default:
      if (cell <= 25) return Person(cell + 85);  // persons 85..110
      return {};
  }
}

const CastRow* CastOf(int person) {
  for (const CastRow& row : Cast())
    if (row.person == person) return &row;
  return nullptr;
}

// A person whose record is empty has no face; anyone else must have his own, under his name.
const Look* LookOf(int person) {
  LoadScenarioData();
  const std::string_view stored = Syou[person].Name.View();
  const CastRow* row = CastOf(person);
  // Compared byte for byte, so the literal must be in the encoding of the stored name, which is
  // code page 932; only the messages are converted to UTF-8.
  if (stored == "－－") {
    if (row) throw ArtError("person " + std::to_string(person) + " has a portrait but an empty record");
    return nullptr;
  }
  if (!row) throw ArtError("person " + std::to_string(person) + " (" + platform::cp932::ToUtf8(stored) + ") has no portrait");
  // Catches a cast row whose number has slipped to another person.
  if (row->name != stored)
    throw ArtError("the portrait of person " + std::to_string(person) + " is drawn for " +
                   platform::cp932::ToUtf8(row->name) + ", but the person is " + platform::cp932::ToUtf8(stored));
  return &row->look;
}

void CheckDistinct() {
  const std::span<const CastRow> cast = Cast();
  // Starting j at i + 1 compares each pair once. Two looks count as equal only if all their fields
  // match.
  for (std::size_t i = 0; i < cast.size(); ++i)
    for (std::size_t j = i + 1; j < cast.size(); ++j)
      if (cast[i].look == cast[j].look)
        throw ArtError("persons " + std::to_string(cast[i].person) + " and " + std::to_string(cast[j].person) +
                       " would look the same");
}

void PaintUnused(platform::Bitmap& cell) {
  cell.Resize(kKaoWidth, kKaoHeight, platform::clSilver);
}

void PaintSheet(platform::Bitmap& image, int sheet) {
  CheckDistinct();
  const int rows = kKaoSheetRows[sheet - 1];
  // The caller must have sized the image beforehand: 600 x 720 for sheets 1 and 3, 600 x 600 for
  // the others.
  if (image.Width() != kKaoColumns * kKaoWidth || image.Height() != rows * kKaoHeight)
    throw ArtError("portrait sheet " + std::to_string(sheet) + " has the wrong size");
  platform::Canvas canvas(image);
  for (int cell = 0; cell < kKaoColumns * rows; ++cell) {
    platform::Bitmap picture(kKaoWidth, kKaoHeight);
    const CellContent content = ContentOf(sheet, cell);
    switch (content.content) {
      case Content::Person:
        if (const Look* look = LookOf(content.person))
          PaintPortrait(picture, *look);
        else
          PaintUnused(picture);
        break;
      case Content::RebelBand: PaintPortrait(picture, RebelBandLook()); break;
      case Content::LocalPower: PaintPortrait(picture, LocalPowerLook()); break;
      case Content::CityView: PaintCityView(picture); break;
      case Content::Unused: PaintUnused(picture); break;
    }
    // Cell 8, for example, is column 2 of row 1 and lands at (200, 120).
    canvas.Draw((cell % kKaoColumns) * kKaoWidth, (cell / kKaoColumns) * kKaoHeight, picture);
  }
}

}  // namespace

void PaintKaoSheet1(platform::Bitmap& image) { PaintSheet(image, 1); }
void PaintKaoSheet2(platform::Bitmap& image) { PaintSheet(image, 2); }
void PaintKaoSheet3(platform::Bitmap& image) { PaintSheet(image, 3); }
void PaintKaoSheet4(platform::Bitmap& image) { PaintSheet(image, 4); }

}  // namespace artgen
