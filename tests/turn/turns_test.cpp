// The two turn machines, the command prompt, the end of a player's action and the resumption of an
// interrupted turn. The routines the turns hand work to are replaced by recorders, so the trace of
// calls (random draws included, with their bounds) is the oracle.
#include "turn/turns.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../platform/headless_fixture.h"
#include "../state/blank_world.h"
#include "call_trace.h"
#include "platform/application.h"
#include "platform/cp932.h"
#include "platform/events.h"
#include "platform/scripted_random.h"
#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/ui_modes.h"
#include "support/test_text.h"

namespace {

using turn_test::Trace;
using turn_test::TracingRandom;


// Flattens the parts into one trace, so an expectation built from shared step lists compares entry
// by entry with the recorded calls.
Trace Join(std::initializer_list<Trace> parts) {
  Trace out;
  for (const Trace& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The player is warlord 1 (曹操), camped in city 5; the acting computer warlord is 2 (袁紹), landed,
// whose chancellor has an art of war of 65 (postings drawn with rnd(4)).
constexpr int kPlayerChancellor = 11;
// This person also sits in seat 1 of the fixture, so the same number appears both as searcher
// ("find 12") and as recommender ("recommend 12").
constexpr int kPlayerAide = 12;
constexpr int kAiChancellor = 21;

// Runs the real turn code on a blank world, with recorders in TheTurnCalls and a scripted random
// source that both write to trace_. Because draws and calls share one list, their order relative
// to each other is checked too. A test adjusts the hooks below, scripts the draws its path will
// make, runs a turn and compares the trace.
class TurnTest : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    ResetWorld();
    PlayerGun = 1;
    ActGun = 2;
    // The default entry; tests that start further along overwrite TurnStep before they run the
    // turn.
    TurnStep = TurnBegin;
    Beginner = 0;
    UiMode = UiIdle;
    Busy = 1;
    platform::SetTimeReseeding(false);
    platform::SetRandomSource(&random_);

    TGun& player = Gun[1];
    player.Name = "曹操";
    player.Rank = RankOfficial;
    player.CampTosi = 5;
    player.Chancellor = kPlayerChancellor;
    player.Aide = kPlayerAide;
    // Seat 0 holds the chancellor, who does not recommend anyone in the expected traces; 0 and
    // SyouKanryou stand in seats that must be skipped. That leaves persons 12, 14 and 15 as
    // recommenders.
    const int seats[SeatCount] = {kPlayerChancellor, kPlayerAide, 0, SyouKanryou, 14, 0, 0, 15};
    for (int i = 0; i < SeatCount; ++i) player.Seat[i] = static_cast<std::uint8_t>(seats[i]);
    // The camp's place on the map decides the scroll target in PlayerSetUp: 100 and 200 come out
    // as 148 and 248.
    Tosi[5].MapX = 100;
    Tosi[5].MapY = 200;

    TGun& ai = Gun[2];
    ai.Name = "袁紹";
    ai.Rank = RankOfficial;
    ai.Chancellor = kAiChancellor;
    // 65 div 20 + 1 = 4, hence the "rnd 4" in PersonnelAt.
    Syou[kAiChancellor].Heihou = 65;

    // The recorders capture this, so they must not outlive the test; TearDown puts the game's own
    // calls back. RunPlayerTurn and RunAiTurn are not replaced here, only in the tests that need
    // it.
    TurnCalls& c = TheTurnCalls;
    c.ProcessMessages = [this] { Log("pump"); };
    c.StatusLine = [this](std::string_view text) { Log("msg " + platform::cp932::ToUtf8(text)); };
    c.DrawCities = [this] { Log("cities"); };
    c.ScrollMMapTo = [this](int x, int y, int rate) {
      Log("scroll " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(rate));
    };
    c.RefreshAll = [this](int level) { Log("refresh " + std::to_string(level)); };
    c.RefreshSketch = [this](int level) { Log("sketch " + std::to_string(level)); };
    c.SetUserButtons = [this](int code) { Log("buttons " + std::to_string(code)); };
    c.RebuildPlacement = [this] { Log("rebuild"); };
    c.SetGunAide = [this](int w) { Log("aide " + std::to_string(w)); };
    c.CalcGunAdmin = [this](int w) { Log("admin " + std::to_string(w)); };
    c.CalcGunIncome = [this] { Log("income"); };
    c.UpdateGunRank = [this](int w) { Log("rank " + std::to_string(w)); };
    // Logging TurnStep with the call pins that the step has already advanced when the policy runs.
    // The hook runs after the logging, so a test can change the world as a policy would.
    c.ExecPolicy = [this] {
      Log("policy@" + std::to_string(TurnStep));
      policy_();
    };
    // The entry is logged before the hook answers, so a check that stops the turn is still the
    // last entry of the trace.
    c.CheckGunDestroyed = [this](int w) {
      Log("destroyed " + std::to_string(w));
      return destroyed_(w);
    };
    c.CheckChancellor = [this](int w) {
      Log("chancellor " + std::to_string(w));
      return chancellor_(w);
    };
    c.FindSyouStar = [this](int p) { Log("find " + std::to_string(p)); };
    c.RecommendSyouStar = [this](int p) { Log("recommend " + std::to_string(p)); };
    // A true result means that a vote is open and the turn has to leave the prompt to it.
    c.HoldTitleCouncil = [this] {
      Log("title@" + std::to_string(TurnStep));
      return title_vote_;
    };
    c.RunAiRecruit = [this](int mode) { Log("recruit " + std::to_string(mode)); };
    c.RunAiInterview = [this] { Log("interview"); };
    c.RelieveFamine = [this](int city, int) { Log("famine " + std::to_string(city)); };
    // Returns the number of the wandering warlord who was answered, 0 for none. With a number the
    // turn goes on to check that warlord for destruction and for a vacancy.
    c.DecideAiWanderResponse = [this] {
      Log("answer wanderer");
      return answered_;
    };
    c.CalcTosiPower = [this] { Log("tosipower@" + std::to_string(TurnStep)); };
    c.CalcAttackScores = [this](int w) { Log("scores " + std::to_string(w)); };
    c.DecideAiAttack = [this] {
      Log("attack");
      return attack_stops_;
    };
    // Shares its answer with DecideAiAttack; the rank of the acting warlord decides which of the
    // two is called.
    c.DecideAiWander = [this] {
      Log("wander");
      return attack_stops_;
    };
    c.RunAiPersonnel = [this](int w) { Log("personnel " + std::to_string(w)); };
    c.ChooseAiPolicy = [this] { Log("next policy"); };
    c.ChooseAiWanderPolicy = [this] { Log("next wander policy"); };
    c.ProceedTime = [this] { Log("clock"); };
    // The prompt is only logged during the turn tests. The tests of the prompt itself call
    // PromptPlayerAction directly and so pass by this recorder.
    c.PromptPlayerAction = [this] { Log("prompt"); };
  }

  // The random source is detached here because random_ is a member and dies with the fixture. The
  // script's report must be empty at the end of every test, so each test has to script exactly the
  // draws its path makes.
  void TearDown() override {
    TheTurnCalls = GameTurnCalls();
    platform::SetRandomSource(nullptr);
    platform::SetTimeReseeding(true);
    EXPECT_EQ(script_.Report(), "");
  }

  void Log(std::string entry) { trace_.push_back(std::move(entry)); }

  Trace trace_;
  platform::ScriptedRandom script_{{}};
  // Built from trace_ and script_, so it must stay declared after both: members are initialised in
  // the order of their declaration.
  TracingRandom random_{trace_, script_};
  // The defaults of these hooks let a turn run through: the policy does nothing, no check stops
  // it, nobody is answered and no campaign cuts it short. A test overrides just the one it is
  // about.
  std::function<void()> policy_ = [] {};
  std::function<bool(int)> destroyed_ = [](int) { return false; };
  std::function<bool(int)> chancellor_ = [](int) { return false; };
  bool title_vote_ = false;
  int answered_ = 0;
  bool attack_stops_ = false;
};

// ---- The player's turn ----

Trace PlayerSetUp() {
  // The camp city lies at 100, 200 and the view goes to a point 48 further on each axis; the last
  // number is the rate.
  Trace t = {"scroll 148 248 100", "rebuild"};
  // Aide and administration are refreshed in pairs, warlord by warlord, and the income follows
  // once after the last pair.
  for (int w = 1; w <= 7; ++w) {
    t.push_back("aide " + std::to_string(w));
    t.push_back("admin " + std::to_string(w));
  }
  t.push_back("income");
  // The ranks stop at warlord 6, although the loop above runs to 7.
  for (int w = 1; w <= 6; ++w) t.push_back("rank " + std::to_string(w));
  return Join({t, {"cities", "policy@1", "destroyed 1", "chancellor 1"}});
}

// The chancellor searches (rnd(2) gives 1) and the vassals in the occupied seats recommend
// (rnd(4) gives 0): seat 1, 4 and 7; seat 2 is empty and seat 3 closed.
Trace PlayerTalents() {
  // A single rnd(4) decides for all seats together, so there is one draw and then either three
  // recommendations or none. By the time of the title council TurnStep is already 2.
  return {"rnd 2", "find 11", "rnd 4", "recommend 12", "recommend 14", "recommend 15", "title@2"};
}

// The status text comes after the prompt, so it is the last thing the turn writes.
Trace PlayerPrompt() {
  return {"refresh 1", "pump", "prompt", "msg " + U(u8" [曹操]陣営の行動をどうぞ")};
}

struct PlayerEntryCase {
  int entry;
  // A plain function pointer: the lambdas in the table capture nothing, and the trace is built
  // when the test runs.
  Trace (*expected)();
  int step_after;
};

class PlayerEntryTest : public TurnTest, public ::testing::WithParamInterface<PlayerEntryCase> {};

TEST_P(PlayerEntryTest, RunsTheStepsFromItsEntryToThePrompt) {
  const PlayerEntryCase& k = GetParam();
  TurnStep = static_cast<std::int8_t>(k.entry);
  // Entries 0 and 1 pass through the talent step and need its two draws. Later entries go straight
  // to the prompt, and a draw scripted for them would be left over.
  if (k.entry <= TurnPolicyDone) {
    script_.Expect(2, 1);
    script_.Expect(4, 0);
  }

  RunPlayerTurn();

  EXPECT_EQ(trace_, k.expected());
  EXPECT_EQ(TurnStep, k.step_after);
}

// Entries 0 and 1 both finish at step 2. From 2 on TurnStep is left as it was found, which is why
// 3, 5 and 9 come out unchanged.
INSTANTIATE_TEST_SUITE_P(
    EveryEntryStep, PlayerEntryTest,
    ::testing::Values(
        PlayerEntryCase{0, [] { return Join({{"pump"}, PlayerSetUp(), PlayerTalents(), PlayerPrompt()}); }, 2},
        PlayerEntryCase{1, [] { return Join({{"pump"}, PlayerTalents(), PlayerPrompt()}); }, 2},
        PlayerEntryCase{2, [] { return Join({{"pump"}, PlayerPrompt()}); }, 2},
        PlayerEntryCase{3, [] { return Join({{"pump"}, PlayerPrompt()}); }, 3},
        PlayerEntryCase{9, [] { return Join({{"pump"}, PlayerPrompt()}); }, 9},
        // an unknown step behaves like 2
        PlayerEntryCase{5, [] { return Join({{"pump"}, PlayerPrompt()}); }, 5}));

TEST_F(TurnTest, APlayerWithoutCampKeepsTheMapWhereItIs) {
  Gun[1].CampTosi = 0;
  // Ends the turn at the destruction check, before the talent step, so that no draws have to be
  // scripted.
  destroyed_ = [](int) { return true; };

  RunPlayerTurn();

  // Guards the index below. Entry 0 is the pump; with a camp, entry 1 would be the scroll.
  ASSERT_GE(trace_.size(), 2u);
  EXPECT_EQ(trace_[1], "rebuild");
}

// Where the player's turn stops before its prompt: the game ended by the policy, a chancellor
// vacancy (the new chancellor's naming resumes at the prompt), a title vote on the choice panel.
TEST_F(TurnTest, TheGameEndingInThePolicyStepStopsTheTurn) {
  // For CheckGunDestroyed true means that the game has ended. The turn then skips even the
  // chancellor check and keeps the step it had reached.
  destroyed_ = [](int w) { return w == 1; };

  RunPlayerTurn();

  EXPECT_EQ(trace_.back(), "destroyed 1");
  EXPECT_EQ(TurnStep, TurnPolicyDone);
}

TEST_F(TurnTest, AChancellorVacancyStopsBeforeTheTalentsAndTheNamingGivesThePromptAtOnce) {
  // ResumeTurn chooses between the player's and a computer's turn by ActGun, which the fixture
  // sets to 2.
  ActGun = PlayerGun;
  chancellor_ = [](int w) {
    if (w != 1) return false;
    UiMode = UiPickChancellor;  // as the vacancy check leaves it
    TurnStep = TurnSuspended;
    Busy = 0;
    return true;
  };

  RunPlayerTurn();

  // PlayerSetUp ends with "chancellor 1", so this also shows that nothing is called once the
  // vacancy is reported.
  EXPECT_EQ(trace_, Join({{"pump"}, PlayerSetUp()}));  // no draw: no talent search

  trace_.clear();
  // The real routine, so that the second half of the test runs through ResumeTurn into the actual
  // turn.
  TheTurnCalls.RunPlayerTurn = RunPlayerTurn;
  ResumeTurn();  // the player has named his new chancellor

  // One pump comes from ResumeTurn and one from RunPlayerTurn. The hook would still report a
  // vacancy, so the missing "chancellor 1" shows that the check is not repeated on resuming.
  EXPECT_EQ(trace_, Join({{"pump", "pump"}, PlayerPrompt()}));
  EXPECT_EQ(UiMode, UiIdle);
}

// The turn returns without a prompt but has already set TurnCouncilDone. Entering it again at that
// step leads straight to the prompt, without a second talent search or council.
TEST_F(TurnTest, ATitleVoteLeavesThePromptToTheVote) {
  TurnStep = TurnPolicyDone;
  title_vote_ = true;
  script_.Expect(2, 1);
  script_.Expect(4, 1);

  RunPlayerTurn();

  EXPECT_EQ(trace_, (Trace{"pump", "rnd 2", "find 11", "rnd 4", "title@2"}));
  EXPECT_EQ(TurnStep, TurnCouncilDone);
}

struct TalentCase {
  int beginner;
  int by_chancellor;  // rnd(2)
  int recommend;      // rnd(4)
  int searcher;
  bool recommends;
};

class TalentDrawTest : public TurnTest, public ::testing::WithParamInterface<TalentCase> {};

// The first draw picks the searcher: 1 the chancellor, 0 the aide. The second must be 0 for the
// recommendations, or at most 1 for a beginner, so a draw of 1 gives none in the second row and
// three in the fourth.
TEST_P(TalentDrawTest, TheSearcherAndTheRecommendationsFollowTheDraws) {
  const TalentCase& k = GetParam();
  Beginner = static_cast<std::int8_t>(k.beginner);
  TurnStep = TurnPolicyDone;
  // An open vote ends the turn right after the talents, which keeps the prompt out of the expected
  // trace.
  title_vote_ = true;
  script_.Expect(2, k.by_chancellor);
  script_.Expect(4, k.recommend);

  RunPlayerTurn();

  Trace expected = {"pump", "rnd 2", "find " + std::to_string(k.searcher), "rnd 4"};
  if (k.recommends) expected = Join({expected, {"recommend 12", "recommend 14", "recommend 15"}});
  expected.push_back("title@2");
  EXPECT_EQ(trace_, expected);
}

INSTANTIATE_TEST_SUITE_P(OneInFourTwoForABeginner, TalentDrawTest,
                         ::testing::Values(TalentCase{0, 1, 0, kPlayerChancellor, true},
                                           TalentCase{0, 0, 1, kPlayerAide, false},
                                           TalentCase{0, 1, 3, kPlayerChancellor, false},
                                           TalentCase{1, 0, 1, kPlayerAide, true},
                                           TalentCase{1, 1, 2, kPlayerChancellor, false}));

// ---- The computer's turn ----

// Interview drawn with rnd(3) giving 0: none.
Trace AiPolicy() {
  // Unlike the player's set-up, this refreshes aide and administration for the acting warlord
  // alone. The destruction check comes before the chancellor check, and both come after the
  // interview draw.
  return {"msg " + U(u8" [袁紹]陣営の行動\r\n"), "cities", "aide 2", "admin 2", "policy@1", "recruit 0",
          "rnd 3", "destroyed 2", "chancellor 2"};
}
Trace AiCouncil() { return {"title@2", "answer wanderer"}; }
// TurnStep is already 3 when the attack is decided, so a turn cut short by a campaign does not
// enter the war step again.
Trace AiWar() { return {"tosipower@3", "scores 2", "attack"}; }
// Two passes of postings: rnd(65 div 20 + 1) gives 1; TurnStep as the step leaves it.
Trace PersonnelAt(int step) {
  // City power and attack scores are worked out again here, even directly after the war step did
  // so. The step is a parameter because the first entry records TurnStep: 3 in a normal turn, 9 in
  // a resumed one.
  return {"tosipower@" + std::to_string(step), "scores 2", "rnd 4", "personnel 2", "personnel 2",
          "aide 2", "admin 2", "next policy"};
}

struct AiEntryCase {
  int entry;
  // Receives step_after, since the expected trace contains the step at which the personnel work
  // runs.
  Trace (*expected)(int step);
  int step_after;
  bool result;
};

class AiEntryTest : public TurnTest, public ::testing::WithParamInterface<AiEntryCase> {};

TEST_P(AiEntryTest, RunsTheStepsFromItsEntry) {
  const AiEntryCase& k = GetParam();
  TurnStep = static_cast<std::int8_t>(k.entry);
  // Only a turn from the beginning reaches the interview draw, and it comes before the posting
  // draw, so the two must be scripted in this order.
  if (k.entry == TurnBegin) script_.Expect(3, 0);
  script_.Expect(4, 1);

  const bool stop = RunAiTurn();

  EXPECT_EQ(trace_, k.expected(k.step_after));
  EXPECT_EQ(TurnStep, k.step_after);
  EXPECT_EQ(stop, k.result);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEntryStep, AiEntryTest,
    ::testing::Values(
        AiEntryCase{0, [](int s) { return Join({{"pump"}, AiPolicy(), AiCouncil(), AiWar(), PersonnelAt(s)}); }, 3, false},
        AiEntryCase{1, [](int s) { return Join({{"pump"}, AiCouncil(), AiWar(), PersonnelAt(s)}); }, 3, false},
        AiEntryCase{2, [](int s) { return Join({{"pump"}, AiWar(), PersonnelAt(s)}); }, 3, false},
        AiEntryCase{3, [](int s) { return Join({{"pump"}, PersonnelAt(s)}); }, 3, false},
        // a resumption: personnel and next policy, then the next run of the clock
        AiEntryCase{9, [](int s) {
                      // Only a resumed turn has this tail. It starts the clock itself and returns
                      // true, whereas the other entries return false and leave the run of the
                      // clock to go on.
                      return Join({{"pump"}, PersonnelAt(s), {"cities", "sketch 2", "pump", "clock"}});
                    }, 9, true},
        // an unknown step behaves like 3
        AiEntryCase{5, [](int s) { return Join({{"pump"}, PersonnelAt(s)}); }, 5, false}));

// The destroyed_ hook keeps answering false here, because its answer is about the end of the game
// and not about this warlord. The turn has to notice the rank by itself, drop the remaining steps
// and still return false.
TEST_F(TurnTest, AWarlordDestroyedByItsOwnPolicyEndsItsTurnAndTheRunGoesOn) {
  policy_ = [] { Gun[2].Rank = RankDestroyed; };
  script_.Expect(3, 0);

  const bool stop = RunAiTurn();

  EXPECT_FALSE(stop);
  Trace expected = Join({{"pump"}, AiPolicy()});
  expected.pop_back();  // no chancellor check for a warlord out of play
  EXPECT_EQ(trace_, expected);
  EXPECT_EQ(TurnStep, TurnPolicyDone);
}

// The chancellor must be read after the vacancy check. Heihou 10 gives 10 div 20 + 1 = 1, so
// rnd(1) and one pass; with the old chancellor's 65 the turn would draw rnd(4).
TEST_F(TurnTest, AChancellorAppointedDuringThePolicyStepServesTheSameTurn) {
  constexpr int kSuccessor = 22;
  Syou[kSuccessor].Heihou = 10;
  chancellor_ = [](int w) {
    if (w == 2) Gun[2].Chancellor = kSuccessor;  // a computer warlord fills its vacancy itself
    return false;
  };
  script_.Expect(3, 0);
  script_.Expect(1, 0);  // the successor's art of war 10: one pass

  EXPECT_FALSE(RunAiTurn());

  EXPECT_EQ(trace_, Join({{"pump"}, AiPolicy(), AiCouncil(), AiWar(),
                          {"tosipower@3", "scores 2", "rnd 1", "personnel 2", "aide 2", "admin 2",
                           "next policy"}}));
}

// Where the computer's turn stops the run of the clock.
struct AiStopCase {
  const char* name;
  int entry;
  int destroyed;    // the warlord whose check ends the game, 0 none
  int chancellor;   // the warlord whose vacancy the player must fill, 0 none
  int answered;     // the wandering warlord answered, 0 none
  bool attack_stops;
  const char* last_call;
  // Shows how far the turn had got: 1 after a stop in the policy step, 2 after one in the council
  // step, 3 after one in the war step.
  int step_after;
};

class AiStopTest : public TurnTest, public ::testing::WithParamInterface<AiStopCase> {};

TEST_P(AiStopTest, TheRunStopsAtOnce) {
  const AiStopCase& k = GetParam();
  SCOPED_TRACE(k.name);
  TurnStep = static_cast<std::int8_t>(k.entry);
  // Each of these stops comes before the personnel step, so no posting draw is scripted.
  if (k.entry == TurnBegin) script_.Expect(3, 0);
  // The checks are asked about real warlord numbers, so the 0 of a case matches none of them.
  destroyed_ = [&k](int w) { return w == k.destroyed; };
  chancellor_ = [&k](int w) { return w == k.chancellor; };
  answered_ = k.answered;
  attack_stops_ = k.attack_stops;

  EXPECT_TRUE(RunAiTurn());

  // The stopping call must be the last one: no later step runs, and neither does the clock.
  EXPECT_EQ(trace_.back(), k.last_call);
  EXPECT_EQ(TurnStep, k.step_after);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStop, AiStopTest,
    ::testing::Values(AiStopCase{"the game ends", 0, 2, 0, 0, false, "destroyed 2", 1},
                      AiStopCase{"the player must name a chancellor", 0, 0, 2, 0, false, "chancellor 2", 1},
                      AiStopCase{"the answered wanderer ends the game", 1, 4, 0, 4, false, "destroyed 4", 2},
                      AiStopCase{"the answered wanderer leaves a vacancy", 1, 0, 4, 4, false, "chancellor 4", 2},
                      AiStopCase{"a campaign cut the turn short", 2, 0, 0, 0, true, "attack", 3}));

// Both checks are made for warlord 4, who was answered, and not for the acting warlord 2. Since
// neither stops the turn, war and personnel follow as usual.
TEST_F(TurnTest, AnAnsweredWandererWithoutConsequenceLetsTheTurnGoOn) {
  TurnStep = TurnPolicyDone;
  answered_ = 4;
  script_.Expect(4, 1);

  EXPECT_FALSE(RunAiTurn());

  EXPECT_EQ(trace_, Join({{"pump", "title@2", "answer wanderer", "destroyed 4", "chancellor 4"}, AiWar(),
                          PersonnelAt(3)}));
}

// No draw is scripted because the postings are skipped along with their rnd. Aide and
// administration are still refreshed before the next policy is chosen.
TEST_F(TurnTest, AWanderingWarlordRisesInsteadOfAttackingAndPostsNobody) {
  Gun[2].Rank = RankWandering;
  TurnStep = TurnCouncilDone;

  EXPECT_FALSE(RunAiTurn());

  EXPECT_EQ(trace_, (Trace{"pump", "tosipower@3", "scores 2", "wander", "aide 2", "admin 2", "next wander policy"}));
}

// Relief needs three things together: the acting warlord as owner, star 4 and a state other than
// 0. Cities 3, 4 and 33 meet them; 5, 6 and 7 each fail in one. It runs after the title council
// and before the wanderer is answered.
TEST_F(TurnTest, FamineIsRelievedInTheWarlordsOwnStruckCities) {
  auto city = [](int c, int owner, int star, int state) {
    Tosi[c].Owner = static_cast<std::uint8_t>(owner);
    Tosi[c].EventStar = static_cast<std::int8_t>(star);
    Tosi[c].EventState = static_cast<std::int8_t>(state);
  };
  city(3, 2, 4, 1);
  city(4, 2, 4, 2);
  city(5, 2, 4, 0);  // the famine star has not struck yet
  city(6, 3, 4, 1);  // another warlord's city
  city(7, 2, 5, 2);  // the flood star
  city(33, 2, 4, 2);
  TurnStep = TurnPolicyDone;
  // Ends the turn after the war step, so that the posting draw is not needed.
  attack_stops_ = true;

  RunAiTurn();

  EXPECT_EQ(trace_, Join({{"pump", "title@2", "famine 3", "famine 4", "famine 33", "answer wanderer"}, AiWar()}));
}

struct InterviewCase {
  int beginner;
  int draw;
  bool interviews;
};

class AiInterviewTest : public TurnTest, public ::testing::WithParamInterface<InterviewCase> {};

// Only a draw of 1 brings an interview. The bound is 3, or 4 for a beginner, so that 0, 2 and 3 in
// the table all give none.
TEST_P(AiInterviewTest, OneTurnInThreeOneInFourForABeginner) {
  const InterviewCase& k = GetParam();
  Beginner = static_cast<std::int8_t>(k.beginner);
  // Stops the turn at the check that follows the interview.
  destroyed_ = [](int) { return true; };
  script_.Expect(3 + k.beginner, k.draw);

  RunAiTurn();

  Trace expected = {"pump", "msg " + U(u8" [袁紹]陣営の行動\r\n"), "cities", "aide 2", "admin 2", "policy@1",
                    "recruit 0", "rnd " + std::to_string(3 + k.beginner)};
  if (k.interviews) expected.push_back("interview");
  expected.push_back("destroyed 2");
  EXPECT_EQ(trace_, expected);
}

INSTANTIATE_TEST_SUITE_P(Draws, AiInterviewTest,
                         ::testing::Values(InterviewCase{0, 1, true}, InterviewCase{0, 0, false},
                                           InterviewCase{0, 2, false}, InterviewCase{1, 1, true},
                                           InterviewCase{1, 3, false}));

struct PostingCase {
  int heihou;
  int bound;
  int draw;
  int passes;
};

class AiPostingTest : public TurnTest, public ::testing::WithParamInterface<PostingCase> {};

// The passes are the draw plus one, capped at three, and the bound is art of war div 20 + 1. For
// 65 the bound is 4 and a draw of 3 would give four passes, cut to 3; for 100 the bound is 6 and a
// draw of 5 is cut to 3 as well.
TEST_P(AiPostingTest, TheChancellorsArtOfWarGivesUpToThreePasses) {
  const PostingCase& k = GetParam();
  Syou[kAiChancellor].Heihou = static_cast<std::int8_t>(k.heihou);
  TurnStep = TurnWarDone;
  script_.Expect(k.bound, k.draw);

  RunAiTurn();

  Trace expected = {"pump", "tosipower@3", "scores 2", "rnd " + std::to_string(k.bound)};
  for (int i = 0; i < k.passes; ++i) expected.push_back("personnel 2");
  expected = Join({expected, {"aide 2", "admin 2", "next policy"}});
  EXPECT_EQ(trace_, expected);
}

// The pairs 19 and 20, and 39 and 40, sit on either side of a step of the division: the bound goes
// from 1 to 2 and from 2 to 3. Even an art of war of 0 gives one pass.
INSTANTIATE_TEST_SUITE_P(ByArtOfWar, AiPostingTest,
                         ::testing::Values(PostingCase{0, 1, 0, 1}, PostingCase{19, 1, 0, 1},
                                           PostingCase{20, 2, 1, 2}, PostingCase{39, 2, 0, 1},
                                           PostingCase{40, 3, 2, 3}, PostingCase{65, 4, 3, 3},
                                           PostingCase{100, 6, 5, 3}));

// ---- Resuming an interrupted turn ----

struct ResumeCase {
  const char* name;
  int ui_mode;
  int act_gun;
  int rank;
  Trace expected;
  int busy_after;
  int ui_mode_after;
};

class ResumeTest : public TurnTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeTest, ContinuesTheTurnOfTheWarlordDrawnLast) {
  const ResumeCase& k = GetParam();
  SCOPED_TRACE(k.name);
  UiMode = static_cast<std::int16_t>(k.ui_mode);
  ActGun = static_cast<std::int8_t>(k.act_gun);
  // Indexed by ActGun, so it must come after the assignment above.
  Gun[ActGun].Rank = static_cast<std::int8_t>(k.rank);
  TurnStep = TurnSuspended;
  Busy = 0;
  TheTurnCalls.RunPlayerTurn = [this] { Log("player turn"); };
  // Answers true, as the real routine does when it resumes at this step, so ResumeTurn adds no
  // clock of its own to the trace.
  TheTurnCalls.RunAiTurn = [this] {
    Log("computer turn");
    return true;
  };

