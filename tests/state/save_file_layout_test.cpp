// The save file's layout: a file written by hand from the record layout (each field at its byte
// offset, little-endian) loads field by field, and the writer puts every field at its offset.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "save_file_fixture.h"
#include "state/save_layout.h"
#include "state/save_record.h"

namespace {

constexpr int RecBytes = 96;
constexpr int CityRec(int c) { return c - 1; }
constexpr int PersonRec(int p) { return 33 + p - 1; }
constexpr int WarlordRec(int w) { return 172 + w - 1; }
constexpr int GlobalRec = 180;
constexpr int HistoryRec(int year) { return 181 + year - 1; }

// A save file built byte by byte from the layout: text at 0, L1..L4 at 16, W1..W8 at 32, B1..B32
// at 48, C1..C16 at 80.
class HandFile {
 public:
  explicit HandFile(int records) : bytes_(static_cast<std::size_t>(records * RecBytes), '\0') {}
  void Put(int rec, int offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) At(rec, offset + i) = static_cast<char>(value >> (8 * i));
  }
  void L(int rec, int n, std::int32_t v) { Put(rec, 16 + 4 * (n - 1), static_cast<std::uint32_t>(v), 4); }
  void W(int rec, int n, std::int16_t v) { Put(rec, 32 + 2 * (n - 1), static_cast<std::uint16_t>(v), 2); }
  void B(int rec, int n, int v) { Put(rec, 48 + n - 1, static_cast<std::uint8_t>(v), 1); }
  void C(int rec, int n, int v) { Put(rec, 80 + n - 1, static_cast<std::uint8_t>(v), 1); }
  void Str(int rec, const std::string& text) {
    At(rec, 0) = static_cast<char>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) At(rec, 1 + static_cast<int>(i)) = text[i];
  }
  char& At(int rec, int offset) { return bytes_[static_cast<std::size_t>(rec * RecBytes + offset)]; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The values of the hand-written game.
HandFile HandWrittenGame(int records) {
  HandFile f(records);
  const int g = GlobalRec;
  f.Str(g, "殿下");
  f.W(g, 1, 4);   // Year
  f.W(g, 2, 1);   // YearTick
  f.W(g, 3, 0);   // UiMode
  f.B(g, 1, 3);   // PlayerGun
  f.B(g, 2, 50);  // GamePhase
  f.B(g, 3, 2);   // Scenario
  f.B(g, 4, 3);   // GunLeft
  f.B(g, 5, 6);   // ActGun
  f.B(g, 6, 1);   // SyouStarCount
  f.B(g, 7, 1);   // Beginner
  f.B(g, 8, 2);   // TreasureCount
  f.B(g, 9, 3);
  f.B(g, 10, 12);
  f.B(g, 11, 255);
  f.B(g, 12, 255);
  f.C(g, 1, 9);  // PlayerCallSyou
  f.C(g, 2, 2);  // SpecialGuise

  const int t = CityRec(5);
  f.L(t, 1, 123456);  // Garrison
  f.L(t, 2, 654321);  // TosiFood
  f.W(t, 1, 456);     // Develop
  f.W(t, 2, 3);       // Owner
  f.B(t, 1, 77);      // Support
  f.B(t, 2, 3);       // CampGun
  f.B(t, 3, 1);       // Imperial
  f.B(t, 4, 40);      // StarSyou
  f.B(t, 5, 2);       // StarImg
  f.B(t, 6, 4);       // EventStar
  f.B(t, 7, 1);       // EventState
  f.C(t, 2, 137);     // Officer0: rebuilt, never taken
  for (int c = 1; c <= 33; ++c) f.W(CityRec(c), 2, c == 5 ? 3 : 8);

  for (int q = 1; q <= 139; ++q) f.B(PersonRec(q), 9, 0xFF);  // HealthMax -1: never in play
  const int p = PersonRec(9);
  f.W(p, 1, 1234);  // Merit
  f.W(p, 2, 3);     // SyouGun
  f.B(p, 1, 5);     // Fidelity
  f.B(p, 2, 8);     // Life
  f.B(p, 3, 5);     // Place: the garrison of city 5
  f.B(p, 4, 0);     // Slot
  f.B(p, 5, 0);     // Status
  f.B(p, 6, 0xFF);  // Loyalty -1
  f.B(p, 7, 0xFF);  // Weapon -1
  f.B(p, 8, 50);   // Health
  f.B(p, 9, 60);   // HealthMax
  for (int k = 0; k < 6; ++k) f.B(p, 10 + k, 10 + k);  // 強打 10 .. 外交 15 (内政 14)
  for (int k = 0; k < 6; ++k) f.B(p, 16 + k, k == 0 ? 10 : 0xFE);
  f.B(p, 22, 5);
  f.B(p, 23, 4);
  f.B(p, 24, 3);
  f.B(p, 25, 5);
  f.C(p, 1, 5);
  f.C(p, 2, 1);
  f.C(p, 3, 120);
  f.B(PersonRec(40), 3, 0xFF);  // person 40 hidden in city 5, as its talent star says

  const int w = WarlordRec(3);
  f.L(w, 1, 50000);
  f.L(w, 2, 80000);
  f.W(w, 1, 300);  // Fame
  f.W(w, 2, 20);   // FameBonus
  f.W(w, 3, 1);    // TosiCount
  f.W(w, 4, 1);    // SyouCount: person 9, recounted by the rebuild
  f.W(w, 5, 405);  // Treaty
  f.B(w, 1, 5);    // CampTosi
  f.B(w, 2, 30);   // FarmRate
  f.B(w, 3, 40);   // Admin: rebuilt for a warlord in play
  f.B(w, 4, 7);    // Policy
  f.B(w, 5, 2);    // Rank
  f.B(w, 6, 5);    // TurnInterval
  f.B(w, 7, 8);    // PrevCamp
  f.B(w, 8, 1);    // PalaceLevel
  f.C(w, 1, 9);    // Ruler
  f.C(w, 2, 9);    // Chancellor
  f.C(w, 3, 77);   // seat 0: rebuilt
  for (int out = 4; out <= 6; ++out) f.B(WarlordRec(out), 5, 0xFF);
  f.B(WarlordRec(5), 3, 23);  // the administration warlord 5 fell with
  f.B(WarlordRec(7), 5, 5);  // the court stands
  f.B(WarlordRec(8), 5, 0xFE);
  f.W(WarlordRec(8), 5, -30000);  // the independents' treaty code

  if (records > HistoryRec(2)) {
    const int h = HistoryRec(2);
    f.W(h, 1, 3);
    for (int c = 2; c <= 33; ++c) f.B(h, c - 1, c % 8 + 1);
    for (int gun = 1; gun <= 6; ++gun) f.C(h, 1 + gun, gun <= 3 ? gun + 4 : 255);
  }
  return f;
}

class SaveLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { scenario_test::Build(1); }
  void TearDown() override { platform::SetTimeReseeding(true); }
};

