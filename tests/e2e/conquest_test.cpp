// The real program, run by the headless runner: the player takes a city in a battle shown on screen,
// ordered turn by turn while its scenes play on the battle timer, holds it through a year of the
// computer warlords' wars, and loses it to one of them in a garrison battle shown to him too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "log_entries.h"
#include "runner.h"
#include "support/test_text.h"

namespace {

using e2e_test::Outcome;
using e2e_test::ReadEntries;
using e2e_test::ReadFile;
using e2e_test::RunScript;


// The first entry that is `first`, at `from` or later; entries.size() when there is none.
std::size_t Find(const std::vector<std::string>& entries, std::size_t from, const std::string& first) {
  const auto it = std::find(entries.begin() + static_cast<std::ptrdiff_t>(std::min(from, entries.size())),
                            entries.end(), first);
  return static_cast<std::size_t>(it - entries.begin());
}

// The `count` entries from `at` on, fewer where the log ends sooner.
std::vector<std::string> Slice(const std::vector<std::string>& entries, std::size_t at, std::size_t count) {
  at = std::min(at, entries.size());
  const std::size_t end = std::min(at + count, entries.size());
  return {entries.begin() + static_cast<std::ptrdiff_t>(at), entries.begin() + static_cast<std::ptrdiff_t>(end)};
}

TEST(ConquestTest, TakesYuzhouInAShownBattleAndLosesItToCao) {
  platform_test::ScratchFolder folder;
  const Outcome outcome = RunScript(folder, "conquest.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "");
  const std::vector<std::string> shown = ReadEntries(folder.path() / "conquest.txt");

  // The march out, each order and its scene, the settlement: the city falls and the player's aide
  // takes the beaten army's prisoners and food into the field army.
  const std::vector<std::string> taken = {
      U(u8"袁術: 豫州 に出兵いたしますか? -> Yes"),
      U(u8"status:  戦闘開始!!! |"),
      U(u8"status:  作戦行動をどうぞ。"),
      U(u8"status:  進軍"),
      U(u8"status:  作戦行動をどうぞ。"),
      U(u8"status:  交戦中!!"),
      U(u8"status:  作戦行動をどうぞ。"),
      U(u8"status:  交戦中!!"),
      U(u8"status:  作戦行動をどうぞ。"),
      U(u8"status:  交戦中!!"),
      U(u8"status:  戦後処理"),
      U(u8"status:  落城処理"),
      U(u8"紀霊:  [+710]兵数を捕虜にしました。|中央軍に編入しておきます。 -> OK"),
      U(u8"紀霊:  戦利品として、|[+1069]兵糧を手に入れました。|中央軍兵糧庫に加えておきます。 -> OK"),
      U(u8"status:  合戦が終了しました。"),
      U(u8"status:  [袁B]陣営の行動をどうぞ"),
  };
  const std::size_t conquest = Find(shown, 0, taken.front());
  ASSERT_LT(conquest, shown.size()) << "the player never marched on 豫州";
  EXPECT_EQ(Slice(shown, conquest, taken.size()), taken);

  // Over a year later 曹 attacks 豫州: the player's chancellor asks him whether his field army
  // intercepts, so the city is his; the garrison defends, is beaten, and the victor boasts of what
  // he took from the player's camp. The log ends at the player's prompt.
  const std::vector<std::string> lost = {
      U(u8"status:  中原の豫州 で戦闘が発生しました!!"),
      U(u8"紀霊: 中原の豫州 に|曹陣営の[荀彧]が|攻め込みました!! -> OK"),
      U(u8"status:  [荀彧]が豫州 に|兵力[25599]で攻めて参りました!!"),
      U(u8"袁術: [荀彧]が豫州 に|兵力[25599]で攻めて参りました!!|中央軍で迎撃しますか? -> No"),
      U(u8"袁術: 豫州 を|守備隊で迎撃します。 -> OK"),
      U(u8"status:  戦闘開始!!! |"),
      U(u8"status:  作戦行動をどうぞ。"),
      U(u8"status:  進軍"),
      U(u8"status:  作戦行動をどうぞ。"),
      U(u8"status:  交戦中!!"),
      U(u8"status:  作戦行動をどうぞ。"),
      U(u8"status:  交戦中!!"),
      U(u8"status:  戦後処理"),
      U(u8"status:  落城処理"),
      U(u8"荀彧:  ふふ、[袁B]陣営から[+368]兵数を捕虜にしたぞ。 -> OK"),
      U(u8"荀彧:  ははは、[袁B]陣営から[+490]兵糧を手に入れた!! -> OK"),
      U(u8"status:  合戦が終了しました。"),
      U(u8"status:  [袁B]陣営の行動をどうぞ"),
  };
  const std::size_t defence = Find(shown, conquest + taken.size(), lost.front());
  ASSERT_LT(defence, shown.size()) << "豫州 is never attacked after the player took it";
  EXPECT_EQ(Slice(shown, defence, shown.size()), lost);

  // Between the two battles the player ends his turns and nothing else takes 豫州 from him.
  int turns_ended = 0;
  for (std::size_t i = conquest + taken.size(); i < defence; ++i) {
    const std::string& e = shown[i];
    if (e == U(u8"紀霊: 行動を完了しますか? -> Yes")) ++turns_ended;
    const bool city_taken = e.find(U(u8"陥落")) != std::string::npos || e.find(U(u8"占領")) != std::string::npos;
    EXPECT_FALSE(city_taken && e.find(U(u8"豫州")) != std::string::npos) << e;
  }
  EXPECT_EQ(turns_ended, 7);

  for (const char* name :
       {"first_order.png", "engagement.png", "taken.png", "settled.png", "lost.png", "after.png"}) {
    EXPECT_EQ(ReadFile(folder.path() / name).substr(0, 8), "\x89PNG\r\n\x1a\n") << name;
  }
}

}  // namespace
