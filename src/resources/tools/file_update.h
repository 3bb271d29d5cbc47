#pragma once
// Whole-file reads and writes for the art build tools. A file is rewritten only when its contents
// change, so that the build does not redo the steps that depend on it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace arttools {

// Reads the whole file; false (and a message in `error`) when it cannot be read.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::string& error);

// Makes `path` hold exactly `bytes`, leaving the file (and its time stamp) alone when it already
// does. False (and a message in `error`) when it cannot be written.
bool UpdateFile(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);
bool UpdateFile(const std::string& path, const std::string& text, std::string& error);

}  // namespace arttools
