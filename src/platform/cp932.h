#pragma once
// Shift-JIS text in the Windows code page (CP932). Game strings are CP932 bytes; every length and
// column the game counts is a byte count, and a double-byte character is never split.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::cp932 {

bool IsLeadByte(std::uint8_t b);   // first byte of a double-byte character
bool IsTrailByte(std::uint8_t b);  // a byte that may follow a lead byte

// Byte length of the character starting at `pos` (1 or 2; a lead byte at the very end, or one not
// followed by a trail byte, counts 1; 0 at or past the end).
std::size_t CharLength(std::string_view text, std::size_t pos);

// The character starting at `pos` as one number: the byte itself, or lead * 256 + trail.
std::uint16_t CharCode(std::string_view text, std::size_t pos);

// JIS X 0208 code (row byte * 256 + cell byte, both 0x21..0x7E) of the double-byte character
// `code`, by the Shift-JIS arithmetic; 0 when `code` lies outside the 94 x 94 JIS table.
std::uint16_t JisCode(std::uint16_t code);

// The longest prefix of at most `max_bytes` bytes that does not split a double-byte character.
std::string_view CutToBytes(std::string_view text, std::size_t max_bytes);

// Unicode code point of the character starting at `pos` (U+FFFD when it has none).
char32_t DecodeChar(std::string_view text, std::size_t pos);
char32_t DecodeCode(std::uint16_t code);  // the same for a CharCode

std::string ToUtf8(std::string_view text);     // for diagnostics and tests
std::string FromUtf8(std::string_view utf8);   // characters CP932 lacks become '?'

// Lines of `text` as the toolkit's word-wrapped label breaks it at `columns` byte columns:
// CR, LF and CR LF end a line; a line that would grow past `columns` breaks at its last break
// opportunity, which is a run of blanks (swallowed by the break) or the edge of a double-byte
// character; a line without one breaks between characters. A double-byte character is never split.
// Leading blanks of the text and after a line end stay. A final line end adds no empty line.
std::vector<std::string> WrapByColumns(std::string_view text, int columns);

}  // namespace platform::cp932
