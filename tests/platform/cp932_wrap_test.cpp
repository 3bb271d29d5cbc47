// The word wrap of the word-wrapped labels, checked against plain cases and against the name
// positions that the person window (19 columns) and the message box (26 columns) paint names at.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/cp932.h"

namespace platform::cp932 {
namespace {

using Lines = std::vector<std::string>;

std::string Show(const Lines& lines) {
  std::string out;
  for (const std::string& line : lines) out += "|" + ToUtf8(line) + "|\n";
  return out;
}

TEST(WrapByColumns, Cases) {
  struct Case {
    const char* name;
    std::string text;
    int columns;
    Lines expected;
  };
  const Case cases[] = {
      {"empty text has no lines", "", 19, {}},
      {"short text", "abc", 19, {"abc"}},
      {"CR LF, CR and LF each end a line", "ab\r\ncd\ref\ngh", 19, {"ab", "cd", "ef", "gh"}},
      {"a final line end adds no line", "ab\r\n", 19, {"ab"}},
      {"empty lines between line ends", "ab\r\n\r\ncd", 19, {"ab", "", "cd"}},
      {"a lone line end is one empty line", "\r\n", 19, {""}},
      {"exactly full", "abcdefghi", 9, {"abcdefghi"}},
      {"break at the last blank", "aaaa bbbb cccc", 9, {"aaaa bbbb", "cccc"}},
      {"the break swallows the whole blank run", "aaaa    bbbb", 6, {"aaaa", "bbbb"}},
      {"blanks past the edge vanish", "abcdef   ", 6, {"abcdef"}},
      {"a word wider than the line breaks between characters", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"after a blank a long word still breaks at the blank", "ab cdefghij", 4, {"ab", "cdef", "ghij"}},
      {"leading blanks stay", "  ab cd", 5, {"  ab", "cd"}},
      {"leading blanks after a line end stay", "ab\r\n   cd", 19, {"ab", "   cd"}},
      {"Japanese breaks between characters", "あいうえおかきくけこ", 19, {"あいうえおかきくけ", "こ"}},
      {"a double-byte character is never split", "aあいう", 4, {"aあ", "いう"}},
      {"a double-byte character wider than the line stands alone", "あい", 1, {"あ", "い"}},
      {"single bytes after Japanese may start a line", "あいうabc", 7, {"あいう", "abc"}},
      {"Japanese after single bytes may start a line", "abcあい", 4, {"abc", "あい"}},
      {"halfwidth kana are single bytes", "ﾌｪｲｽﾞﾌｪｲｽﾞ", 5, {"ﾌｪｲｽﾞ", "ﾌｪｲｽﾞ"}},
      {"a blank before Japanese is swallowed at the break", "あいう  えお", 8, {"あいう", "えお"}},
      {"zero columns still make progress", "ab", 0, {"a", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapByColumns(c.text, c.columns), c.expected) << c.name << "\n" << Show(WrapByColumns(c.text, c.columns));
}

// Where byte `offset` of `text` lands after wrapping: {line, column}; {-1, -1} when it was swallowed.
struct Place {
  int line;
  int column;
  friend bool operator==(const Place&, const Place&) = default;
  friend void PrintTo(const Place& p, std::ostream* os) { *os << "line " << p.line << " column " << p.column; }
};

Place Locate(const std::string& text, int columns, std::size_t offset) {
  const Lines lines = WrapByColumns(text, columns);
  std::size_t pos = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Between two lines only line ends and swallowed blanks are left out.
    while (pos < text.size() && text.compare(pos, lines[i].size(), lines[i]) != 0) ++pos;
    if (offset >= pos && offset < pos + lines[i].size()) return {static_cast<int>(i), static_cast<int>(offset - pos)};
    pos += lines[i].size();
  }
  return {-1, -1};
}

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// One name overlay: the text up to the name's blanks, the blanks, the rest; and the offset in pixels
// at which the game paints the name (6 px a column, 12 px a line).
struct Overlay {
  const char* kind;
  std::string before;
  std::size_t length;
  std::string after;
  int x;
  int y;
};

void ExpectOverlay(const Overlay& o, int columns, int origin_x = 0) {
  const std::string text = o.before + Blanks(o.length) + o.after;
  const Place first = Locate(text, columns, o.before.size());
  const Place last = Locate(text, columns, o.before.size() + o.length - 1);
  EXPECT_EQ(first, (Place{o.y / 12, (o.x - origin_x) / 6})) << o.kind << "\n" << Show(WrapByColumns(text, columns));
  // The whole name stays on one line under its blanks.
  EXPECT_EQ(last, (Place{first.line, first.column + static_cast<int>(o.length) - 1})) << o.kind;
}

constexpr int kPersonColumns = 19;  // the person window's label: 114 px of the 12-pixel face
constexpr int kMessageColumns = 26;  // the message box's label: 159 px

TEST(WrapByColumns, PersonWindowNamePositions) {
  const std::string nl = "\r\n";
  const std::string text = "と申す人材を見つけました。" + nl + "登用されては如何でしょうか。";
  for (const std::size_t name : {2u, 4u, 6u}) {
    // A warlord's camp name is one character, or one and a Latin letter.
    for (const std::string& camp : {std::string("曹"), std::string("袁A")}) {
      const int camp_x = 6 * (static_cast<int>(camp.size()) + 7);
      const Overlay person[] = {
          {"3", "[", name, "]" + text, 6, 0},
          {"11", "はい。非才ながら、" + nl + "この", name, "、" + nl + "先君の志を達成するため、身命を賭してお仕えいたします。" + text, 24, 12},
          {"12", camp + "陣営の中央軍所属で名は[", name, "]。" + nl + text, 42, 12},
          {"13", "群雄の所属ではないが、名は[", name, "]。" + nl + text, 54, 12},
          {"14", "先生のご高説、" + nl + "またこの", name, "にお聞かせ下さい。" + text, 48, 12},
          {"15", "おお、さすがは" + nl + "[", name, "]!!" + text, 6, 12},
          {"16", "我が名は[", name, "]!!" + nl + text, 54, 0},
          {"17", "うわっ!!" + nl + "[", name, "]....。" + nl + text, 6, 12},
          {"18", "殿!!" + nl + "都で尚書令の任にあたっていた[", name, "]が....、" + text, 66, 24},
          {"19", "おお、[", name, "]" + text, 42, 0},
          {"21", "武芸大会、" + nl + "優勝者[", name, "]" + text, 42, 12},
          {"30", camp + "陣営の[", name, "]" + text, camp_x, 0},
          {"91", " 前将軍、[", name, "]" + text, 60, 0},
          {"95", " 丞相、[", name, "]" + text, 48, 0},
          {"1101", "河北の許昌 で、" + nl + "[", name, "]" + text, 6, 12},
          {"1401", "[", name, "]は許昌 " + text, 6, 0},
          {"1601", "河北の許昌 に" + nl + camp + "陣営の[", name, "]が" + nl + text, camp_x, 12},
          {"1701", "許昌 を守る人物、" + nl + "名は[", name, "]。" + nl + text, 30, 12},
          {"1801", "許昌 に潜む浪人、" + nl + "名は[", name, "]。" + nl + text, 30, 12},
          {"1901", "私と日頃から懇意の人物ですが、" + nl + "河北許昌 の人、" + nl + "[", name, "]。" + text, 6, 36},
      };
      for (const Overlay& o : person) ExpectOverlay(o, kPersonColumns);
    }
    // City names: the blanks of the city, with a person of four bytes where the kind names one.
    const int city_x = 6 * (static_cast<int>(name) + 4);
    const Overlay city[] = {
        {"1001", "", name, " " + text, 0, 0},
        {"1101", "河北の", name, " で、" + nl + "[    ]" + text, 36, 0},
        {"1201", "先ほど天文を観察していたところ、" + nl + "河北の", name, " " + text, 36, 24},
        {"1301", "河北の", name, " " + text, 36, 0},
        {"1401", "[" + Blanks(name) + "]は", 4, " " + text, city_x, 0},
        {"1501", "[" + Blanks(name) + "]が", 4, " " + text, city_x, 0},
        {"1601", "河北の", name, " に" + nl + "曹陣営の[    ]が" + nl + text, 36, 0},
        {"1701", "", name, " を守る人物、" + nl + "名は[    ]。" + nl + text, 0, 0},
        {"1901", "私と日頃から懇意の人物ですが、" + nl + "河北", name, " の人、" + nl + "[    ]。" + text, 24, 24},
    };
    for (const Overlay& o : city) ExpectOverlay(o, kPersonColumns);
  }
}

TEST(WrapByColumns, MessageBoxNamePositions) {
  // The message box paints in picture coordinates; its label starts 3 px in (the city's names 2 px
  // further right).
  const std::string long_text = "の城主となり、その勢力を大きく伸ばしています。";
  for (const std::size_t name : {2u, 4u, 6u}) {
    const Overlay overlays[] = {
        {"3", " [", name, "]" + long_text, 15, 0},
        {"220", " 配下でない[", name, "]と面談はできません。\r\n配下武将を選んでください。", 75, 0},
        {"1001", " ", name, " " + long_text, 11 - 2, 0},
        {"1301", " 河北の", name, " " + long_text, 47 - 2, 0},
        {"1501", " [" + Blanks(name) + "]が", 4, " " + long_text, 5 + 6 * (static_cast<int>(name) + 5) - 2, 0},
    };
    for (const Overlay& o : overlays) ExpectOverlay(o, kMessageColumns, 3);
  }
}

TEST(WrapByColumns, LinesKeepEveryCharacterWholeAndInOrder) {
  const std::string texts[] = {
      "はい。非才ながら、\r\nこの      、\r\n先君の志を達成するため、身命を賭してお仕えいたします。",
      " 年間収税ﾌｪｲｽﾞ <193年>  季間自然変化ﾌｪｲｽﾞ <30日>",
      "で悪政に怒った農民が蜂起いたしました!!\r\n鎮圧しますか?",
      "word  words   wordy a b c de fgh ijklmnopqrstuvwxyz",
      "　全角の空白　は区切りではない。",
  };
  for (const std::string& text : texts) {
    for (int columns = 1; columns <= 30; ++columns) {
      const Lines lines = WrapByColumns(text, columns);
      std::string joined;
      std::string kept;  // the text without line ends and blanks, which a break may swallow
      for (const std::string& line : lines) {
        for (std::size_t pos = 0; pos < line.size(); pos += CharLength(line, pos)) {
          // A line is wider than the label only when one character is.
          EXPECT_TRUE(line.size() <= static_cast<std::size_t>(columns) || line.size() == CharLength(line, 0))
              << ToUtf8(text) << " @" << columns;
        }
        ASSERT_EQ(CutToBytes(line, line.size()), line) << "split character in " << ToUtf8(line);
        joined += line;
      }
      for (const char c : text) if (c != ' ' && c != '\r' && c != '\n') kept += c;
      std::string joined_kept;
      for (const char c : joined) if (c != ' ') joined_kept += c;
      EXPECT_EQ(joined_kept, kept) << ToUtf8(text) << " @" << columns;
    }
  }
}

}  // namespace
}  // namespace platform::cp932
