// The real program, run by the headless runner: a new game of scenario 1, the field army dispersed,
// persons moved between the headquarters seats and a garrison by clicks (with the refusals), the
// next turn a rally and a move back. Where everybody stands is read from the person boxes that right
// clicks on the slots open: an empty slot opens none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "log_entries.h"
#include "runner.h"
#include "support/test_text.h"

namespace {

using e2e_test::Outcome;
using e2e_test::From;
using e2e_test::ReadEntries;
using e2e_test::RunScript;


TEST(PersonnelMovesTest, DispersalMovesWithRefusalsRallyAndAMoveBack) {
  platform_test::ScratchFolder folder;
  const Outcome outcome = RunScript(folder, "personnel_moves.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "");

  const std::vector<std::string> turn1 = From(ReadEntries(folder.path() / "turn1.txt"), U(u8"status:  分散配備を行いますか?"));
  const std::vector<std::string> expected1 = {
      U(u8"status:  分散配備を行いますか?"),
      U(u8"曹操: 分散配備を行う。 -> Yes"),
      U(u8"status:  分散配備しました。"),
      U(u8"status:  [夏侯惇]をどこに移動させますか?"),
      U(u8"status:  移動させました。"),
      U(u8"status:  [荀彧]をどこに移動させますか?"),
      U(u8"status:  先鋒職に文官は任命できません。"),
      U(u8"status:  [夏侯淵]をどこに移動させますか?"),
      U(u8"status:  移動させました。"),
      U(u8"status:  [夏侯淵]をどこに移動させますか?"),
      U(u8"status:  移動させました。"),
      U(u8"status:  群雄や宰相は中央軍から移動できません。"),
      U(u8"status:  移動指定が可能なのは自国だけです。"),
      U(u8"status:  官僚は中央軍から移動できません。"),
      U(u8"status:  [荀彧]をどこに移動させますか?"),
      U(u8"status:  官僚は中央軍から移動できません。"),
      // 許昌's slot 0 is empty, slot 1 holds 夏侯惇; seat 1 is empty, seats 2 and 3 hold 荀彧 and 夏侯淵
      U(u8"box: 夏侯惇"),
      U(u8"box: 荀彧"),
      U(u8"box: 夏侯淵"),
  };
  EXPECT_EQ(turn1, expected1);

  const std::vector<std::string> turn2 =
      From(ReadEntries(folder.path() / "turn2.txt"), U(u8"status:  集結を行う支配エリアを選んでください。"));
  const std::vector<std::string> expected2 = {
      U(u8"status:  集結を行う支配エリアを選んでください。"),
      U(u8"status: 集結を行う支配エリアを選んでください。"),
      U(u8"曹操: 許昌 に集結しますか? -> Yes"),
      U(u8"status:  許昌 に集結しました。"),
      U(u8"status:  [夏侯惇]をどこに移動させますか?"),
      U(u8"status:  移動させました。"),
      // 許昌's slot 1 is empty again, seat 1 holds 夏侯惇
      U(u8"box: 夏侯惇"),
  };
  EXPECT_EQ(turn2, expected2);
}

}  // namespace