TEST_F(SaveLayoutTest, AHandWrittenFileLoadsFieldByField) {
  const std::string city_name = Tosi[5].Name.Str();
  const std::string person_name = Syou[9].Name.Str();
  const std::string gun_name = Gun[5].Name.Str();
  Gun[3].WaitTicks = 3;
  RekiZu[7].TosiOwner[1] = 2;  // a history of the game before the load

  const auto image = DecodeSaveFile(HandWrittenGame(232).Bytes());
  ASSERT_TRUE(image.has_value());
  LoadSaveImage(*image);

  EXPECT_EQ(PlayerCallName, "殿下");
  EXPECT_EQ(std::tie(Year, YearTick, UiMode), std::make_tuple(std::int16_t{4}, std::int16_t{1}, std::int16_t{0}));
  EXPECT_EQ(std::make_tuple(PlayerGun, GamePhase, Scenario, GunLeft, ActGun, SyouStarCount, Beginner),
            std::make_tuple(3, 50, 2, 3, 6, 1, 1));
  EXPECT_EQ(TreasureCount, 2);
  EXPECT_EQ(std::make_tuple(TreasureStore[1], TreasureStore[2], TreasureStore[3], TreasureStore[4]),
            std::make_tuple(3, 12, 255, 255));
  EXPECT_EQ(std::make_tuple(PlayerCallSyou, SpecialGuise), std::make_tuple(9, 2));

  const TTosi& t = Tosi[5];
  EXPECT_EQ(t.Name, city_name) << "names come from the first scenario";
  EXPECT_EQ(std::make_tuple(t.Garrison, t.TosiFood, t.Develop, t.Owner, t.Support, t.CampGun, t.Imperial),
            std::make_tuple(123456, 654321, 456, 3, 77, 3, 1));
  EXPECT_EQ(std::make_tuple(t.StarSyou, t.StarImg, t.EventStar, t.EventState, t.LocalPower),
            std::make_tuple(40, 2, 4, 1, 0));

  const TSyou& s = Syou[9];
  EXPECT_EQ(s.Name, person_name);
  EXPECT_EQ(std::make_tuple(s.Merit, s.SyouGun, s.Fidelity, s.Life, s.Place, s.Slot, s.Status, s.Loyalty, s.Weapon),
            std::make_tuple(1234, 3, 5, 8, 5, 0, 0, -1, -1));
  EXPECT_EQ(std::make_tuple(s.Health, s.HealthMax, s.Bu, s.Chi, s.Sei, s.Grade), std::make_tuple(50, 60, 5, 4, 3, 5));
  for (int k = 0; k < SkillCount; ++k) {
    EXPECT_EQ(s.Skill(k), 10 + k) << "skill " << k;
    EXPECT_EQ(s.KnownSkill[k], k == 0 ? 10 : -2) << "known skill " << k;
  }
  EXPECT_EQ(std::make_tuple(s.SyouType, s.SyouClass, s.Affinity), std::make_tuple(5, 1, 120));
  EXPECT_EQ(s.TaskCode, -1);

  const TGun& g = Gun[3];
  EXPECT_EQ(std::make_tuple(g.Troops, g.Food, g.Fame, g.FameBonus, g.TosiCount, g.Treaty, g.PalaceSyou),
            std::make_tuple(50000, 80000, 300, 20, 1, 405, 0));
  EXPECT_EQ(std::make_tuple(g.CampTosi, g.FarmRate, g.Policy, g.Rank, g.TurnInterval, g.PrevCamp, g.PalaceLevel),
            std::make_tuple(5, 30, 7, 2, 5, 8, 1));
  EXPECT_EQ(std::make_tuple(g.Ruler, g.Chancellor, g.WaitTicks, g.ArmyPower), std::make_tuple(9, 9, 0, 0));
  EXPECT_EQ(Gun[5].Name, gun_name);
  EXPECT_EQ(Gun[5].Rank, RankDestroyed);
  EXPECT_EQ(Gun[5].Admin, 23) << "a warlord out of play keeps the administration he fell with";
  EXPECT_EQ(Gun[8].Rank, RankNeutral);

  // Derived values come from the rebuild, not from the file: person 9 commands city 5's garrison,
  // the headquarters are empty but for the seats a chancellor of 内政 14 cannot fill.
  EXPECT_EQ(t.Officer0, 9);
  EXPECT_EQ(g.SyouCount, 1);
  for (int k = 0; k < SeatCount; ++k) EXPECT_EQ(g.Seat[k], k >= 5 ? SyouKanryou : 0) << "seat " << k;
  EXPECT_EQ(g.Admin, 0);
  EXPECT_EQ(g.Aide, SyouKanryou);
  EXPECT_EQ(g.Income, 45);

  EXPECT_EQ(RekiZu[2].TosiOwner[1], 3);
  for (int c = 2; c <= 33; ++c) EXPECT_EQ(RekiZu[2].TosiOwner[c], c % 8 + 1) << "city " << c;
  for (int w = 1; w <= 6; ++w) EXPECT_EQ(RekiZu[2].GunTosi[w], w <= 3 ? w + 4 : 255) << "warlord " << w;
  EXPECT_EQ(RekiZu[7].TosiOwner[1], 0) << "the history is the file's alone";
  EXPECT_EQ(RekiZu[0].TosiOwner[1], 0);
}

