/*
 * Turns the image list into text and back, one line an image with six fields parted by blanks.
 * Splitting at blanks works because a valid name contains none. FormatManifest and ParseLine must
 * agree on the order of the fields and the form of the checksum.
 */
#include "resources/tools/manifest.h"

#include <cinttypes>
#include <cstdio>
#include <sstream>

namespace arttools {

namespace {

constexpr std::string_view kHeader = "# name width height hotspot_x hotspot_y checksum";

// On false `entry` may be partly filled, so the caller drops it.
bool ParseLine(const std::string& line, ManifestEntry& entry) {
  std::istringstream in(line);
  std::string checksum;
  if (!(in >> entry.name >> entry.width >> entry.height >> entry.hotspot_x >> entry.hotspot_y >> checksum)) return false;
  std::string rest;
  if (in >> rest) return false;
  if (!IsValidResourceName(entry.name) || entry.width <= 0 || entry.height <= 0) return false;
  // Exactly the form "%016x" writes. Sixteen hex digits always fit 64 bits, so std::stoull below
  // cannot throw.
  if (checksum.size() != 16 || checksum.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
  entry.checksum = std::stoull(checksum, nullptr, 16);
  return true;
}

}  // namespace

// Compares against explicit ranges, so the answer does not depend on the locale.
bool IsValidResourceName(std::string_view name) {
  if (name.empty() || name.size() > 32) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string ImageFileName(std::string_view name) { return std::string(name) + ".png"; }

std::uint64_t Checksum(std::span<const std::uint8_t> bytes) {
  // FNV-1a, 64 bits: enough to notice that a picture changed.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  // The order matters: FNV-1a mixes the byte in before it multiplies. Empty input yields the
  // starting value.
  for (std::uint8_t b : bytes) {
    hash ^= b;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string FormatManifest(std::span<const ManifestEntry> entries) {
  std::string text(kHeader);
  text += '\n';
  for (const ManifestEntry& e : entries) {
    // Roomy for valid names: 32 characters, four numbers of up to 11, 16 digits, five blanks, the
    // newline and the final zero make 99.
    char line[160];
    std::snprintf(line, sizeof line, "%s %d %d %d %d %016" PRIx64 "\n", e.name.c_str(), e.width, e.height,
                  e.hotspot_x, e.hotspot_y, e.checksum);
    text += line;
  }
  return text;
}

// `out` is replaced only once every line has parsed. Empty text gives an empty list and true.
bool ParseManifest(std::string_view text, std::vector<ManifestEntry>& out, std::string& error) {
  std::vector<ManifestEntry> entries;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    ManifestEntry entry;
    if (!ParseLine(line, entry)) {
      error = "malformed manifest line " + std::to_string(number) + ": " + line;
      return false;
    }
    entries.push_back(std::move(entry));
  }
  out = std::move(entries);
  return true;
}

}  // namespace arttools