  ResumeTurn();

  EXPECT_EQ(trace_, k.expected);
  EXPECT_EQ(Busy, k.busy_after);
  EXPECT_EQ(UiMode, k.ui_mode_after);
  // Resuming must leave TurnStep alone, because the turn it calls reads the step to know where to
  // go on.
  EXPECT_EQ(TurnStep, TurnSuspended);
}

// Busy starts at 0 in every case. It becomes 1 when a computer's turn or the clock takes over, and
// is 0 after the player's turn so that he can give input. With the game over neither Busy nor
// UiMode is touched.
INSTANTIATE_TEST_SUITE_P(
    ByWarlord, ResumeTest,
    ::testing::Values(
        ResumeCase{"the player's turn", UiBtlEnd, 1, RankOfficial, {"pump", "player turn"}, 0, UiIdle},
        ResumeCase{"a computer warlord's turn", UiPickChancellor, 2, RankOfficial, {"pump", "computer turn"}, 1, UiIdle},
        ResumeCase{"a wandering warlord's turn", UiBtlEnd, 2, RankWandering, {"pump", "computer turn"}, 1, UiIdle},
        // a warlord destroyed in the battle that cut its turn short has no turn left to finish
        ResumeCase{"a destroyed warlord", UiBtlEnd, 3, RankDestroyed, {"pump", "clock"}, 1, UiIdle},
        // a finished game is never restarted
        ResumeCase{"the game is over", UiGameOver, 2, RankOfficial, {}, 0, UiGameOver}));