// The game's own files: saved in mode 0, or in the end scene's mode 560 that a battle ended inside
// a run of the clock used to leave behind it. Both load, in mode 0.
TEST_F(SaveLayoutTest, FilesSavedAfterABattleLoadInModeZero) {
  for (const int mode : {0, 560}) {
    HandFile f = HandWrittenGame(232);
    f.W(GlobalRec, 3, static_cast<std::int16_t>(mode));
    UiMode = 560;
    const auto image = DecodeSaveFile(f.Bytes());
    ASSERT_TRUE(image.has_value()) << "saved in mode " << mode;
    LoadSaveImage(*image);
    EXPECT_EQ(UiMode, 0) << "saved in mode " << mode;
  }
}

TEST_F(SaveLayoutTest, AFileWithoutTheHistoryLoadsWithAnEmptyOne) {
  RekiZu[2].TosiOwner[1] = 5;
  const auto image = DecodeSaveFile(HandWrittenGame(181).Bytes());
  ASSERT_TRUE(image.has_value());
  EXPECT_FALSE(image->HasHistory());
  LoadSaveImage(*image);
  EXPECT_EQ(Year, 4);
  for (int y = 0; y <= RekiZuLast; ++y) EXPECT_EQ(save_test::Fields(RekiZu[y]), save_test::Fields(TRekiZu{})) << y;
}

