#pragma once
// What the end-to-end tests of saving and loading watch for: the texts of the save and load flow,
// and why the loader refuses the world a save has just failed on.
#include <string>

#include "state/save_layout.h"
#include "state/tables.h"

namespace e2e_test {

inline constexpr const char* kSaveQuestion = "ゲームの三年に一度の\r\nセーブを行いまか？";
inline constexpr const char* kSaved = "セーブを行いました。";
inline constexpr const char* kSaveLoadFailed = "セーブ/ロード処理に失敗しました。";
inline constexpr const char* kLoadGreeting = "セーブしていた所から";  // the aide's words after a load

// One line for a save that failed, while its failure box is up and the world is still the one
// that was encoded: the year and the loader's reason.
inline std::string SaveFailure() {
  std::string why;
  if (DecodeSaveFile(EncodeSaveFile(), &why)) why = "(the loader takes it now)";
  return "\n  year " + std::to_string(Year + YearBase) + ": " + why;
}

}  // namespace e2e_test
