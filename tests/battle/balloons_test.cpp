// The speech balloons of a shown battle and the rules of their catalogue.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "../ui/ui_fixture.h"
#include "battle/balloon_catalogue.h"
#include "battle/balloons.h"
#include "battle/battle_state.h"
#include "platform/cp932.h"
#include "platform/rnd.h"
#include "platform/scripted_random.h"

namespace {

// Stands where a speaker's name goes. Its own three bytes are never shown, so the length rules
// below leave them out.
constexpr std::string_view kBlank = "%*s";

// Bytes of a line without its name blank.
int OwnBytes(std::string_view text) {
  // At most one blank is taken off, so a text without one counts in full and "%*s!!" counts as 2.
  const std::size_t blank = text.find(kBlank);
  return static_cast<int>(text.size() - (blank == std::string_view::npos ? 0 : kBlank.size()));
}

// Every double-byte character of `text` is whole.
bool WholeCharacters(std::string_view text) {
  // The walk must start at the front and step over each pair. In CP932 a trail byte may have the
  // value of an ASCII character or of another lead byte, so a byte judged alone could be misread.
  // A lead byte at the very end also fails.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!platform::cp932::IsLeadByte(static_cast<std::uint8_t>(text[i]))) continue;
    if (i + 1 >= text.size() || !platform::cp932::IsTrailByte(static_cast<std::uint8_t>(text[i + 1]))) return false;
    ++i;
  }
  return true;
}

// Draws balloons on a plain silver picture and judges them by pixels. Slots 0 and 1 are side 0's
// vanguard and staff officer, 2 and 3 those of side 1. Their text starts at (180, 35), (180, 286),
// (134, 35) and (134, 286), the coordinates used throughout the tests.
class BalloonsTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    form->imgHaikei.SetPicture(platform::Bitmap(425, 409, platform::clSilver));
    BtlState = TBtlState{};
    BtlState.BtlDisplay = 1;
    BtlSide[0] = TBtlSide{};
    BtlSide[1] = TBtlSide{};
    BtlSide[0].Vanguard = 12;
    BtlSide[0].Staff = 30;
    BtlSide[1].Vanguard = 60;
    BtlSide[1].Staff = 95;
    // The names have equal length but different letters, so swapping commander 30 for 12 changes
    // the ink of the name without moving the text around it.
    for (const int p : {12, 30, 60, 95}) {
      Syou[p].Name = p == 30 ? "GHIJKL" : "ABCDEF";
      Syou[p].NameImg = -1;
    }
    platform::SetTimeReseeding(false);
    platform::SetRandomSource(&script_);
  }
  void TearDown() override {
    // The script is a member of the fixture, so it is detached before the fixture goes away.
    platform::SetRandomSource(nullptr);
    platform::SetTimeReseeding(true);
    // Checked for every test of the fixture, so a test states its draws with Expect and leaves the
    // script empty where it claims that nothing is drawn.
    EXPECT_EQ(script_.Report(), "");
    BtlState = TBtlState{};
    MainWindowTest::TearDown();
  }
  // A live reference: a picture held through it shows later balloons too. A test that compares
  // before and after needs Snapshot instead.
  const platform::Bitmap& Picture() const { return form->imgHaikei.Picture(); }
  platform::Bitmap Snapshot() const { return Picture(); }
  // The pixels that differ between two pictures, as their bounding rectangle (empty when none).
  static platform::Rect Difference(const platform::Bitmap& a, const platform::Bitmap& b) {
    // Starts inside out so that the first differing pixel sets all four edges. Right and bottom
    // are exclusive: a lone difference at (5, 7) gives {5, 7, 6, 8}. If right is still -1 nothing
    // differed, and the empty rectangle returned is what callers test with right <= 0.
    platform::Rect r{10000, 10000, -1, -1};
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
        r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
      }
    }
    return r.right < 0 ? platform::Rect{} : r;
  }
  static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
  }
  // Whether the text row of line `i` of a balloon at text origin (x, y) holds any ink.
  bool LineHasInk(int x, int y, int i) const {
    return ui_test::HasColorIn(Picture(), {x, y + 12 * i, x + 108, y + 12 * i + 12}, platform::clBlack);
  }

  platform::ScriptedRandom script_{{}};
};