std::uint32_t Little(const std::string& bytes, int rec, int offset, int size) {
  std::uint32_t v = 0;
  for (int i = 0; i < size; ++i) {
    v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(rec * RecBytes + offset + i)]))
         << (8 * i);
  }
  return v;
}

TEST_F(SaveLayoutTest, TheWriterPutsEveryFieldAtItsOffset) {
  PlayerCallName = "大将軍閣下";  // ten bytes, the most the name holds
  Year = 6;
  YearTick = 1;
  Tosi[1].Garrison = 0x01020304;
  Syou[2].Loyalty = -1;
  Gun[3].Seat[7] = 137;
  RekiZu[6].TosiOwner[1] = 4;
  RekiZu[6].TosiOwner[33] = 8;
  RekiZu[6].GunTosi[6] = 255;
  const std::string bytes = EncodeSaveFile();
  ASSERT_EQ(bytes.size(), 22272u);

  // Every record but the global one: ten blanks, then zeros to the numbers.
  for (int rec : {0, 40, 175, 200}) {
    EXPECT_EQ(bytes.substr(static_cast<std::size_t>(rec * RecBytes), 16), std::string("\x0A          \0\0\0\0\0", 16))
        << "record " << rec;
  }
  EXPECT_EQ(bytes.substr(GlobalRec * RecBytes, 16), std::string("\x0A") + "大将軍閣下" + std::string(5, '\0'));
  EXPECT_EQ(Little(bytes, GlobalRec, 32, 2), 6u);
  EXPECT_EQ(Little(bytes, GlobalRec, 34, 2), 1u);
  EXPECT_EQ(Little(bytes, CityRec(1), 16, 4), 0x01020304u);
  EXPECT_EQ(Little(bytes, PersonRec(2), 48 + 5, 1), 0xFFu) << "B6, a negative loyalty as its low byte";
  EXPECT_EQ(Little(bytes, WarlordRec(3), 80 + 9, 1), 137u) << "C10, seat 7";
  EXPECT_EQ(Little(bytes, WarlordRec(8), 32 + 8, 2), static_cast<std::uint16_t>(-30000)) << "W5, the treaty";
  EXPECT_EQ(Little(bytes, HistoryRec(6), 32, 2), 4u);
  EXPECT_EQ(Little(bytes, HistoryRec(6), 48 + 31, 1), 8u) << "B32, city 33";
  EXPECT_EQ(Little(bytes, HistoryRec(6), 80, 1), 0u) << "C1 stays 0";
  EXPECT_EQ(Little(bytes, HistoryRec(6), 80 + 6, 1), 255u) << "C7, warlord 6";

  // A shorter name leaves the blanks after it, and zeros after position 10.
  PlayerCallName = "殿";
  EXPECT_EQ(EncodeSaveFile().substr(GlobalRec * RecBytes, 16), std::string("\x02") + "殿" + std::string(8, ' ') +
                                                                    std::string(5, '\0'));
}

TEST(SaveRecTest, AClearedRecordIsTenBlanksAndZeros) {
  TSaveRec rec;
  rec.L[2] = 7;
  rec.SetStr("twelve bytes");
  ClearSaveRec(rec);
  const SaveRecBytes bytes = EncodeSaveRec(rec);
  EXPECT_EQ(bytes[0], 10);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(bytes[static_cast<std::size_t>(i)], ' ') << i;
  for (std::size_t i = 11; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0) << i;
}

}  // namespace
