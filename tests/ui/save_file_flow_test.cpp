// The save file as the player meets it: loading from the title menu and from the pop-up menu, with
// their greetings, a refused load that leaves the title menu or the running game as it was, and the
// three-yearly save with its outcome boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "startup_fixture.h"
#include "../state/blank_world.h"
#include "../state/save_file_fixture.h"
#include "state/save_layout.h"
#include "ui/main_window_life.h"
#include "ui/program.h"
#include "ui/save_load_game.h"

namespace {

using save_test::ReadSave;
using save_test::WriteSave;
using Texts = std::vector<std::string>;

class SaveFlowTest : public startup_test::StartupTest {
 protected:
  // A second-scenario game in its fourth year, written to the save file while the title is up;
  // `change` alters it before it is written.
  static std::string SaveOfAnotherGame(const std::function<void()>& change = {}) {
    const std::int8_t phase = GamePhase;
    scenario_test::Build(2, 31);
    GamePhase = PhaseDecline1;
    PlayerGun = 3;
    Year = 21;
    YearTick = 1;
    PlayerCallName = "殿";
    Gun[3].Troops = 43210;
    TreasureStore.Fill(TreasureSlotEmpty);  // the store room of a game without the beginner's gifts
    TreasureCount = 0;
    if (change) change();
    const std::string bytes = EncodeSaveFile();
    WriteSave(bytes);
    GamePhase = phase;
    return bytes;
  }

