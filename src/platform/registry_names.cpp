#include "platform/registry_names.h"

namespace platform::registry_names {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsKeptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower-case hex is never written, so it is not read either
}

}  // namespace

std::optional<std::string> Encode(std::string_view name) {
  if (name.empty()) return std::string("%");
  std::string out;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsKeptAsIs(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0x0F];
    }
    if (out.size() > kMaxFileNameBytes) return std::nullopt;
  }
  return out;
}

std::optional<std::string> Decode(std::string_view file_name) {
  if (file_name == "%") return std::string();
  if (file_name.empty() || file_name.size() > kMaxFileNameBytes) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < file_name.size(); ++i) {
    const auto c = static_cast<unsigned char>(file_name[i]);
    if (IsKeptAsIs(c)) {
      out += file_name[i];
      continue;
    }
    if (c != '%' || i + 2 >= file_name.size()) return std::nullopt;
    const int high = HexValue(file_name[i + 1]);
    const int low = HexValue(file_name[i + 2]);
    // A byte Encode keeps as it is must not come back from an escape: one name, one file name.
    if (high < 0 || low < 0 || IsKeptAsIs(static_cast<unsigned char>(high * 16 + low))) {
      return std::nullopt;
    }
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

}  // namespace platform::registry_names