TEST_F(TurnTest, AComputerTurnCutShortByABattleFinishesItsPersonnelAndRunsTheClock) {
  UiMode = UiBtlEnd;
  TurnStep = TurnSuspended;
  script_.Expect(4, 1);

  ResumeTurn();  // the battle's epilogue; RunAiTurn is the game's own

  // The two pumps are those of ResumeTurn and RunAiTurn. TurnStep stays 9 throughout, so the war
  // step is not repeated and the clock runs exactly once.
  EXPECT_EQ(trace_, Join({{"pump", "pump"}, PersonnelAt(9), {"cities", "sketch 2", "pump", "clock"}}));
  EXPECT_EQ(Busy, 1);
  EXPECT_EQ(UiMode, UiIdle);
}

// ---- After a player's command ----

struct FinishCase {
  int kind;
  int syou_dirty;
  int gun_dirty;
};

class FinishTest : public TurnTest, public ::testing::WithParamInterface<FinishCase> {};

// The lists are marked even when a vacancy holds back the prompt. The check concerns the player's
// warlord 1, although ActGun is 2 in this fixture.
TEST_P(FinishTest, MarksTheListsAndPromptsUnlessAChancellorIsNeeded) {
  const FinishCase& k = GetParam();
  for (bool vacancy : {false, true}) {
    SCOPED_TRACE(vacancy ? "vacancy" : "no vacancy");
    // Both flags are cleared for each pass, otherwise the marks of the first would hide a missing
    // one in the second.
    SyouDirty = 0;
    GunDirty = 0;
    trace_.clear();
    chancellor_ = [vacancy](int w) { return vacancy && w == 1; };

    FinishPlayerAction(k.kind);

    EXPECT_EQ(SyouDirty, k.syou_dirty);
    EXPECT_EQ(GunDirty, k.gun_dirty);
    const Trace expected = vacancy ? Trace{"chancellor 1"} : Trace{"chancellor 1", "prompt"};
    EXPECT_EQ(trace_, expected);
  }
}

