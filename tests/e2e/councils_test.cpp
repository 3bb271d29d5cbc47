// The real program, run by the headless runner: the policy council and an interview in the first
// turn of scenario 1, read back from the log of everything shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/scratch_folder.h"
#include "runner.h"
#include "support/test_text.h"

namespace {

using e2e_test::Outcome;
using e2e_test::ReadFile;
using e2e_test::RunScript;


// Each piece appears in the log, in this order.
void ExpectInOrder(const std::string& log, const std::vector<const char8_t*>& pieces) {
  std::size_t at = 0;
  for (const char8_t* piece : pieces) {
    const std::size_t found = log.find(U(piece), at);
    ASSERT_NE(found, std::string::npos) << "not in the log after offset " << at << ": " << U(piece);
    at = found;
  }
}

TEST(CouncilsTest, ThePolicyCouncilProposesAndTheChoiceIsProclaimed) {
  platform_test::ScratchFolder folder;
  const Outcome outcome = RunScript(folder, "policy_council.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const std::string log = ReadFile(folder.path() / "shown.txt");
  ExpectInOrder(log, {u8"全中央閣僚による政策会議", u8"person window [0] 荀彧 -> OK", u8"人材を発掘し登用しましょう。",
                      u8"person window [0] 夏侯惇 -> OK", u8"政道を正しましょう。", u8"person window [0] 曹操 -> OK",
                      u8"兵糧を増やしましょう。", u8"仁政政策に決議しました。", u8"[仁政]に定める。"});
}

TEST(CouncilsTest, AnInterviewEndsWithThePersonBox) {
  platform_test::ScratchFolder folder;
  const Outcome outcome = RunScript(folder, "interview.txt");
  ASSERT_EQ(outcome.status, 0) << outcome.output;
  const std::string log = ReadFile(folder.path() / "shown.txt");
  ExpectInOrder(log, {u8"個別面談 開始[夏侯惇]。", u8"豫州 を今の内に取っておくべきだと考えます。",
                      u8"person window [person box] 夏侯惇", u8"個別面談を行いました。"});
}

}  // namespace
