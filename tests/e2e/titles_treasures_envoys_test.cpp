// The real program, run by the headless runner, on saved games made for the purpose: the player's
// warlord, ripe for a king's title, holds the title council, is proclaimed king and then gives a
// stored treasure to a vassal in an interview; and the player's envoy of a diplomacy policy comes
// back with the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../turn/started_game.h"
#include "runner.h"
#include "state/adders.h"
#include "state/save_file.h"
#include "state/save_layout.h"
#include "state/tables.h"
#include "turn/titles.h"
#include "support/test_text.h"

namespace {

using e2e_test::Outcome;
using e2e_test::ReadFile;
using e2e_test::RunScript;


// Warlord 1 with eight cities and fame 999, its policy none; the others take a hundred draws to act.
void WriteRipeKingdom(const platform_test::ScratchFolder& folder) {
  turn_test::StartScenarioGame(1, 7);
  for (int c : {4, 6, 7, 8, 9, 10, 11, 12}) {
    TGun& former = Gun[Tosi[c].Owner];
    if (Tosi[c].Owner >= 2 && Tosi[c].Owner <= GunActorLast) --former.TosiCount;
    Tosi[c].Owner = 1;
    Tosi[c].Develop = 600;
  }
  Gun[1].TosiCount = 8;
  int fame = FameMax;
  AddGunFame(1, fame);  // fame 999, the legitimacy bonus lowered to keep them within it
  Gun[1].Policy = PolNone;
  SetPlayerCallName();
  TreasureStore.Fill(TreasureSlotEmpty);
  TreasureStore[1] = 12;  // 名馬
  TreasureStore[3] = 8;   // 兵法書
  TreasureCount = 2;
  for (int w = GunFirst; w <= GunActorLast; ++w) Gun[w].TurnInterval = static_cast<std::int8_t>(w == 1 ? 1 : 100);
  Year = 1;
  YearTick = 5;
  ActGun = 0;
  folder.Write(std::string(SaveFileName), EncodeSaveFile());
}

// Warlord 1 has decided on a mission of its seat-2 vassal to warlord 2, and paid for it.
int WriteMission(const platform_test::ScratchFolder& folder) {
  turn_test::StartScenarioGame(1, 7);
  SetPlayerCallName();
  const int envoy = Gun[1].Seat[2];
  Gun[1].Policy = PolDiplomacy;
  Gun[1].Treaty = static_cast<std::int16_t>(-(envoy * 100 + 2));
  Gun[1].Food -= 10000;
  for (int w = GunFirst; w <= GunActorLast; ++w) Gun[w].TurnInterval = static_cast<std::int8_t>(w == 1 ? 1 : 100);
  Year = 1;
  YearTick = 5;
  ActGun = 0;
  folder.Write(std::string(SaveFileName), EncodeSaveFile());
  return envoy;
}

// Checks that `log` holds the texts in this order.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& texts) {
  std::size_t at = 0;
  for (const std::string& text : texts) {
    const std::size_t found = log.find(text, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << text << "\n" << log;
    at = found + text.size();
  }
}

TEST(LoadedGameTest, ThePlayerHoldsTheTitleCouncilBecomesKingAndGivesATreasure) {
  platform_test::ScratchFolder folder;
  WriteRipeKingdom(folder);
  const Outcome outcome = RunScript(folder, "title_council.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "");

  const std::string council = ReadFile(folder.path() / "council.txt");
  ExpectInOrder(council, {U(u8"功臣による王位会議"), U(u8"person window [0] 文官 -> OK\n    我が君。\n    [王位]について皆様がお集まりです。"),
                          U(u8"person window [0] 荀彧 -> OK"), U(u8"person window [0] 夏侯惇 -> OK"),
                          U(u8"person window [0] 夏侯淵 -> OK"), U(u8"person window [0] 曹操 -> OK"),
                          U(u8" 就任に決議しました。"), U(u8"よくぞ、ご決心下さりました。"),
                          U(u8"ここに王位就任を宣言し、国を束ねることとする。"), U(u8"王の印綬を授けよ。")});

  const std::string gift = ReadFile(folder.path() / "gift.txt");
  ExpectInOrder(gift, {U(u8"王の印綬を授けよ。"), U(u8"[夏侯惇]に何を与えますか?"),
                       U(u8"person window [0] 夏侯惇 -> OK\n     ありがとうございます。更なる活躍をご期待ください。"),
                       U(u8"宝物を下賜しました。")});
}

TEST(LoadedGameTest, ThePlayersEnvoyComesBackWithTheAnswer) {
  platform_test::ScratchFolder folder;
  WriteMission(folder);
  const Outcome outcome = RunScript(folder, "envoy.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "");
  // Warlord 2 of scenario 1 is 孫; the envoy is 荀彧, the seat-2 vassal.
  ExpectInOrder(ReadFile(folder.path() / "envoy.txt"),
                {U(u8"person window [0] 荀彧 -> OK\n    [孫]陣営との外交から、只今帰りました。"),
                 U(u8"person window [0] 曹操 -> OK\n    うむ、ご苦労。\n    で、どうであった?"),
                 U(u8"status [0]\n    [孫]陣営と不戦同盟を締結しました。"),
                 U(u8"person window [0] 荀彧 -> OK\n    [孫]陣営との不戦同盟の締結に成功しました。"),
                 U(u8" [曹]陣営の行動をどうぞ")});
}

}  // namespace