// The name is painted over its blank: the pictures with two names of one length differ only inside
// the name's cell.
TEST_F(BalloonsTest, NameFillsItsBlank) {
  // A variant_bound of 0 means the balloon has one variant and draws no number. x and y are the
  // corner of the name's cell: 180 + 48 is eight columns into the line, 286 + 24 is the third row.
  struct Case {
    int slot, number, variant_bound, variant, x, y;
  };
  for (const Case& c : {Case{0, 1, 2, 1, 180 + 48, 35}, Case{2, 106, 0, 0, 134 + 18, 35},
                        Case{1, 153, 0, 0, 180 + 6, 286}, Case{3, 2, 2, 1, 134, 286 + 24}}) {
    SCOPED_TRACE(testing::Message() << "balloon " << c.number << " in slot " << c.slot);
    if (c.variant_bound > 0) script_.Expect(c.variant_bound, c.variant);
    DrawBtlMsg(c.slot, c.number, 30);
    const platform::Bitmap blank = Snapshot();
    // The same variant is scripted again, since another wording would differ outside the name's
    // cell as well.
    if (c.variant_bound > 0) script_.Expect(c.variant_bound, c.variant);
    DrawBtlMsg(c.slot, c.number, 12);
    const platform::Rect changed = Difference(blank, Picture());
    EXPECT_FALSE(changed.right <= changed.left) << "no name painted";
    EXPECT_TRUE(Inside(changed, {c.x, c.y, c.x + 6 * 6 + 1, c.y + 12}))
        << "painted at " << changed.left << ", " << changed.top << " - " << changed.right << ", " << changed.bottom;
  }
}

TEST_F(BalloonsTest, BalloonStandsInTheStripBesideItsSpeaker) {
  DrawBtlMsg(2, 3, 0);  // one variant: no random number
  const platform::Bitmap& picture = Picture();
  EXPECT_EQ(picture.Pixel(134 - 7, 35 + 55), platform::clBlack);  // the outline's left edge, below the tail
  EXPECT_EQ(picture.Pixel(134 + 100, 35 + 50), platform::clWhite);
  EXPECT_TRUE(LineHasInk(134, 35, 0));
  EXPECT_TRUE(LineHasInk(134, 35, 1));
  EXPECT_FALSE(LineHasInk(134, 35, 2));
  // The next balloon clears the strip first: one balloon on screen.
  DrawBtlMsg(1, 3, 0);
  // The reference taken above already shows the new balloon, so the old one's white interior must
  // be silver again.
  EXPECT_EQ(picture.Pixel(134 + 100, 35 + 50), platform::clSilver);
  EXPECT_EQ(picture.Pixel(180 + 100, 286 + 50), platform::clWhite);
  // Number 0 draws no balloon and only clears the strip.
  DrawBtlMsg(0, 0, 0);
  EXPECT_TRUE(ui_test::IsFilledWith(picture, {120, 15, 296, 390}, platform::clSilver));
}

TEST_F(BalloonsTest, UnknownNumberShowsTheErrorBalloon) {
  // One number from a gap in the catalogue, one past its end and one negative. The error balloon
  // leaves its third row empty.
  for (const int number : {20, 1000, -1}) {
    DrawBtlMsg(0, number, 0);
    EXPECT_TRUE(LineHasInk(180, 35, 0)) << number;
    EXPECT_TRUE(LineHasInk(180, 35, 1)) << number;
    EXPECT_FALSE(LineHasInk(180, 35, 2)) << number;
    EXPECT_TRUE(LineHasInk(180, 35, 3)) << number;
  }
}

