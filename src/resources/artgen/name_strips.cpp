#include "resources/artgen/name_strips.h"

#include <span>
#include <string>
#include <string_view>

#include "platform/cp932.h"
#include "resources/artgen/masked_strip.h"
#include "resources/artgen/name_glyphs.h"
#include "resources/artgen/pixel_art.h"
#include "resources/artgen/scenario_data.h"
#include "state/tables.h"

namespace artgen {

namespace {

// The names as they are written; the stored names hold a stand-in where CP932 has no character.
constexpr std::u32string_view kTosiNames[kTosiNameCells] = {U"鄴", U"兗州", U"譙", U"鄱陽", U"閩中"};
constexpr std::u32string_view kSyouNames[] = {U"公孫瓚", U"張郃", U"許褚", U"賈詡", U"龐統", U"龐徳"};

// The stored name must be as long as the written one and agree with it wherever CP932 can spell the
// written character; otherwise the picture would not fit the blanks the game leaves for the name.
void CheckStoredName(std::string_view stored, std::u32string_view written, int cell) {
  const std::string where = "name image " + std::to_string(cell) + " (stored as " + platform::cp932::ToUtf8(stored) + ")";
  if (int(stored.size()) != NameByteLength(written)) throw ArtError(where + " differs in length from its name");
  for (std::size_t i = 0; i < written.size(); ++i)
    if (Cp932Has(written[i]) && platform::cp932::DecodeChar(stored, 2 * i) != written[i])
      throw ArtError(where + " does not spell its name");
}

// Every cell the data names must have its name here, and each name its stored record.
template <typename Records>
void CheckCells(const Records& records, std::span<const std::u32string_view> names, int cells) {
  std::vector<bool> used(std::size_t(cells), false);
  for (const auto& record : records) {
    if (record.NameImg < 0) continue;
    if (record.NameImg >= int(names.size()))
      throw ArtError("name image " + std::to_string(record.NameImg) + " is used but has no picture");
    CheckStoredName(record.Name.View(), names[std::size_t(record.NameImg)], record.NameImg);
    used[std::size_t(record.NameImg)] = true;
  }
  for (std::size_t cell = 0; cell < names.size(); ++cell)
    if (!used[cell]) throw ArtError("name image " + std::to_string(cell) + " is drawn for nobody");
}

}  // namespace

void PaintTosiNameStrip(platform::Bitmap& image) {
  LoadScenarioData();
  CheckCells(Tosi, kTosiNames, kTosiNameCells);
  platform::Bitmap art = MaskedStripArt(image);
  for (int cell = 0; cell < kTosiNameCells; ++cell)
    DrawNameGlyphs(art, cell * kNameCellWidth, 0, kTosiNames[cell], platform::clNavy, true);
  WriteMaskedStrip(image, art);
}

void PaintSyouNameStrip(platform::Bitmap& image) {
  LoadScenarioData();
  CheckCells(Syou, kSyouNames, kSyouNameCells);
  for (std::size_t cell = 0; cell < std::size(kSyouNames); ++cell)
    DrawNameGlyphs(image, int(cell) * kNameCellWidth, 0, kSyouNames[cell], platform::clBlack, false);
}

}  // namespace artgen
