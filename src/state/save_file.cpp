#include "state/save_file.h"

#include <string>

#include "platform/file_read.h"
#include "platform/file_write.h"
#include "state/roster.h"

bool SaveFileExists(std::string_view name) {
  if (name.empty()) return false;
  // Only the opening counts: a file too large to be a save still exists, and its load is refused.
  const platform::FileReadStatus status = platform::ReadWholeFile(std::string(name), SaveFileMaxBytes).status;
  return status == platform::FileReadStatus::kOk || status == platform::FileReadStatus::kTooBig;
}

std::optional<SaveImage> ReadSaveFile() {
  const platform::FileReadResult file = platform::ReadWholeFile(SaveFileName, SaveFileMaxBytes);
  if (file.status != platform::FileReadStatus::kOk) return std::nullopt;
  return DecodeSaveFile(file.bytes);
}

bool WriteSaveFile() {
  RebuildDerivedData();
  const std::string bytes = EncodeSaveFile();
  // A file the loader refuses would take the place of a good save and could never be played again.
  if (!DecodeSaveFile(bytes)) return false;
  return platform::ReplaceFileAtomically(std::string(SaveFileName), bytes);
}

void RemoveSaveLeftovers() { platform::RemoveLeftoverTempFiles(std::string(SaveFileName)); }