TEST_F(BalloonsTest, VariantsDrawOneNumberAndOnlyWhileShown) {
  // Balloon 4 has five variants, so the draw is bounded by 5 and 4 picks the last one.
  script_.Expect(5, 4);
  DrawBtlMsg(0, 4, 0);
  DrawBtlMsg(0, 3, 0);  // one variant: no draw
  const platform::Bitmap before = Snapshot();
  // With the display off, balloons 4 and 932 would each have variants to draw for, but the script
  // expects nothing more. The picture must also keep balloon 3, so not even the strip is cleared.
  BtlState.BtlDisplay = 0;
  DrawBtlMsg(0, 4, 0);
  DrawBtlSideMsg(false, 1, 932, 0);
  EXPECT_TRUE(Difference(before, Picture()).right <= 0);
}

// A fallen commander's slot keeps only the cries of the fallen and the cleared strip.
TEST_F(BalloonsTest, FallenCommanderOnlyCries) {
  BtlSide[1].CmdStatus[0] = -4;
  // The other commander of the side puts up a balloon first, so that a refused balloon which still
  // cleared the strip would show as a difference.
  DrawBtlMsg(3, 3, 0);
  const platform::Bitmap before = Snapshot();
  DrawBtlMsg(2, 13, 0);
  EXPECT_TRUE(Difference(before, Picture()).right <= 0) << "balloon 13 is not drawn";
  DrawBtlMsg(2, 11, 0);
  EXPECT_TRUE(LineHasInk(134, 35, 0));
  DrawBtlMsg(2, 154, 0);
  EXPECT_TRUE(LineHasInk(134, 35, 2));
  DrawBtlMsg(2, 0, 0);
  EXPECT_TRUE(ui_test::IsFilledWith(Picture(), {120, 15, 296, 390}, platform::clSilver));
}

TEST_F(BalloonsTest, SideSpeaksThroughItsFirstAvailableCommander) {
  struct Case {
    int vanguard, staff;
    std::int8_t vanguard_status;
    bool staff_first;
    int expected_slot;  // -1 nothing
  };
  // In order: the vanguard speaks by default, the staff officer when asked for first, the vanguard
  // again when the staff post is empty, nobody when the vanguard is out and there is no staff
  // officer, and the staff officer in place of a vanguard who is out.
  for (const Case& c : {Case{12, 30, 0, false, 0}, Case{12, 30, 0, true, 1}, Case{12, 0, 0, true, 0},
                        Case{12, 0, -3, false, -1}, Case{12, 30, -5, false, 1}}) {
    // Each case needs a fresh picture, or the balloon of the case before would still be there when
    // silence is expected. It must come before the posts are filled because it resets both sides.
    SetUp();
    BtlSide[0].Vanguard = static_cast<std::uint8_t>(c.vanguard);
    BtlSide[0].Staff = static_cast<std::uint8_t>(c.staff);
    BtlSide[0].CmdStatus[0] = c.vanguard_status;
    DrawBtlSideMsg(c.staff_first, 0, 3, 0);
    EXPECT_EQ(LineHasInk(180, 35, 0), c.expected_slot == 0);
    EXPECT_EQ(LineHasInk(180, 286, 0), c.expected_slot == 1);
  }
}

