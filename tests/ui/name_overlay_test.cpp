// Where the blanks left for names land once a word-wrapped label has broken the text, and how a run
// that the wrap would swallow is moved to a line of its own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/cp932.h"
#include "ui/name_overlay.h"
#include "support/test_text.h"

namespace {

std::string Utf8(const std::string& sjis) { return platform::cp932::ToUtf8(sjis); }

TEST(WrapWithOffsets, GivesTheLabelsLinesWithTheirPlaces) {
  const std::string texts[] = {
      "",
      "abc",
      "ab\r\ncd\ref\ngh",
      "ab\r\n\r\ncd",
      "\r\n",
      "aaaa    bbbb cccc",
      "  ab cd efgh",
      "abcdefghijklmnopqrstuvwxyz",
      "                        xyz",
      Sjis(u8"都で尚書令の任にあたっていた[         ]が....、"),
      Sjis(u8"はい。非才ながら、\r\nこの      、\r\n先君の志を達成するため、身命を賭してお仕えいたします。"),
      Sjis(u8"あいう  えお かきく"),
  };
  for (const std::string& text : texts) {
    for (const int columns : {4, 6, 19, 26}) {
      const std::vector<std::string> lines = platform::cp932::WrapByColumns(text, columns);
      const std::vector<WrappedLine> placed = WrapWithOffsets(text, columns);
      ASSERT_EQ(placed.size(), lines.size()) << Utf8(text) << " @" << columns;
      std::size_t previous_end = 0;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(text.substr(placed[i].start, placed[i].length), lines[i]) << Utf8(text) << " @" << columns << " line " << i;
        // Lines follow one another; between them lie only line ends and swallowed blanks.
        EXPECT_GE(placed[i].start, previous_end);
        for (std::size_t gap = previous_end; gap < placed[i].start; ++gap) {
          EXPECT_TRUE(text[gap] == ' ' || text[gap] == '\r' || text[gap] == '\n') << Utf8(text) << " @" << columns;
        }
        previous_end = placed[i].start + placed[i].length;
      }
    }
  }
}

TEST(NamedText, PlacesEachRunWhereTheLabelShowsIt) {
  struct Case {
    const char* name;
    std::vector<std::string> pieces;  // texts and, as "#n", runs of n blanks
    int columns;
    std::vector<std::pair<int, int>> places;  // x, y
    std::string shown;  // the text as the label gets it, every blank as '_'
  };
  const Case cases[] = {
      {"a run on the first line", {"[", "#6", "]abc"}, 19, {{6, 0}}, "[______]abc"},
      {"a run after a line end", {"ab\r\ncd", "#4"}, 19, {{12, 12}}, "ab\r\ncd____"},
      {"a run on a wrapped line", {"abcdefghij klmn", "#3", "o"}, 12, {{24, 12}}, "abcdefghij_klmn___o"},
      {"two runs on one line", {"[", "#4", "]x", "#6", " y"}, 26, {{6, 0}, {42, 0}}, "[____]x_______y"},
      {"a run at the line's end is swallowed: it moves to the next line", {"abcdefghijk[", "#9", "]z"}, 19,
       {{0, 12}}, "abcdefghijk[\r\n_________]z"},
      {"the run after a moved one follows the break", {"abcdefghijk[", "#9", "]", "#4", " q"}, 19,
       {{0, 12}, {60, 12}}, "abcdefghijk[\r\n_________]_____q"},
      {"text that cannot follow the run drags it down too", {"[", "#9", "]は", "#4", " ", "\x82\xa0"}, 19,
       {{6, 0}, {0, 12}}, "[_________]\x82\xcd\r\n_____\x82\xa0"},
      {"an empty name takes no room and moves nothing", {"abc", "#0", "def"}, 19, {{18, 0}}, "abcdef"},
  };
  for (const Case& c : cases) {
    NamedText text;
    for (const std::string& piece : c.pieces) {
      if (piece.size() > 1 && piece[0] == '#') {
        text.AppendBlank(std::stoul(piece.substr(1)));
      } else {
        text.Append(piece);
      }
    }
    std::vector<std::pair<int, int>> places;
    for (const platform::Point& p : text.Place(c.columns)) places.emplace_back(p.x, p.y);
    EXPECT_EQ(places, c.places) << c.name;
    std::string shown = text.Text();
    for (char& ch : shown) if (ch == ' ') ch = '_';
    EXPECT_EQ(Utf8(shown), Utf8(c.shown)) << c.name;
  }
}

TEST(NamedText, WithNamesWritesEachNameIntoItsRun) {
  NamedText text;
  text.Append("[");
  text.AppendBlank(4);
  text.Append("]x");
  text.AppendBlank(6);
  text.Append(" y");
  EXPECT_EQ(text.BlankCount(), 2);
  EXPECT_EQ(text.WithNames({"abcd", "uvwxyz"}), "[abcd]xuvwxyz y");
  // A name longer than its run is cut at the run's end, never inside a double-byte character.
  EXPECT_EQ(Utf8(text.WithNames({"abcd", Sjis(u8"諸葛亮孔明")})), Utf8("[abcd]x" + Sjis(u8"諸葛亮") + " y"));
  // A run without a name keeps its blanks.
  EXPECT_EQ(text.WithNames({"abcd"}), "[abcd]x       y");
}

}  // namespace