// Kind 0 marks the persons, 1 the warlords and 2 both. Other values, such as 3 and -1, mark
// nothing but still go through the check and the prompt.
INSTANTIATE_TEST_SUITE_P(ByKind, FinishTest,
                         ::testing::Values(FinishCase{0, 1, 0}, FinishCase{1, 0, 1}, FinishCase{2, 1, 1},
                                           FinishCase{3, 0, 0}, FinishCase{-1, 0, 0}));

// ---- The command prompt ----

class PromptTest : public TurnTest {
 protected:
  // The form is created after the base set-up, so it is built and shown on the world prepared
  // there.
  void SetUp() override {
    TurnTest::SetUp();
    form_ = std::make_unique<TForm1>();
    form_->ShowMainScreen();
  }
  void TearDown() override {
    // The form goes first, while the recorders it may call are still in place.
    form_.reset();
    TurnTest::TearDown();
  }
  std::unique_ptr<TForm1> form_;
};

TEST_F(PromptTest, HandsTheTurnBackToThePlayerWithTheThreeCommands) {
  form_->lblUMsg.SetCaption(" 中止しました。");
  form_->HelpContext = 1010;
  Busy = 1;
  UiMode = UiTalkMenu;

  PromptPlayerAction();

  // The message already on the status line is kept as the first line and the request is added
  // below it, so the player can still read the result of his last command.
  EXPECT_EQ(platform::cp932::ToUtf8(form_->lblUMsg.Caption()), U(u8" 中止しました。 \r\n[曹操]陣営の行動をどうぞ。"));
  EXPECT_EQ(platform::cp932::ToUtf8(form_->sbnU1.Caption()), U(u8"政治"));
  EXPECT_EQ(platform::cp932::ToUtf8(form_->sbnU2.Caption()), U(u8"軍事"));
  EXPECT_EQ(platform::cp932::ToUtf8(form_->sbnUOk.Caption()), U(u8"完了"));
  EXPECT_EQ(trace_, Trace{"buttons 221"});
  EXPECT_EQ(form_->HelpContext, 1100);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_EQ(Busy, 0);
}

