#pragma once
// printf-style formatting of game text into a string: CP932 bytes in, CP932 bytes out, so that a
// name's length in the result is its byte count.
#include <cstdio>
#include <string>
#include <string_view>

// The line break of every game text.
inline constexpr const char* kNl = "\r\n";

// The text with each "%s" filled with a line break.
std::string WithLineBreaks(std::string_view text);

template <typename... Args>
std::string FormatText(const char* format, Args... args) {
  static_assert(sizeof...(Args) > 0, "a text without arguments needs no formatting");
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, args...);
  return text;
}
