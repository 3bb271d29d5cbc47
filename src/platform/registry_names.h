#pragma once
// File names for the keys and values of the option store. A name is a byte string (Shift-JIS from
// the game); its file name keeps letters, digits, '_' and '-' and writes every other byte as %XX,
// so "..", a slash, a dot or a control byte can never reach the file system as such.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::registry_names {

// The longest file name a name may take; longer names are refused rather than cut.
inline constexpr std::size_t kMaxFileNameBytes = 240;

// The file name for `name`; nullopt when it would be longer than kMaxFileNameBytes. The empty name
// (a key's unnamed value) has the file name "%".
std::optional<std::string> Encode(std::string_view name);

// The name a file name stands for; nullopt for a file name Encode never makes (so stray files and
// hand-made folders are not taken for keys or values).
std::optional<std::string> Decode(std::string_view file_name);

}  // namespace platform::registry_names
