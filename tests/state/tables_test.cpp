// The game-state records: fixed-capacity names, the reset values and the fixed name tables.
#include "state/tables.h"

#include <gtest/gtest.h>

#include <string>

#include "blank_world.h"
#include "platform/cp932.h"

namespace {

// Both overloads end in UTF-8 bytes, so a stored name and a u8 literal can be compared. This one
// converts from CP932; the other only reinterprets the bytes.
std::string Utf8(std::string_view cp932) { return platform::cp932::ToUtf8(cp932); }
std::string Utf8(const char8_t* utf8) { return reinterpret_cast<const char*>(utf8); }

TEST(FixedStringTest, KeepsWhatFitsWithoutSplittingACharacter) {
  FixedString<9> name;
  EXPECT_TRUE(name.Empty());
  name = "曹操";
  EXPECT_EQ(name.Length(), 4u);
  EXPECT_EQ(Utf8(name), Utf8(u8"曹操"));

  name = "諸葛亮孔明";  // 10 bytes: the fifth character would need bytes 9 and 10
  // The ninth byte stays unused, because filling it would store half of a two-byte character.
  EXPECT_EQ(name.Length(), 8u);
  EXPECT_EQ(Utf8(name), Utf8(u8"諸葛亮孔"));

  name = "ｿｳｿｳ曹操A";  // halfwidth katakana are one byte each: 4 + 4 + 1 = 9
  EXPECT_EQ(name.Length(), 9u);

  name = std::string("abcdefghijk");
  // Single-byte text is cut exactly at the capacity: 9 of 11 letters remain.
  EXPECT_EQ(name.View(), "abcdefghi");

  FixedString<7> camp = "袁A";
  EXPECT_EQ(camp.Length(), 3u);
  EXPECT_TRUE(camp == FixedString<7>("袁A"));
  EXPECT_FALSE(camp == FixedString<7>("袁B"));
}

TEST(FixedStringTest, ACopyComparesByItsText) {
  FixedString<6> a = "長安城";  // 6 bytes exactly
  FixedString<6> b = a;
  // A shorter text over a longer one: the length must shrink to 4, and the old third character
  // must not count in comparisons.
  b = "長安";
  EXPECT_EQ(a.Length(), 6u);
  EXPECT_EQ(b.Length(), 4u);
  EXPECT_NE(a.View(), b.View());
  b = a;
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(a == "長安城");
  EXPECT_TRUE(a != "長安");

  // The source view points into a's own buffer, so the assignment has to cope with overlapping
  // memory. Dropping 2 bytes removes exactly the first character.
  a = a.View().substr(2);  // a part of itself
  EXPECT_EQ(Utf8(a), Utf8(u8"安城"));
}

// The tables are globals, so each test starts from a reset world and then dirties the fields it
// wants to see restored.
class ResetTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWorld(); }
};

TEST_F(ResetTest, WarlordsStartOutOfPlay) {
  Gun[3].Troops = 5000;
  Gun[3].Seat[4] = 17;
  Gun[3].WaitTicks = 2;
  ResetGun();
  // The loop covers the whole table, element 0 included, and not just the record changed above.
  for (const TGun& g : Gun) {
    EXPECT_EQ(Utf8(g.Name), Utf8(u8"－"));
    EXPECT_EQ(g.Policy, PolRest);
    EXPECT_EQ(g.Rank, RankDestroyed);
    EXPECT_EQ(g.Troops, 0);
    EXPECT_EQ(g.Seat, (RangedArray<std::uint8_t, 0, 7>{}));
    EXPECT_EQ(g.WaitTicks, 0);
    EXPECT_EQ(g.Treaty, 0);
  }
}

TEST_F(ResetTest, CitiesStartIndependentAndKeepTheirScratch) {
  // Scratch is the one value here that must outlive the reset; Owner and Link are dirtied to show
  // that they do not.
  Tosi[4].Scratch = 77;
  Tosi[4].Owner = 2;
  Tosi[4].Link[6] = 9;
  ResetTosi();
  for (const TTosi& t : Tosi) {
    EXPECT_EQ(Utf8(t.Name), Utf8(u8"－－"));
    EXPECT_EQ(t.NameImg, -1);
    EXPECT_EQ(t.Owner, GunNeutral);
    EXPECT_EQ(t.Garrison, 0);
    EXPECT_EQ(t.Link, (RangedArray<std::uint8_t, 1, LinkCount>{}));
  }
  EXPECT_EQ(Tosi[4].Scratch, 77);
}