// A person move that waited for its second click must not survive into the prompt (nor into the
// next turn): its first pick, the galloping-horse timer and cursor are dropped.
TEST_F(PromptTest, DropsAHalfDonePersonMove) {
  UiMode = UiMoveWait;
  MapSelIdx = 1;
  form_->timBtlWait.SetEnabled(true);
  platform::App().SetScreenCursor(23);

  PromptPlayerAction();

  EXPECT_EQ(MapSelIdx, 0);
  EXPECT_FALSE(form_->timBtlWait.Enabled());
  EXPECT_EQ(platform::App().ScreenCursor(), platform::crDefault);
  EXPECT_EQ(UiMode, UiIdle);
}

// Without a form there are no captions, timer or help context to set. The buttons call, the
// dropped first pick and the release of Busy must not depend on one.
TEST_F(TurnTest, ThePromptWithoutAMainWindowStillFreesTheInput) {
  // A window left by another test would make this one check the wrong path, so it stops here in
  // that case.
  ASSERT_EQ(MainWindow(), nullptr);
  MapSelIdx = 1;

  PromptPlayerAction();

  EXPECT_EQ(trace_, Trace{"buttons 221"});
  EXPECT_EQ(MapSelIdx, 0);
  EXPECT_EQ(Busy, 0);
}

}  // namespace
