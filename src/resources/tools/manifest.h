#pragma once
// The list of drawn images that the art generator hands to the embedding step: one line an image
// with its resource name, size, cursor hotspot and a checksum of its PNG file. The checksum makes
// the list change whenever a picture does, so the build re-embeds exactly when the art changed.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace arttools {

struct ManifestEntry {
  std::string name;
  int width = 0;
  int height = 0;
  int hotspot_x = -1;  // (-1, -1) for an image that is not a cursor
  int hotspot_y = -1;
  std::uint64_t checksum = 0;

  friend bool operator==(const ManifestEntry&, const ManifestEntry&) = default;
};

// Resource names are 1..32 ASCII letters, digits and underscores: they become file names and
// literals in generated code.
bool IsValidResourceName(std::string_view name);

// The PNG file of an image, relative to the manifest's folder.
std::string ImageFileName(std::string_view name);

std::uint64_t Checksum(std::span<const std::uint8_t> bytes);

std::string FormatManifest(std::span<const ManifestEntry> entries);
// False, with the line at fault in `error`, for a malformed list.
bool ParseManifest(std::string_view text, std::vector<ManifestEntry>& out, std::string& error);

}  // namespace arttools