TEST_F(ResetTest, PersonsStartOffTheBoard) {
  Syou[140].Merit = 300;
  // ResetSyou clears a single person, unlike ResetGun and ResetTosi, which take the whole table.
  // 140 is the last valid index.
  ResetSyou(140);
  const TSyou& s = Syou[140];
  EXPECT_EQ(Utf8(s.Name), Utf8(u8"－－"));
  EXPECT_EQ(s.NameImg, -1);
  EXPECT_EQ(s.Bu, 0);
  EXPECT_EQ(s.Grade, 0);
  EXPECT_EQ(s.SyouType, SyouTypeNone);
  EXPECT_EQ(s.FavPolicy, 0);
  EXPECT_EQ(s.Fidelity, -1);
  EXPECT_EQ(s.Life, 7);
  EXPECT_EQ(s.SyouClass, ClassNone);
  EXPECT_EQ(s.SyouGun, 0);
  EXPECT_EQ(s.Place, PlaceNone);
  EXPECT_EQ(s.Slot, 0);
  EXPECT_EQ(s.Status, StNotInPlay);
  EXPECT_EQ(s.Loyalty, LoyaltyUnaffiliated);
  EXPECT_EQ(s.Weapon, -1);
  EXPECT_EQ(s.Merit, -1);
  EXPECT_EQ(s.Health, -1);
  EXPECT_EQ(s.HealthMax, -1);
  EXPECT_EQ(s.TaskCode, -1);
  for (int k = 0; k < SkillCount; ++k) {
    // Unset skills hold -2, while merit, health and weapon use -1, so code testing for an unset
    // value must not mix the two.
    EXPECT_EQ(s.Skill(k), -2) << "skill " << k;
    EXPECT_EQ(s.KnownSkill[k], -2) << "known skill " << k;
  }
}

TEST(SkillArrayTest, AddressesTheSixSkillsInTheirOrder) {
  TSyou s;
  // Six different values are written by index and read back by field name, so any two skills in
  // swapped order would show.
  for (int k = 0; k < SkillCount; ++k) s.Skill(k) = static_cast<std::int8_t>(k + 1);
  EXPECT_EQ(s.Kyouda, 1);
  EXPECT_EQ(s.Kensei, 2);
  EXPECT_EQ(s.Kyuujutu, 3);
  EXPECT_EQ(s.Heihou, 4);
  EXPECT_EQ(s.Naisei, 5);
  EXPECT_EQ(s.Gaikou, 6);
  TTosi t;
  // Officer returns a reference, so a post can be written by number and read through its named
  // field.
  t.Officer(0) = 5;
  t.Officer(1) = 6;
  EXPECT_EQ(t.Officer0, 5);
  EXPECT_EQ(t.Officer1, 6);
}

TEST(RangedArrayDeathTest, AnIndexOutsideTheRangeStopsTheProgram) {
  RangedArray<int, 1, 6> links{};
  links[1] = 3;
  links[6] = 4;
  EXPECT_EQ(links.Items.front(), 3);
  EXPECT_EQ(links.Items.back(), 4);
  // EXPECT_DEATH runs the statement in a child process and matches its error output, so the test
  // itself survives. The message must give the index and both bounds.
  EXPECT_DEATH(links[0] = 1, "table index 0 outside 1..6");
  EXPECT_DEATH(Syou[141].Status = 0, "table index 141 outside 0..140");
}

TEST(NameTablesTest, HoldTheGameTextsWhole) {
  EXPECT_EQ(Utf8(TitleMenu[1]), Utf8(u8"[1]群雄旗揚   (193年～)"));
  EXPECT_EQ(Utf8(TitleMenu[2]), Utf8(u8"[2]中原制覇   (209年～)"));
  EXPECT_EQ(Utf8(TitleMenu[3]), Utf8(u8"[3]ロード"));
  // 3 bytes for "[1]", 8 for four kanji, 3 spaces, then 9 for the bracketed year with its two
  // double-byte characters: 23 in all.
  EXPECT_EQ(TitleMenu[1].Length(), 23u);
  EXPECT_EQ(Utf8(RegionName[1]), Utf8(u8"河北"));
  EXPECT_EQ(Utf8(RegionName[6]), Utf8(u8"益州"));
  EXPECT_EQ(Utf8(PolicyName[0]), Utf8(u8"なし"));
  EXPECT_EQ(Utf8(PolicyName[PolPalace]), Utf8(u8"造営"));
  EXPECT_EQ(Utf8(ResponseName[1]), Utf8(u8"討伐"));
  EXPECT_EQ(Utf8(ResponseName[3]), Utf8(u8"放置"));
  EXPECT_EQ(Utf8(TreasureName[0]), Utf8(u8"大刀"));
  EXPECT_EQ(Utf8(TreasureName[8]), Utf8(u8"兵法書"));
  EXPECT_EQ(Utf8(TreasureName[12]), Utf8(u8"名馬"));
  EXPECT_EQ(TreasureName[11].Length(), 6u);
}

// Windows colour values are 0x00BBGGRR with red in the lowest byte, so 0x0000FF is red and
// 0xFFFF00 is aqua, the reverse of web notation.
TEST(NameTablesTest, WarlordColoursAreWindowsColourValues) {
  EXPECT_EQ(GunColor[0], 0x008080);  // olive
  EXPECT_EQ(GunColor[1], 0x0000FF);  // red
  EXPECT_EQ(GunColor[2], 0xFFFF00);  // aqua
  EXPECT_EQ(GunColor[3], 0x00FF00);  // lime
  EXPECT_EQ(GunColor[4], 0x808080);  // grey
  EXPECT_EQ(GunColor[5], 0x808000);  // teal
  EXPECT_EQ(GunColor[6], 0xFF00FF);  // fuchsia
  EXPECT_EQ(GunColor[7], 0x00FFFF);  // yellow
  EXPECT_EQ(GunColor[8], 0x008080);  // olive
}

}  // namespace
