#include "platform/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::cp932 {
namespace {

std::string Utf8(const char8_t* text) { return std::string(reinterpret_cast<const char*>(text)); }

TEST(Cp932Bytes, LeadAndTrailBytes) {
  struct Case {
    int byte;
    bool lead;
    bool trail;
  };
  const Case cases[] = {{0x20, false, false}, {0x3F, false, false}, {0x40, false, true},  {0x7E, false, true},
                        {0x7F, false, false}, {0x80, false, true},  {0x81, true, true},   {0x9F, true, true},
                        {0xA0, false, true},  {0xB1, false, true},  {0xDF, false, true},  {0xE0, true, true},
                        {0xFC, true, true},   {0xFD, false, false}, {0xFF, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsLeadByte(static_cast<std::uint8_t>(c.byte)), c.lead) << std::hex << c.byte;
    EXPECT_EQ(IsTrailByte(static_cast<std::uint8_t>(c.byte)), c.trail) << std::hex << c.byte;
  }
}

TEST(Cp932Bytes, CharLengthAndCode) {
  const std::string text = "aあｱ";  // 'a', two bytes, one halfwidth byte
  EXPECT_EQ(CharLength(text, 0), 1u);
  EXPECT_EQ(CharLength(text, 1), 2u);
  EXPECT_EQ(CharLength(text, 3), 1u);
  EXPECT_EQ(CharLength(text, 4), 0u);
  EXPECT_EQ(CharCode(text, 1), 0x82A0);
  EXPECT_EQ(CharCode(text, 3), 0xB1);
  // A lead byte at the end, or before a byte that cannot follow it, stands alone.
  EXPECT_EQ(CharLength("a\x82", 1), 1u);
  EXPECT_EQ(CharLength("\x82\r\n", 0), 1u);
  EXPECT_EQ(CharCode("\x82\r", 0), 0x82);
}

TEST(Cp932Bytes, CutToBytesNeverSplitsACharacter) {
  struct Case {
    std::string text;
    std::size_t max;
    std::string expected;
  };
  const Case cases[] = {{"あいう", 3, "あ"},     {"あいう", 4, "あい"}, {"aあ", 2, "a"},
                        {"abc", 10, "abc"},      {"abc", 0, ""},       {"ｱｲｳ", 2, "ｱｲ"},
                        {"曹操軍", 5, "曹操"}, {"", 4, ""}};
  for (const Case& c : cases) EXPECT_EQ(CutToBytes(c.text, c.max), c.expected) << ToUtf8(c.text) << " " << c.max;
}

TEST(Cp932Jis, KnownCodes) {
  struct Case {
    std::uint16_t sjis;
    std::uint16_t jis;
  };
  const Case cases[] = {
      {0x82A0, 0x2422},  // あ
      {0x889F, 0x3021},  // 亜, first kanji
      {0x8141, 0x2122},  // 、
      {0x817E, 0x215F},  // ×, last cell before the gap at 0x7F
      {0x8180, 0x2160},  // ÷, first cell after it
      {0x81FC, 0x227E},  // the even row's last cell
      {0xEAA4, 0x7426},  // 熙, the last character of the table
      {0x8740, 0x2D21},  // ① of CP932's row 13: inside the 94 x 94 table
      {0xEFFC, 0x7E7E},  // the last cell of the table
      {0xF040, 0},       // user-defined area, outside the table
      {0xFA40, 0},       // IBM extension, outside the table
      {0x817F, 0},       // 0x7F is no trail byte
      {0x00B1, 0},       // a single byte
  };
  for (const Case& c : cases) EXPECT_EQ(JisCode(c.sjis), c.jis) << std::hex << c.sjis;
}

TEST(Cp932Jis, EveryJisCodeComesBackFromItsShiftJisCode) {
  for (unsigned row = 0x21; row <= 0x7E; ++row) {
    for (unsigned cell = 0x21; cell <= 0x7E; ++cell) {
      // JIS to Shift-JIS, the other way round.
      const unsigned lead = (row + 1) / 2 + (row <= 0x5E ? 0x70 : 0xB0);
      unsigned trail = row % 2 ? cell + 0x1F : cell + 0x7E;
      if (row % 2 && trail >= 0x7F) ++trail;
      ASSERT_EQ(JisCode(static_cast<std::uint16_t>(lead << 8 | trail)), row << 8 | cell) << std::hex << row << cell;
    }
  }
}

TEST(Cp932Unicode, DecodeChar) {
  EXPECT_EQ(DecodeChar("あ", 0), U'あ');
  EXPECT_EQ(DecodeChar("ｱ", 0), U'ｱ');
  EXPECT_EQ(DecodeChar("A", 0), U'A');
  EXPECT_EQ(DecodeChar("～", 0), U'～');
  EXPECT_EQ(DecodeChar("\x80", 0), U'\xFFFD');
  EXPECT_EQ(DecodeChar("\x82", 0), U'\xFFFD');
  EXPECT_EQ(DecodeChar("A", 5), U'\xFFFD');
  EXPECT_EQ(DecodeCode(0x889F), U'亜');
}

// The table of code points, made row by row as codes are asked for, agrees with the converter's
// reading of the bytes for every code, asked for in an order that jumps between rows; a code the
// converter refuses is the replacement character.
TEST(Cp932Unicode, EveryCodeDecodesAsItsBytesConvert) {
  // The first code point of UTF-8 text; CP932 has none beyond three bytes.
  const auto first_code_point = [](const std::string& utf8) -> char32_t {
    const auto at = [&utf8](std::size_t i) { return char32_t{static_cast<unsigned char>(utf8.at(i))}; };
    if (at(0) < 0x80) return at(0);
    if (at(0) < 0xE0) return (at(0) & 0x1F) << 6 | (at(1) & 0x3F);
    return (at(0) & 0x0F) << 12 | (at(1) & 0x3F) << 6 | (at(2) & 0x3F);
  };
  for (unsigned trail = 0; trail < 0x100; ++trail) {
    for (unsigned lead = 0; lead < 0x100; ++lead) {
      const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
      std::string bytes;
      if (lead != 0) bytes += static_cast<char>(lead);
      bytes += static_cast<char>(trail);
      const bool one_char = lead == 0 ? !IsLeadByte(static_cast<std::uint8_t>(trail))
                                      : IsLeadByte(static_cast<std::uint8_t>(lead)) &&
                                            IsTrailByte(static_cast<std::uint8_t>(trail));
      if (one_char) {
        ASSERT_EQ(DecodeCode(code), first_code_point(ToUtf8(bytes))) << std::hex << code;
      } else {
        ASSERT_EQ(DecodeCode(code), U'\xFFFD') << std::hex << code;
      }
    }
  }
}

TEST(Cp932Unicode, RoundTripThroughUtf8) {
  const std::string game = "[1]群雄旗揚   (193年～) 季間自然変化ﾌｪｲｽﾞ ①";
  const std::string utf8 = Utf8(u8"[1]群雄旗揚   (193年～) 季間自然変化ﾌｪｲｽﾞ ①");
  EXPECT_EQ(ToUtf8(game), utf8);
  EXPECT_EQ(FromUtf8(utf8), game);
}

TEST(Cp932Unicode, BadInputBecomesReplacementCharacters) {
  // Characters CP932 lacks and malformed or cut-off UTF-8 give one '?' each.
  const std::string missing = Utf8(u8"鄴都");  // 鄴 has no CP932 code
  EXPECT_EQ(FromUtf8(missing), "?都");
  EXPECT_EQ(FromUtf8(std::string("a\xFF" "b")), "a?b");
  EXPECT_EQ(FromUtf8(std::string("a\xE3\x81")), "a?");
  EXPECT_EQ(FromUtf8(std::string("\xC0\xAF" "x")), "??x");
  // Malformed CP932 decodes to U+FFFD and keeps the bytes after it.
  EXPECT_EQ(ToUtf8(std::string("\x82\r\n")), Utf8(u8"\uFFFD\r\n"));
  EXPECT_EQ(ToUtf8(std::string("a\x80")), Utf8(u8"a\uFFFD"));
}

}  // namespace
}  // namespace platform::cp932
