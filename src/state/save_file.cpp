#include "state/save_file.h"

#include <string>

#include "platform/file_read.h"
#include "platform/file_write.h"
#include "state/roster.h"

namespace {

// What went wrong with the save file itself, as a diagnostic says it: "SaveDat1.kvs: <what>".
void FileFault(std::string* refusal, std::string_view what) {
  if (refusal == nullptr) return;
  refusal->assign(SaveFileName);
  refusal->append(": ");
  refusal->append(what);
}

// Why a file could not be read; for one too large to be a save, its size beside a save's.
std::string Unread(const platform::FileReadResult& file) {
  switch (file.status) {
    case platform::FileReadStatus::kMissing: return "no such file";
    case platform::FileReadStatus::kNotAFile: return "not a regular file";
    case platform::FileReadStatus::kTooBig: return SaveSizeFault(file.size);
    default: return "cannot be read";
  }
}

}  // namespace

bool SaveFileExists(std::string_view name) {
  if (name.empty()) return false;
  // Only the opening counts: a file too large to be a save still exists, and its load is refused.
  const platform::FileReadStatus status = platform::ReadWholeFile(std::string(name), SaveFileMaxBytes).status;
  return status == platform::FileReadStatus::kOk || status == platform::FileReadStatus::kTooBig;
}

std::optional<SaveImage> ReadSaveFile(std::string* refusal) {
  const platform::FileReadResult file = platform::ReadWholeFile(SaveFileName, SaveFileMaxBytes);
  if (file.status != platform::FileReadStatus::kOk) {
    FileFault(refusal, Unread(file));
    return std::nullopt;
  }
  std::optional<SaveImage> image = DecodeSaveFile(file.bytes, refusal);
  if (!image && refusal != nullptr) FileFault(refusal, std::string(*refusal));
  return image;
}

bool WriteSaveFile(std::string* refusal) {
  RebuildDerivedData();
  const std::string bytes = EncodeSaveFile();
  // A file the loader refuses would take the place of a good save and could never be played again.
  if (!DecodeSaveFile(bytes, refusal)) return false;
  if (platform::ReplaceFileAtomically(std::string(SaveFileName), bytes)) return true;
  FileFault(refusal, "cannot be written");
  return false;
}

void RemoveSaveLeftovers() { platform::RemoveLeftoverTempFiles(std::string(SaveFileName)); }
