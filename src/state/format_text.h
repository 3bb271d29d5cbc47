#pragma once
// printf-style formatting of game text into a string: CP932 bytes in, CP932 bytes out, so that a
// name's length in the result is its byte count.
#include <cstdio>
#include <string>

template <typename... Args>
std::string FormatText(const char* format, Args... args) {
  static_assert(sizeof...(Args) > 0, "a text without arguments needs no formatting");
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, args...);
  return text;
}