// The catalogue: every number with its variant count and its name blanks, and the rules of what
// we wrote, counted in CP932 bytes.
TEST(BalloonCatalogue, EveryVariantKeepsTheRules) {
  const std::set<int> numbers = {
      1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  21,  22,
      23,  24,  25,  31,  32,  33,  34,  35,  36,  41,  42,  43,  44,  45,  46,  61,  62,  63,  64,  65,  66,
      67,  68,  69,  71,  72,  73,  74,  75,  81,  82,  83,  84,  85,  86,  91,  92,  93,  94,  101, 102, 103,
      104, 105, 106, 107, 108, 109, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 141, 142, 143, 144,
      145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 501, 511, 513, 514, 515, 521, 522, 524, 525, 526,
      531, 532, 534, 541, 542, 543, 611, 612, 621, 622, 623, 631, 632, 641, 642, 651, 652, 653, 654, 655, 711,
      712, 713, 714, 715, 721, 722, 723, 724, 725, 731, 732, 733, 734, 735, 736, 737, 738, 741, 742, 743, 744,
      745, 746, 747, 748, 751, 753, 754, 755, 756, 757, 759, 760, 901, 902, 903, 904, 905, 906, 907, 908, 909,
      910, 911, 912, 913, 914, 931, 932, 933, 934, 935, 936, 937};
  std::map<int, int> variants;
  // One variant is the default; the lines below overwrite it for the numbers that have more.
  for (const int n : numbers) variants[n] = 1;
  variants[4] = 5;
  for (const int n : {19, 23, 35, 36, 42, 43, 46, 130, 131, 932, 936, 937}) variants[n] = 3;
  for (const int n : {1, 2, 8, 44, 45, 501, 655, 747, 751, 754, 912, 935}) variants[n] = 2;
  const std::set<int> named = {1,  2,  5,  6,  13, 14, 16,  19,  25,  63,  64,  71,
                               72, 73, 74, 92, 93, 106, 147, 150, 152, 153, 155, 748};
  // Two of the game's own lines leave less room for a long name; every line we wrote leaves 9 bytes.
  const std::set<std::string> own_long_blanks = {"%*sここにあり!!", "我が名は%*s!!"};

  // Collected over all lines of one variant: the row indexes used, and how many of its lines hold
  // a name blank.
  struct Variant {
    std::set<int> indexes;
    int blanks = 0;
  };
  std::map<int, std::map<int, Variant>> seen;
  int last_number = 0;
  for (const BtlMsgLine& line : BtlMsgLines()) {
    const std::string text = line.text;
    const std::string where = std::to_string(line.number) + "/" + std::to_string(line.variant) + "/" +
                              std::to_string(line.line) + " " + platform::cp932::ToUtf8(text);
    // Equal numbers may follow each other, as a balloon has several lines and variants.
    EXPECT_GE(line.number, last_number) << where << ": out of number order";
    last_number = line.number;
    EXPECT_GE(line.line, 0) << where;
    EXPECT_LE(line.line, 4) << where;
    EXPECT_LE(OwnBytes(text), 18) << where;
    EXPECT_TRUE(WholeCharacters(text)) << where;
    Variant& v = seen[line.number][line.variant];
    EXPECT_TRUE(v.indexes.insert(line.line).second) << where << ": line index used twice";
    if (text.find(kBlank) != std::string::npos) {
      ++v.blanks;
      if (!own_long_blanks.contains(text)) {
        // 9 of the 18 bytes for the line's own text leave 9 for the name.
        EXPECT_LE(OwnBytes(text), 9) << where << ": no room for a 9-byte name";
      }
    }
    // Without any blank the inner find gives npos, and npos + 1 wraps to 0. The search then runs
    // from the start, finds nothing again, and the line passes.
    EXPECT_EQ(text.find(kBlank, text.find(kBlank) + 1), std::string::npos) << where << ": two blanks";
  }
  std::set<int> catalogued;
  for (const auto& [number, by_variant] : seen) {
    catalogued.insert(number);
    // A number missing from the list gets a count of 0 here, so it fails as well.
    EXPECT_EQ(static_cast<int>(by_variant.size()), variants[number]) << "variants of " << number;
    for (const auto& [variant, v] : by_variant) {
      // The keys are distinct, so a gap shows up: variants 0, 1 and 3 make three, and 3 is not
      // below 3.
      EXPECT_LT(variant, static_cast<int>(by_variant.size())) << number << ": variants are numbered from 0";
      // The blank is required in every variant of a named number, whichever one the draw picks.
      EXPECT_EQ(v.blanks, named.contains(number) ? 1 : 0) << "name blanks of " << number << "/" << variant;
    }
  }
  // Catches both a listed number without lines and lines under an unlisted number.
  EXPECT_EQ(catalogued, numbers);
}

}  // namespace
