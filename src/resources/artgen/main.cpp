// vantrel-artgen: draws the game's pictures and writes them as PNG files for the embedding step.
//
//   vantrel-artgen OUTPUT_FOLDER
//       every picture of the catalogue as NAME.png, and manifest.txt listing them
//   vantrel-artgen --preview SHEET.png SCALE [NAME...]
//       an enlarged contact sheet of the named pictures (all of them when none is named)
//
// Files whose contents have not changed are left untouched, so the build redoes only what the
// change of a picture requires.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/png.h"
#include "resources/artgen/art_catalogue.h"
#include "resources/artgen/draw_image.h"
#include "resources/artgen/pixel_art.h"
#include "resources/artgen/preview.h"
#include "resources/tools/file_update.h"
#include "resources/tools/manifest.h"

namespace {

using artgen::ArtError;
using artgen::ArtImage;

void Write(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::string error;
  if (!arttools::UpdateFile(path, bytes, error)) throw ArtError(error);
}

void WriteAll(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::vector<arttools::ManifestEntry> manifest;
  for (const ArtImage& art : artgen::Catalogue()) {
    std::vector<std::uint8_t> png = platform::EncodePng(artgen::DrawImage(art));
    if (png.empty()) throw ArtError(std::string(art.name) + ": the picture could not be encoded as PNG");
    Write((folder / arttools::ImageFileName(art.name)).string(), png);
    manifest.push_back({std::string(art.name), art.width, art.height, art.hotspot.x, art.hotspot.y,
                        arttools::Checksum(png)});
  }
  std::string error;
  if (!arttools::UpdateFile((folder / "manifest.txt").string(), arttools::FormatManifest(manifest), error))
    throw ArtError(error);
}

void WritePreview(const std::string& path, int scale, std::span<char* const> names) {
  std::span<const ArtImage> catalogue = artgen::Catalogue();
  std::vector<const ArtImage*> chosen;
  if (names.empty())
    for (const ArtImage& art : catalogue) chosen.push_back(&art);
  for (const char* name : names) {
    auto it = std::ranges::find(catalogue, std::string_view(name), &ArtImage::name);
    if (it == catalogue.end()) throw ArtError(std::string(name) + " is not in the catalogue");
    chosen.push_back(&*it);
  }
  std::string error;
  if (!platform::SavePngFile(path, artgen::MakeContactSheet(chosen, scale), &error)) throw ArtError(error);
}

int Usage() {
  std::fprintf(stderr,
               "usage: vantrel-artgen OUTPUT_FOLDER\n"
               "       vantrel-artgen --preview SHEET.png SCALE [NAME...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    artgen::CheckCatalogue(artgen::Catalogue());
    if (argc == 2 && std::string(argv[1]) != "--preview") {
      WriteAll(argv[1]);
      return 0;
    }
    if (argc >= 4 && std::string(argv[1]) == "--preview") {
      int scale = std::atoi(argv[3]);
      if (scale < 1 || scale > 32) return Usage();
      WritePreview(argv[2], scale, std::span<char* const>(argv + 4, argv + argc));
      return 0;
    }
    return Usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel-artgen: %s\n", e.what());
    return 1;
  }
}
