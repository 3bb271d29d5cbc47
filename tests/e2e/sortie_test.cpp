// The real program, run by the headless runner: the player's campaign from the 軍事 command through
// the target, the advisor's route warning (heard once), the troop amount, the appointments, the
// verdict and the final question, into the battle, which waits for the first order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log_entries.h"
#include "runner.h"
#include "support/test_text.h"

namespace {

using e2e_test::From;
using e2e_test::Outcome;
using e2e_test::ReadEntries;
using e2e_test::RunScript;


TEST(SortieTest, TargetWarningOnceAmountAppointmentsAndMarchOut) {
  platform_test::ScratchFolder folder;
  const Outcome outcome = RunScript(folder, "sortie.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_EQ(outcome.output, "");

  const std::string first = U(u8"status:  集結または出兵のどちらを行いますか?");
  const std::vector<std::string> shown = From(ReadEntries(folder.path() / "sortie.txt"), first);
  const std::vector<std::string> expected = {
      first,
      U(u8"status:  寿春 からどの隣国エリアへ出兵を行いますか?"),
      U(u8"袁術: 建業 に出兵しますか? -> Yes"),
      U(u8"袁術: 長江を渡っての侵攻は、大幅な士気の減退があります。|士気を高めるため、武勇に優れた人物を先鋒に任命されますよう。 -> OK"),
      U(u8"status:  出兵させる兵数を選んでください。|"),
      U(u8"status:  中止しました。"),
      first,
      U(u8"status:  寿春 からどの隣国エリアへ出兵を行いますか?"),
      U(u8"袁術: 建業 に出兵しますか? -> Yes"),
      U(u8"status:  出兵させる兵数を選んでください。|"),
      U(u8"status:  兵力[24750]で出兵します。|出陣する将を先鋒と参軍に任命してください。"),
      U(u8"status:  どの将を先鋒に任命しますか?|"),
      U(u8"status:  [紀霊]を先鋒に任命します。|出陣する将を任命してください。"),
      U(u8"status:  どの将を参軍に任命しますか?|"),
      U(u8"status:  [袁術]を参軍に任命します。|出陣する将を任命してください。"),
      U(u8"status:  [袁術]が建業 に|兵力[24750]で出兵します。"),
      U(u8"袁術: 不利な戦いです。|退き際の判断をお間違えの無いように。 -> OK"),
      U(u8"袁術: 建業 に出兵いたしますか? -> Yes"),
      U(u8"status:  戦闘開始!!! |"),
      U(u8"status:  作戦行動をどうぞ。"),
  };
  EXPECT_EQ(shown, expected);
}

}  // namespace