  save_test::InTempFolder folder_;
};

TEST_F(SaveFlowTest, TheTitleMenuLoadsWithoutAQuestionAndGreetsAsANewGame) {
  SaveOfAnotherGame();
  ResetWorld();
  StillWorld();
  AnswerWith(Form2->btnSKOk);
  ChooseTitleEntry(3);
  EXPECT_EQ(StepsLeft(), 0u);

  EXPECT_TRUE(Shown("message box").empty()) << "no question from the title";
  EXPECT_EQ(Shown("person window"), Texts{" それでは開始いたします。\r\n"});
  ASSERT_FALSE(Shown("status").empty());
  EXPECT_EQ(Shown("status").front(), " ｹﾞｰﾑｽﾀｰﾄです。\r\n");
  EXPECT_EQ(std::make_tuple(GamePhase, PlayerGun, Scenario, Gun[3].Troops), std::make_tuple(50, 3, 2, 43210));
  EXPECT_EQ(Year, 21);
  EXPECT_GT(YearTick, 1) << "the clock went on from the tick after the save";
  EXPECT_EQ(Gun[4].Rank, RankDestroyed);
  EXPECT_EQ(Main().ClientWidth(), 632);
  EXPECT_EQ(ShownGun, 3);
  // The caption of the loaded game is shown, and so it is in the log, before the clock's own.
  ASSERT_FALSE(Shown("caption").empty());
  EXPECT_EQ(Shown("caption").front(), "『Vantrel』   Ver2.2    西暦213年 (第1期)");
  EXPECT_EQ(Main().Caption(), Shown("caption").back());
}

TEST_F(SaveFlowTest, ARefusedTitleLoadBringsTheMenuBack) {
  std::string bytes = SaveOfAnotherGame();
  bytes.resize(bytes.size() - 1);
  WriteSave(bytes);
  AnswerMessageBox("OK");
  ChooseTitleEntry(3);
  EXPECT_EQ(StepsLeft(), 0u);
  EXPECT_EQ(Shown("message box"), Texts{"セーブ/ロード処理に失敗しました。"});
  EXPECT_EQ(GamePhase, PhaseTitle);
  EXPECT_TRUE(Main().pnlMdlPnl.Visible());
  EXPECT_TRUE(Main().bbnMdlOk.Enabled());
  EXPECT_EQ(Main().ClientWidth(), 457);
}

// A save killed half-way leaves its temporary file beside the save file; the next start of the
// game removes it and keeps the save.
TEST_F(SaveFlowTest, TheStartRemovesTheTemporaryFileOfAKilledSave) {
  const std::string leftover = ".SaveDat1.kvs.tmp-k1Ll3d";
  WriteSave("the last save");
  std::ofstream(leftover) << "half a save";
  StartProgram();
  Form1->Show();
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_EQ(save_test::ReadSave(), "the last save");
}

class SaveFlowInGameTest : public SaveFlowTest {
 protected:
  void SetUp() override {
    SaveFlowTest::SetUp();
    StillWorld();
    ChooseTitleEntry(1);
    ConfirmRuler(1, false);
    ASSERT_EQ(GamePhase, PhaseGame);
    platform::GetTranscript().Clear();
  }
};

TEST_F(SaveFlowInGameTest, ThePopUpMenuLoadsAfterAYesAndGreetsWithTheLoadWords) {
  const std::string saved = SaveOfAnotherGame();
  scenario_test::Build(1, 5);  // the running game again, as far as the tables go
  GamePhase = PhaseGame;
  PlayerGun = 1;
  AnswerMessageBox("Yes");
  AnswerWith(Form2->btnSKOk);
  meiGameLoadClick();
  EXPECT_EQ(StepsLeft(), 0u);

  EXPECT_EQ(Shown("message box"), Texts{"ゲームのロードを行いまか？"});
  EXPECT_EQ(Shown("person window"), Texts{" それではセーブしていた所から、\r\n再開いたします。"});
  ASSERT_FALSE(Shown("status").empty());
  EXPECT_EQ(Shown("status").front(), " ﾛｰﾄﾞしました。\r\n ｹﾞｰﾑ再開です。");
  EXPECT_EQ(std::make_tuple(GamePhase, PlayerGun, Scenario, Gun[3].Troops), std::make_tuple(50, 3, 2, 43210));
  EXPECT_EQ(Year, 21);
  EXPECT_EQ(PlayerCallName, "殿");
}

// The loaded game is shown around the player's camp; a player without one sees the map from its
// top-left corner, wherever the running game had it.
TEST_F(SaveFlowInGameTest, ALoadWithoutACampShowsTheMapFromItsCorner) {
  SaveOfAnotherGame([] {
    Tosi[Gun[3].CampTosi].CampGun = 0;
    Gun[3].CampTosi = 0;  // the field army dispersed
  });
  scenario_test::Build(1, 5);
  GamePhase = PhaseGame;
  PlayerGun = 1;
  platform::ScrollBox& map = Main().slbMMap;
  map.SetHorzPosition(300);
  map.SetVertPosition(200);
  ASSERT_EQ(std::make_pair(map.HorzPosition(), map.VertPosition()), std::make_pair(300, 200));
  std::pair<int, int> greeted_at;
  AnswerMessageBox("Yes");
  WhenIdle([&] {
    greeted_at = {map.HorzPosition(), map.VertPosition()};
    Click(Form2->btnSKOk);
  });
  meiGameLoadClick();
  EXPECT_EQ(StepsLeft(), 0u);
  ASSERT_EQ(Shown("person window"), Texts{" それではセーブしていた所から、\r\n再開いたします。"});
  EXPECT_EQ(Gun[3].CampTosi, 0);
  EXPECT_EQ(greeted_at, std::make_pair(0, 0));
}

TEST_F(SaveFlowInGameTest, ThePopUpMenuLoadDeclinedOrRefusedLeavesTheGame) {
  std::string bytes = SaveOfAnotherGame();
  scenario_test::Build(1, 5);
  GamePhase = PhaseGame;
  PlayerGun = 1;
  const save_test::WorldCopy before;

  AnswerMessageBox("No");
  meiGameLoadClick();
  bytes[0] = 13;  // a text longer than its field
  WriteSave(bytes);
  AnswerMessageBox("Yes");
  AnswerMessageBox("OK");
  meiGameLoadClick();
  EXPECT_EQ(StepsLeft(), 0u);

  EXPECT_EQ(Shown("message box"), (Texts{"ゲームのロードを行いまか？", "ゲームのロードを行いまか？",
                                         "セーブ/ロード処理に失敗しました。"}));
  EXPECT_EQ(save_test::Differences(save_test::WorldCopy{}, before), "");
  EXPECT_TRUE(Shown("person window").empty()) << "no greeting: the game was never restarted";
  EXPECT_EQ(GamePhase, PhaseGame);
}

TEST_F(SaveFlowInGameTest, TheSaveReportsWhatBecameOfIt) {
  // Written: the file is the game, and the box says so.
  AnswerMessageBox("Yes");
  AnswerMessageBox("OK");
  EXPECT_TRUE(SaveLoadGame(save_mode::Save));
  EXPECT_EQ(Shown("message box"), (Texts{"ゲームの三年に一度の\r\nセーブを行いまか？", "セーブを行いました。"}));
  EXPECT_EQ(ReadSave(), EncodeSaveFile());
  EXPECT_EQ(platform::GetTranscript().Entries().back().kind, "information");

  // Declined: nothing is written.
  const std::string first = ReadSave();
  Gun[1].Troops = 777;
  AnswerMessageBox("No");
  EXPECT_TRUE(SaveLoadGame(save_mode::Save));
  EXPECT_EQ(ReadSave(), first);

  // Not written: the failure box, never the success one, and the folder holds no half-written file.
  std::filesystem::remove(std::string(SaveFileName));
  std::filesystem::create_directories(std::filesystem::path(std::string(SaveFileName)) / "inside");
  platform::GetTranscript().Clear();
  AnswerMessageBox("Yes");
  AnswerMessageBox("OK");
  EXPECT_TRUE(SaveLoadGame(save_mode::Save));
  EXPECT_EQ(StepsLeft(), 0u);
  EXPECT_EQ(Shown("message box"), (Texts{"ゲームの三年に一度の\r\nセーブを行いまか？", "セーブ/ロード処理に失敗しました。"}));
  EXPECT_EQ(platform::GetTranscript().Entries().back().kind, "error");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Folder())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, Texts{std::string(SaveFileName)});
}

TEST_F(SaveFlowInGameTest, OnlyAnOpenableFileCountsAsASave) {
  EXPECT_FALSE(SaveLoadGame(save_mode::Probe));
  EXPECT_FALSE(SaveFileExists(""));
  WriteSave("");
  EXPECT_TRUE(SaveLoadGame(save_mode::Probe)) << "an empty file opens; its load is refused later";
  std::filesystem::remove(std::string(SaveFileName));
  std::filesystem::create_directory(std::string(SaveFileName));
  EXPECT_FALSE(SaveLoadGame(save_mode::Probe)) << "a folder is no save";
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
}

}  // namespace
