#pragma once
// Shift-JIS text in the Windows code page (CP932). Game strings are CP932 bytes; every length and
// column the game counts is a byte count, and a double-byte character is never split.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::cp932 {

bool IsLeadByte(std::uint8_t b);  // first byte of a double-byte character

// Byte length of the character starting at `pos` (1 or 2; a lead byte at the very end counts 1).
std::size_t CharLength(std::string_view text, std::size_t pos);

// The longest prefix of at most `max_bytes` bytes that does not split a double-byte character.
std::string_view CutToBytes(std::string_view text, std::size_t max_bytes);

// Unicode code point of the character starting at `pos` (U+FFFD when it has none).
char32_t DecodeChar(std::string_view text, std::size_t pos);

std::string ToUtf8(std::string_view text);     // for diagnostics and tests
std::string FromUtf8(std::string_view utf8);   // characters CP932 lacks become '?'

// Lines of `text` as the toolkit's word-wrapped label breaks it at `columns` byte columns.
std::vector<std::string> WrapByColumns(std::string_view text, int columns);

}  // namespace platform::cp932
