#pragma once
// The save file on disk: one slot, "SaveDat1.kvs" in the working directory, read whole and checked
// before use, and written whole so that a failed save leaves the previous one as it was.
#include <optional>
#include <string>
#include <string_view>

#include "state/save_layout.h"

inline constexpr std::string_view SaveFileName = "SaveDat1.kvs";

// Whether the named file can be opened for reading; an empty name never can.
bool SaveFileExists(std::string_view name);

// The checked image of the save file, or nothing when it cannot be read or is not a sound save;
// then `refusal`, when given, says why in one line after the file's name (the loader's reason, or
// what kept the file from being read; for a file of another size, its size and a save's), for
// diagnostics.
std::optional<SaveImage> ReadSaveFile(std::string* refusal = nullptr);

// Writes the running game to the save file through a temporary file renamed over the old one.
// The derived values are first computed from the world as a load computes them, so the game that
// goes on is the game that will be loaded. The bytes are checked by the loader before they are
// written: the writer reads the same field ranges and world rules. False when the file could not
// be written, or when its bytes are not a save that the loader takes: the old save is then
// untouched, and `refusal`, when given, says why (the loader's reason, or what kept the file from
// being written).
bool WriteSaveFile(std::string* refusal = nullptr);

// Removes the temporary files that a save killed half-way left beside the save file (a save itself
// removes them first too).
void RemoveSaveLeftovers();
