// The basic policies of a player and of a computer warlord: the numbers each one moves, the draws
// it makes (checked by a scripted generator), the lines shown to the player (the transcript is the
// oracle) and the routines of other parts it hands work to (recorded in their place).
#include "turn/policies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// These numbers index Gun and also feed the person formula below, so warlords 1 and 2 own persons
// 10 to 13 and 20 to 23. Warlord 3 gets no ruler or vassals from the fixture, just a rank and, in
// some tests, cities or a vassal who went over to it.
constexpr int kPlayer = 1;
constexpr int kAi = 2;
constexpr int kPartner = 3;

// Persons of warlord w (1 or 2): ruler 10w, aide 10w + 1, two vassals 10w + 2 and 10w + 3.
int Ruler(int w) { return 10 * w; }
// The recorded calls show plain person numbers, so an expected "health 12 -8" means Second(1) and
// "health 22 -10" means Second(2).
int Aide(int w) { return 10 * w + 1; }
int Second(int w) { return 10 * w + 2; }
int Third(int w) { return 10 * w + 3; }

// Runs the real ExecPolicy on a small world while the routines it hands work to are replaced by
// recorders. A test queues its draws first, then calls Run, then compares numbers, transcript and
// calls_. Recorders change no state, so any change seen in the world comes from the policy code
// itself.
class PolicyTest : public turn_test::WorldTest {
 protected:
  // The base set-up goes first because everything here writes into the world it prepares. The
  // transcript is cleared last, so Log() starts empty. Year 3 and luck 3 are defaults which the
  // table tests override; the court starts at fame 500 so that a palace's cost to it shows as 490.
  void SetUp() override {
    WorldTest::SetUp();
    Year = 3;
    TurnLuck = 3;
    Syou[SyouKanryou].Name = Sjis(u8"文官");
    Gun[GunKan].Rank = RankEmperor;
    Gun[GunKan].Fame = 500;
    Gun[kPartner].Rank = RankOfficial;
    Warlord(kPlayer, u8"劉", {u8"劉備", u8"諸葛亮", u8"趙雲", u8"関羽"});
    Warlord(kAi, u8"曹", {u8"曹操", u8"荀彧", u8"夏侯惇", u8"張遼"});
    ThePolicyCalls = Recorders();
    platform::GetTranscript().Clear();
  }
  // The recorders capture this fixture and sit in a global, so the game's own calls must be put
  // back before the fixture is destroyed; otherwise a later call would go through a dangling
  // pointer.
  void TearDown() override {
    ThePolicyCalls = GamePolicyCalls();
    WorldTest::TearDown();
  }

  // A landed warlord of two cities with ruler, aide and two vassals, all military officers with
  // full health and no skills.
  static void Warlord(int w, const char8_t* camp, std::vector<const char8_t*> names) {
    // Ruler and Chancellor are the same person here, and names must hold at least four entries,
    // because the loop indexes it without a check.
    TGun& g = Gun[w];
    g.Name = Sjis(camp);
    g.Rank = RankOfficial;
    g.TosiCount = 2;
    g.SyouCount = 4;
    g.Fame = 100;
    g.Income = 40;
    g.Ruler = g.Chancellor = static_cast<std::uint8_t>(Ruler(w));
    g.Aide = static_cast<std::uint8_t>(Aide(w));
    for (int i = 0; i < 4; ++i) {
      const int p = Ruler(w) + i;
      TSyou& s = MakeVassal(p, w);
      s.Name = Sjis(names[static_cast<std::size_t>(i)]);
      // With all skills at 0, a contest score is just the draw plus whatever skill a test sets by
      // hand, which keeps the expected winners easy to work out.
      for (int k = 0; k < SkillCount; ++k) s.Skill(k) = 0;
      s.SyouClass = ClassBukan;
      // Health also sets the bounds of the contest draws: 100 gives rnd(50) in the tournament and
      // rnd(100) at the poetry banquet. Changing it here means changing those scripted draws.
      s.Health = s.HealthMax = 100;
      s.Merit = 0;
    }
    Syou[Ruler(w)].Loyalty = LoyaltyLeader;
    // Ruler and aide alone are seated, and the aide's Slot matches his seat index. The two vassals
    // stay without a seat, so the rest policy does not reach them.
    g.Seat[0] = static_cast<std::uint8_t>(Ruler(w));
    g.Seat[1] = static_cast<std::uint8_t>(Aide(w));
    Syou[Aide(w)].Slot = 1;
  }

  // Builds the replacement call table. Each entry appends one line to calls_, so the vector keeps
  // the order of the calls as well as their arguments.
  PolicyCalls Recorders() {
    PolicyCalls c;
    // The amount arrives by reference, but the recorder leaves it and the person's health as they
    // were. Tests can therefore check the amount requested, not a changed health.
    c.AddSyouHealth = [this](int p, int& d) {
      calls_.push_back("health " + std::to_string(p) + " " + std::to_string(d));
    };
    c.RunLevyEvent = [this] { calls_.push_back("levy event"); };
    c.RunCollectEvent = [this] { calls_.push_back("collect event"); };
    c.RunBenevolenceEvent = [this] { calls_.push_back("benevolence event"); };
    c.NegotiateTreaty = [this] { calls_.push_back("treaty"); };
    c.NegotiateKyakusyou = [this](int mode) { calls_.push_back("kyakusyou " + std::to_string(mode)); };
    c.ReportSyouStars = [this] { calls_.push_back("report stars"); };
    c.RunAiRecruit = [this](int mode) { calls_.push_back("ai recruit " + std::to_string(mode)); };
    return c;
  }

  // Warlord w carries out `policy`.
  static void Run(int w, int policy) {
    // ExecPolicy takes no arguments: it finds the warlord through ActGun and the policy in his
    // record, so both must be set before the call. Tests read Policy afterwards to see whether it
    // stayed or fell back to rest.
    ActGun = static_cast<std::int8_t>(w);
    Gun[w].Policy = static_cast<std::uint8_t>(policy);
    ExecPolicy();
  }

  // Everything shown, one entry a line: "kind speaker: text" for the person window, "status:
  // text" for the user panel; line breaks written "|".
  static Lines Log() {
    // Turns the transcript into lines that compare directly with UTF-8 literals. Order is kept, so
    // a comparison also checks the sequence of speakers and status messages.
    Lines log;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      std::string text = platform::cp932::ToUtf8(e.text);
      // The search restarts from the beginning after each replacement and ends because "|" never
      // forms a new line break. A message that ends in a break therefore ends in "|" in the
      // expected text.
      for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "|");
      // Person window entries carry the kind and the speaker, as in "21 諸葛亮: ...", so a wrong
      // window kind fails a test even when the words are right. Other entries show just their
      // source.
      if (e.source == "person window") {
        log.push_back(e.kind + " " + platform::cp932::ToUtf8(e.speaker) + ": " + text);
      } else {
        log.push_back(e.source + ": " + text);
      }
    }
    return log;
  }

  std::vector<std::string> calls_;
};

// The food is given a value other than zero so that a policy which spent some would be noticed.
TEST_F(PolicyTest, NoPolicyDoesNothing) {
  for (int w : {kPlayer, kAi}) {
    Gun[w].Food = 5000;
    Run(w, PolNone);
    EXPECT_EQ(Gun[w].Food, 5000);
    EXPECT_EQ(Gun[w].Policy, PolNone);
  }
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(Log().empty());
}

TEST_F(PolicyTest, RestGivesEverySeatFourHealthThroughTheAdder) {
  for (int w : {kPlayer, kAi}) {
    calls_.clear();
    // SyouKanryou is person 137, as the expected calls show. The policy passes on what each seat
    // holds without filtering; leaving out closed and empty seats is the adder's part.
    Gun[w].Seat[2] = SyouKanryou;  // a closed seat: the adder ignores it, as it ignores empty ones
    Run(w, PolRest);
    const std::string ruler = std::to_string(Ruler(w));
    const std::string aide = std::to_string(Aide(w));
    // Eight calls in seat order: ruler, aide, the closed seat, then five empty seats passed as
    // person 0.
    EXPECT_EQ(calls_, (Lines{"health " + ruler + " 4", "health " + aide + " 4", "health 137 4",
                             "health 0 4", "health 0 4", "health 0 4", "health 0 4", "health 0 4"}));
    EXPECT_EQ(Gun[w].Policy, PolRest);
  }
  EXPECT_TRUE(Log().empty());
}

// Levy turns food into troops, collection takes food at the cost of fame, benevolence gives food
// for fame; each is followed by its event among the vassals.
TEST_F(PolicyTest, TheFoodPoliciesMoveFoodTroopsAndFame) {
  struct Roll {  // a draw rnd(bound) and the value it gives
    int bound, value;
  };
  // One row holds the starting state, the draws in the order they are consumed, and the state and
  // lines expected afterwards. An empty draws list states that the policy must not draw at all.
  struct Case {
    const char* name;
    int policy;
    const char* event;
    int w, year, luck, admin, income, food, troops;
    std::vector<Roll> draws;
    int food_after, troops_after, fame_after;
    Lines lines;
  };
  // Levy yields a third of the food spent, rounded down: 10000 - 4500 = 5500 food gives 1833
  // troops. At the army limit the food is still spent in full: 2250 would give 750 troops, but
  // 999500 can rise by just 499, and that is the number shown. For benevolence the line shows the
  // second gift alone: of 100000 - 94711 = 5289 food, 3089 is shown.
  const std::vector<Case> cases = {
      {"levy: the first year, doubled by luck 6", PolLevy, "levy event", kPlayer, 1, 6, 0, 40, 10000, 0,
       {{8, 0}, {8, 0}}, 4500, 1833, 100, {U(u8"0 諸葛亮: 募兵の結果、[+1833]兵力増加しました。")}},
      {"levy: the same for a computer warlord, silently", PolLevy, "levy event", kAi, 1, 6, 0, 40, 10000,
       0, {{8, 0}, {8, 0}}, 4500, 1833, 100, {}},
      {"levy: later years: dice, administration and income", PolLevy, "levy event", kPlayer, 12, 1, 5,
       400, 10000, 0, {{8, 7}, {8, 3}}, 6500, 1166, 100,
       {U(u8"0 諸葛亮: 募兵の結果、[+1166]兵力増加しました。")}},
      {"levy: an army without food spends and gains nothing", PolLevy, "levy event", kPlayer, 1, 6, 0, 40,
       0, 0, {{8, 0}, {8, 0}}, 0, 0, 100, {U(u8"0 諸葛亮: 募兵の結果、[+0]兵力増加しました。")}},
      {"levy: the limit of the field army", PolLevy, "levy event", kPlayer, 3, 3, 0, 40, 100000, 999500,
       {{8, 0}, {8, 0}}, 97750, 999999, 100,
       {U(u8"0 諸葛亮: 募兵の結果、[+499]兵力増加しました。"),
        U(u8"0 諸葛亮: 中央軍兵数は[999999]が上限です。|基本政策を変更いたしましては?")}},
      {"levy: a computer warlord at the limit hears nothing", PolLevy, "levy event", kAi, 3, 3, 0, 40,
       100000, 999500, {{8, 0}, {8, 0}}, 97750, 999999, 100, {}},
      {"collection: luck 1 halves before the fame loss", PolCollect, "collect event", kPlayer, 3, 1, 0,
       300, 0, 0, {{8, 0}, {8, 0}}, 4500, 0, 97, {U(u8"0 諸葛亮: 徴収の結果、[+4500]兵糧増加しました。")}},
      {"collection: the same for a computer warlord, silently", PolCollect, "collect event", kAi, 3, 1, 0,
       300, 0, 0, {{8, 0}, {8, 0}}, 4500, 0, 97, {}},
      {"collection: the food actually added is reported", PolCollect, "collect event", kPlayer, 3, 3, 10,
       0, 998000, 0, {{8, 7}, {8, 7}}, 999999, 0, 94,
       {U(u8"0 諸葛亮: 徴収の結果、[+1999]兵糧増加しました。")}},
      // Benevolence draws rnd(5), then rnd(30), and only when there is food to give.
      {"benevolence: 1000 food all go in the first gift", PolBenevolence, "benevolence event", kPlayer, 3,
       2, 0, 40, 1000, 0, {{5, 0}, {30, 0}}, 0, 0, 102,
       {U(u8"0 諸葛亮: 仁政の結果、|[0]兵糧を施し、[+2]名声上昇しました。")}},
      {"benevolence: two gifts", PolBenevolence, "benevolence event", kPlayer, 3, 2, 10, 40, 100000, 0,
       {{5, 4}, {30, 5}}, 94711, 0, 106, {U(u8"0 諸葛亮: 仁政の結果、|[-3089]兵糧を施し、[+6]名声上昇しました。")}},
      {"benevolence: two gifts of a computer warlord, silently", PolBenevolence, "benevolence event", kAi,
       3, 2, 10, 40, 100000, 0, {{5, 4}, {30, 5}}, 94711, 0, 106, {}},
      {"benevolence: no food to give", PolBenevolence, "benevolence event", kPlayer, 3, 2, 10, 40, 0, 0,
       {}, 0, 0, 100, {U(u8"0 諸葛亮: 民に施せるような兵糧がありません。|政策を変更なされては?")}},
      {"benevolence: no food to give, silently", PolBenevolence, "benevolence event", kAi, 3, 2, 10, 40, 0,
       0, {}, 0, 0, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share one world, so the transcript, the calls and every number a row depends on are
    // set again before it runs.
    platform::GetTranscript().Clear();
    calls_.clear();
    TGun& g = Gun[c.w];
    Year = static_cast<std::int16_t>(c.year);
    TurnLuck = static_cast<std::int16_t>(c.luck);
    g.Admin = static_cast<std::int8_t>(c.admin);
    g.Income = c.income;
    g.Food = c.food;
    g.Troops = c.troops;
    g.Fame = 100;
    // The draws must be queued before Run, in the order the policy asks for them.
    for (const Roll& d : c.draws) Draw(d.bound, d.value);
    Run(c.w, c.policy);
    EXPECT_EQ(g.Food, c.food_after);
    EXPECT_EQ(g.Troops, c.troops_after);
    EXPECT_EQ(g.Fame, c.fame_after);
    EXPECT_EQ(Log(), c.lines);
    // The event follows even when nothing was moved, as in the rows without food, and it runs
    // exactly once.
    EXPECT_EQ(calls_, Lines{c.event});
    EXPECT_EQ(g.Policy, c.policy);
  }
}

// The line is spoken by the player's aide although the computer warlord is the one acting. It
// needs both a wandering rank and a camp in a city the player owns; the last row keeps that camp
// and changes the rank to show that the rank decides.
TEST_F(PolicyTest, AWanderingArmyPlunderingThePlayersLandIsNews) {
  constexpr int kPlayersCity = 5;
  constexpr int kOtherCity = 6;
  Tosi[kPlayersCity].Owner = kPlayer;
  Tosi[kOtherCity].Owner = kPartner;
  struct Case {
    std::int8_t rank;
    int camp;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {RankWandering, kPlayersCity, {U(u8"0 諸葛亮:  流軍[曹]陣営が、我が領内で略奪を働いているようです。")}},
      {RankWandering, kOtherCity, {}},
      {RankWandering, 0, {}},
      {RankOfficial, kPlayersCity, {}},  // a landed warlord collecting in its own land is no news
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << int(c.rank) << ", camp " << c.camp);
    platform::GetTranscript().Clear();
    Gun[kAi].Rank = c.rank;
    Gun[kAi].CampTosi = static_cast<std::int8_t>(c.camp);
    // Collection makes two rnd(8) draws whatever the rank or camp, so each row queues both, even
    // the silent ones.
    Draw(8, 0, 2);
    Run(kAi, PolCollect);
    EXPECT_EQ(Log(), c.lines);
  }
}

TEST_F(PolicyTest, DiplomacySendsThePreparedEnvoyOnce) {
  // The Treaty field has two uses. A negative code is an envoy waiting to leave: -1303 is person
  // 13 going to warlord 3. A positive code is a treaty in force, with the seasons in the hundreds:
  // 305 stays, while 5 has none left and becomes 0.
  struct Case {
    const char* name;
    int w;
    std::int8_t own_rank, target_rank;
    int code;
    int envoy_status, envoy_gun;  // of the vassal 10w + 3; envoy_gun 0 = w
    Lines calls;
    int treaty_after;
    Lines lines;
  };
  // -(envoy x 100 + target) for the vassal 10w + 3 going to warlord 3.
  const int p1 = -(Third(kPlayer) * 100 + kPartner);
  // For the computer warlord this is -(23 * 100 + 3) = -2303.
  const int p2 = -(Third(kAi) * 100 + kPartner);
  // The sender's rank picks the routine: landed goes to the treaty talks, wandering to the request
  // for a host, and two wandering armies have nothing to negotiate. Where a routine is called the
  // code is expected unchanged, since the recorder does not touch it; every dropped mission leaves
  // 0. The number -30001 splits into person 300 and target 1, which fails on the person.
  const std::vector<Case> cases = {
      {"landed: the non-aggression pact", kPlayer, RankOfficial, RankOfficial, p1, 0, 0, {"treaty"}, p1, {}},
      {"landed, computer", kAi, RankRebel, RankOfficial, p2, 0, 0, {"treaty"}, p2, {}},
      {"landed asks a wandering army too", kPlayer, RankOfficial, RankWandering, p1, 0, 0, {"treaty"}, p1, {}},
      {"the court as partner", kAi, RankOfficial, RankOfficial, -(Third(kAi) * 100 + GunKan), 0, 0,
       {"treaty"}, -(Third(kAi) * 100 + GunKan), {}},
      {"wandering asks a landed warlord to be its host", kPlayer, RankWandering, RankKing, p1, 0, 0,
       {"kyakusyou 0"}, p1, {}},
      {"wandering, computer", kAi, RankWandering, RankOfficial, p2, 0, 0, {"kyakusyou 0"}, p2, {}},
      {"two wandering armies: the envoy turns back", kPlayer, RankWandering, RankWandering, p1, 0, 0, {}, 0,
       {U(u8"0 関羽: まさか、こんな事になるとは...。|外交先から、途中で引き返して参りました。")}},
      {"two wandering armies, computer", kAi, RankWandering, RankWandering, p2, 0, 0, {}, 0, {}},
      {"a sick envoy still goes", kPlayer, RankOfficial, RankOfficial, p1, StSick, 0, {"treaty"}, p1, {}},
      {"a dead envoy: dropped silently", kPlayer, RankOfficial, RankOfficial, p1, StDead, 0, {}, 0, {}},
      {"an envoy who changed sides", kAi, RankOfficial, RankOfficial, p2, 0, kPartner, {}, 0, {}},
      {"a target outside 1..7", kPlayer, RankOfficial, RankOfficial, -(Third(kPlayer) * 100 + 8), 0, 0,
       {}, 0, {}},
      {"an envoy number outside the persons", kPlayer, RankOfficial, RankOfficial, -30001, 0, 0, {}, 0, {}},
      {"a treaty in force stays", kPlayer, RankOfficial, RankOfficial, 305, 0, 0, {}, 305, {}},
      {"a treaty without seasons is cleared", kAi, RankOfficial, RankOfficial, 5, 0, 0, {}, 0, {}},
      {"nothing pending", kAi, RankOfficial, RankOfficial, 0, 0, 0, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::GetTranscript().Clear();
    calls_.clear();
    TGun& g = Gun[c.w];
    g.Rank = c.own_rank;
    Gun[kPartner].Rank = c.target_rank;
    g.Treaty = static_cast<std::int16_t>(c.code);
    TSyou& envoy = Syou[Third(c.w)];
    // Status and allegiance are written for each row because earlier rows may have left the envoy
    // dead or with another warlord.
    envoy.Status = static_cast<std::int8_t>(c.envoy_status);
    envoy.SyouGun = static_cast<std::uint8_t>(c.envoy_gun == 0 ? c.w : c.envoy_gun);
    Run(c.w, PolDiplomacy);
    EXPECT_EQ(g.Policy, PolRest) << "the policy falls back before anything else";
    EXPECT_EQ(calls_, c.calls);
    EXPECT_EQ(g.Treaty, c.treaty_after);
    EXPECT_EQ(Log(), c.lines);
  }
}

// calls_ is not cleared between the two runs, so the one comparison shows that the player is given
// the report while the computer recruits directly, in mode 1.
TEST_F(PolicyTest, TheTalentPolicySearchesForHiddenTalents) {
  Run(kPlayer, PolTalent);
  Run(kAi, PolTalent);
  EXPECT_EQ(calls_, (Lines{"report stars", "ai recruit 1"}));
  EXPECT_EQ(Gun[kPlayer].Policy, PolTalent);
  EXPECT_EQ(Gun[kAi].Policy, PolTalent);
  EXPECT_TRUE(Log().empty());
}

TEST_F(PolicyTest, FarmingRaisesTheFarmRateAndTheCities) {
  struct Case {
    const char* name;
    int w, luck, admin, farm_rate, draw;
    int farm_after, develop_gain, support_gain;
    Lines lines;
  };
  // The gain in farm rate is limited twice, to 20 a turn and to a total of 100: from 95 at most 5
  // remain, and from 10 the rate reaches 30. The notice about the limit appears when 100 is
  // reached, and for the player alone.
  const std::vector<Case> cases = {
      {"at 95 at most 5, then the notice", kPlayer, 3, 20, 95, 8, 100, 3, 2,
       {U(u8"0 諸葛亮: 農政の結果、[+5]屯田率が上昇しました。"),
        U(u8"0 諸葛亮: 屯田率は[100]%が上限です。|基本政策を変更いたしましては?")}},
      {"at most 20 a turn", kPlayer, 3, 49, 10, 8, 30, 5, 3,
       {U(u8"0 諸葛亮: 農政の結果、[+20]屯田率が上昇しました。")}},
      {"a poor administration may gain nothing", kPlayer, 1, 0, 0, 4, 0, 2, 1,
       {U(u8"0 諸葛亮: 農政の結果、[+0]屯田率が上昇しました。")}},
      {"a computer warlord, silently", kAi, 6, 30, 40, 11, 56, 3, 2, {}},
      {"a computer warlord at the limit, silently", kAi, 3, 20, 95, 8, 100, 3, 2, {}},
  };
  // Each city tests one rule: kCalm gains both values, kContent sits exactly at the support limit,
  // kRich is one below the highest development, and kForeign belongs to someone else.
  constexpr int kCalm = 5, kContent = 6, kRich = 7, kForeign = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::GetTranscript().Clear();
    for (int city : {kCalm, kContent, kRich}) Tosi[city].Owner = static_cast<std::uint8_t>(c.w);
    Tosi[kForeign].Owner = kPartner;
    // Both cities get the same values, so the owner is the one thing that can explain why kForeign
    // does not change.
    for (int city : {kCalm, kForeign}) {
      Tosi[city].Support = 69;
      Tosi[city].Develop = 100;
    }
    Tosi[kContent].Support = 70;
    Tosi[kContent].Develop = 100;
    Tosi[kRich].Support = 10;
    Tosi[kRich].Develop = 698;
    TGun& g = Gun[c.w];
    TurnLuck = static_cast<std::int16_t>(c.luck);
    g.Admin = static_cast<std::int8_t>(c.admin);
    g.FarmRate = static_cast<std::int8_t>(c.farm_rate);
    // The bound follows the luck: 7 at luck 1, 9 at luck 3, 12 at luck 6.
    Draw(c.luck + 6, c.draw);
    Run(c.w, PolFarming);
    EXPECT_EQ(g.FarmRate, c.farm_after);
    EXPECT_EQ(Tosi[kCalm].Develop, 100 + c.develop_gain);
    // The limit of 70 is tested before the gain is added and does not cap the result: 69 + 2 gives
    // 71.
    EXPECT_EQ(Tosi[kCalm].Support, 69 + c.support_gain);
    EXPECT_EQ(Tosi[kContent].Develop, 100 + c.develop_gain);
    EXPECT_EQ(Tosi[kContent].Support, 70) << "support of 70 or more is left alone";
    // Development stops at 699 although the gain is 2 or more, and this does not hold back the
    // city's gain in support.
    EXPECT_EQ(Tosi[kRich].Develop, 699);
    EXPECT_EQ(Tosi[kRich].Support, 10 + c.support_gain);
    EXPECT_EQ(Tosi[kForeign].Develop, 100);
    EXPECT_EQ(Tosi[kForeign].Support, 69);
    EXPECT_EQ(Log(), c.lines);
  }
  EXPECT_TRUE(calls_.empty());
}

// ---- The palace ----

class PalaceTest : public PolicyTest {
 protected:
  // w builds a palace of level `level` + 1 with the second vassal in charge.
  void Prepare(int w, int level, int food) {
    // The level given is the one before building. Loyalty 3 for the vassals leaves room to see the
    // +1 of a finished palace, while the ruler keeps his leader value.
    TGun& g = Gun[w];
    g.PalaceLevel = static_cast<std::int8_t>(level);
    g.PalaceSyou = static_cast<std::int16_t>(Second(w));
    g.Food = food;
    for (int i = 0; i < 4; ++i) Syou[Ruler(w) + i].Loyalty = i == 0 ? LoyaltyLeader : 3;
  }
  // The three skills each vassal in play of the player learns, persons by number.
  void RevealDraws(int w, int vassals) {
    // The value drawn is the skill's index, so each person learns skill 5 three times over.
    // KnownSkill[5] changes and KnownSkill[0] stays at -2, which tells the tests who took part.
    for (int i = 0; i < 3 * vassals; ++i) Draw(6, 5);
    (void)w;
  }
};

// The first palace costs 300000 food, brings 15 fame and takes 10 from the court. The health roll
// is the single draw queued, so neither revealing of skills nor a ceremony may draw for a computer
// warlord.
TEST_F(PalaceTest, AComputerBuildsWithoutCeremony) {
  Prepare(kAi, 0, 400000);
  Draw(6, 2);  // the health the person in charge loses: 2 + 8
  Run(kAi, PolPalace);
  const TGun& g = Gun[kAi];
  EXPECT_EQ(g.Policy, PolRest);
  EXPECT_EQ(g.PalaceLevel, 1);
  EXPECT_EQ(g.Food, 100000);
  EXPECT_EQ(g.Fame, 115);
  EXPECT_EQ(Gun[GunKan].Fame, 490);
  EXPECT_EQ(g.PalaceSyou, 0);
  EXPECT_EQ(Syou[Second(kAi)].Merit, 30);
  EXPECT_EQ(Syou[Aide(kAi)].Loyalty, 4);
  EXPECT_EQ(Syou[Third(kAi)].Loyalty, 4);
  EXPECT_EQ(Syou[Ruler(kAi)].Loyalty, LoyaltyLeader);
  EXPECT_EQ(Syou[Aide(kAi)].KnownSkill[5], -2) << "a computer's vassals reveal nothing";
  EXPECT_EQ(calls_, Lines{"health 22 -10"});
  EXPECT_TRUE(Log().empty());
}

TEST_F(PalaceTest, APalaceWhoseManInChargeIsGoneFails) {
  for (int w : {kPlayer, kAi}) {
    platform::GetTranscript().Clear();
    Prepare(w, 1, 900000);
    // The man in charge now serves another warlord. That is enough for failure: no food is paid,
    // the level and the court's fame stay, and PalaceSyou is left as it was, but the policy still
    // falls back to rest.
    Syou[Second(w)].SyouGun = kPartner;
    Run(w, PolPalace);
    EXPECT_EQ(Gun[w].Policy, PolRest);
    EXPECT_EQ(Gun[w].PalaceLevel, 1);
    EXPECT_EQ(Gun[w].Food, 900000);
    EXPECT_EQ(Gun[w].PalaceSyou, Second(w));
    EXPECT_EQ(Gun[GunKan].Fame, 500);
    const Lines expected = w == kPlayer ? Lines{U(u8"0 諸葛亮: 造営政策は失敗しました。|")} : Lines{};
    EXPECT_EQ(Log(), expected);
  }
  EXPECT_TRUE(calls_.empty());
}

// With 200000 food the treasury is emptied to 0 and the palace is still built, for 10 fame. The
// draws come in a fixed order: the skills revealed, the festival roll, then the health lost by the
// man in charge, here 0 + 8.
TEST_F(PalaceTest, APoorThirdPalaceWithAShortCeremony) {
  Prepare(kPlayer, 2, 200000);
  RevealDraws(kPlayer, 4);
  Draw(4, 1);  // 4 vassals are fewer than 1 + 4: no festival
  Draw(6, 0);
  Run(kPlayer, PolPalace);
  const TGun& g = Gun[kPlayer];
  EXPECT_EQ(g.PalaceLevel, 3);
  EXPECT_EQ(g.Food, 0);
  EXPECT_EQ(g.Fame, 110);
  EXPECT_EQ(Gun[GunKan].Fame, 490);
  EXPECT_EQ(Log(), (Lines{
                       U(u8"status:  大宮殿を造営しました。|名声が[+10]上昇しました。"),
                       U(u8"0 趙雲: ｢金凰台｣宮殿が完成いたしました。|"),
                       U(u8"0 諸葛亮: [-200000]兵糧を大宮殿造営の費用にあてました。"),
                       U(u8"status:  宮殿造営の結果、|全配下の忠誠が[+1]上昇しました。"),
                       U(u8"0 諸葛亮: 落成式を終了いたします。|"),
                   }));
  // Every vassal in play learned his diplomacy (skill 5, drawn three times); the ruler too.
  for (int p : {Ruler(kPlayer), Aide(kPlayer), Second(kPlayer), Third(kPlayer)}) {
    // The true skill is 0, so a learned value reads 0, while -2 marks one that is still unknown.
    EXPECT_EQ(Syou[p].KnownSkill[5], 0) << p;
    EXPECT_EQ(Syou[p].KnownSkill[0], -2) << p;
  }
  EXPECT_EQ(calls_, Lines{"health 12 -8"});
  EXPECT_EQ(g.PalaceSyou, 0);
}

TEST_F(PalaceTest, TheFestivalCrownsAWarriorAndAPoet) {
  Prepare(kPlayer, 0, 900000);
  TGun& g = Gun[kPlayer];
  // The festival roll is compared with this count, not with the persons in play: 7 is not below 3
  // + 4, although just four persons take part in the contests.
  g.SyouCount = 7;
  TSyou& aide = Syou[Aide(kPlayer)];
  aide.SyouClass = ClassBunkan;
  aide.Heihou = aide.Naisei = aide.Gaikou = 20;  // the poet: 60 and his luck
  TSyou& warrior = Syou[Third(kPlayer)];
  // Three skills of 40 give a valour of 40, not 120, whereas the poet's three skills of 20 are
  // added up to 60.
  warrior.Kyouda = warrior.Kensei = warrior.Kyuujutu = 40;  // valour 40
  RevealDraws(kPlayer, 4);
  Draw(4, 3);  // 7 vassals are not fewer than 3 + 4
  // The proposer (mode 6, noise 4): seat 1 alone, his noise and his health.
  Draw(4, 0);
  Draw(4, 0);
  Draw(10, 0);
  // The tournament (mode 16): valour + rnd(health div 2) for each vassal by number.
  Draw(50, 49);  // the ruler: never
  // Those who may not win still draw, and they get the highest value on purpose: 0 + 49 would beat
  // the warrior's 40 if the rule that bars them were lost.
  Draw(50, 49);  // the aide: a civil official
  Draw(50, 0);   // the man in charge: valour 0 + 0 is not above 0
  Draw(50, 0);   // the warrior: 40, taken
  // The score to beat comes from a second draw, not from the one that took the lead: the best
  // becomes 40 + 7 = 47.
  Draw(50, 7);   // ... and his best drawn again
  // The poetry banquet (mode 17): rnd(health) + three skills.
  Draw(100, 99);  // the ruler: never
  Draw(100, 0);   // the aide: 60, taken
  // The second draw makes the best 60 + 1 = 61, so the next score of 0 + 61 is a tie, and a tie
  // does not replace the leader.
  Draw(100, 1);   // ... best 61
  Draw(100, 61);  // the man in charge: 61 is not above 61
  Draw(100, 0);   // the warrior: 0
  Draw(6, 5);     // the health the man in charge loses
  Run(kPlayer, PolPalace);
  EXPECT_EQ(Log(), (Lines{
                       U(u8"status:  大宮殿を造営しました。|名声が[+15]上昇しました。"),
                       U(u8"0 趙雲: ｢銅雀台｣宮殿が完成いたしました。|"),
                       U(u8"0 諸葛亮: [-300000]兵糧を大宮殿造営の費用にあてました。"),
                       U(u8"status:  宮殿造営の結果、|全配下の忠誠が[+1]上昇しました。"),
                       U(u8"0 諸葛亮: せっかく、莫大な経費を使ったのですから、記念式典を執り行いましょう。|"),
                       U(u8"0 劉備: おお、それは名案じゃ。|すぐに開催せよ。"),
                       U(u8"0 諸葛亮: 祭典ついでに、諸将を競わせて、その技量を見比べる事は、人事にも役立ちます。"),
                       U(u8"0 劉備: うむ.....。|我らのかけがえの無い人材達。|立派なものじゃ。"),
                       U(u8"0 諸葛亮: はい.....。|こうして、つつがなく祭典などを催していると、|今が、明日をも知れぬ乱世だという事を忘れますし。"),
                       U(u8"0 劉備: うむ。|きっと、我が手でこの乱世を鎮めてみせる。"),
                       U(u8"0 諸葛亮: 武芸大会、詩作の宴。それぞれ盛況の内に幕を閉じました。|各優勝者も決まったようでございます。"),
                       U(u8"0 劉備:  うむ。|"),
                       U(u8"21 諸葛亮: 武芸大会、|優勝者[関羽]殿。|"),
                       U(u8"3 劉備: [関羽]、見事だ。|これからの活躍も期待するぞ。"),
                       U(u8"0 関羽: ははっ。|"),
                       U(u8"0 劉備: 錦袍を賞賜する。|優れた武芸に見合った優美な衣装じゃ。"),
                       U(u8"0 関羽: ありがたき幸せにございます。|"),
                       U(u8"22 諸葛亮: 詩作の宴、|優勝者[諸葛亮]殿。|"),
                       U(u8"3 劉備: [諸葛亮]。|さすが、我が陣営を代表する文士。|良い詩は心を打つ、盛宴の記念にもなるしのう。"),
                       U(u8"0 諸葛亮: はい。|気にいって頂けたなら、嬉しく思います。"),
                       U(u8"0 諸葛亮: 記念式典を終了いたします。|"),
                   }));
  EXPECT_EQ(warrior.Merit, 20);
  EXPECT_EQ(aide.Merit, 20);
  EXPECT_EQ(Syou[Second(kPlayer)].Merit, 30);
  // A winner has all his skills revealed, not just the one from the earlier draws. The ruler, who
  // cannot win, serves as the contrast below.
  for (int k = 0; k < SkillCount; ++k) {
    EXPECT_EQ(warrior.KnownSkill[k], warrior.Skill(k)) << "the winners' skills all become known";
    EXPECT_EQ(aide.KnownSkill[k], aide.Skill(k));
  }
  EXPECT_EQ(Syou[Ruler(kPlayer)].KnownSkill[0], -2);
  EXPECT_EQ(calls_, Lines{"health 12 -13"});
}

TEST_F(PalaceTest, AFestivalWithoutWinners) {
  Prepare(kPlayer, 1, 900000);
  Gun[kPlayer].SyouCount = 4;
  // With seat 1 empty there is no candidate to propose the festival, so the three draws for
  // choosing the proposer do not occur in this script.
  Gun[kPlayer].Seat[1] = 0;
  Gun[kPlayer].Aide = SyouKanryou;  // no aide: the placeholder official speaks
  for (int p : {Aide(kPlayer), Third(kPlayer)}) Syou[p].Status = StNotInPlay;
  TSyou& in_charge = Syou[Second(kPlayer)];
  // A civil official is barred from the tournament, and health 1 makes his one banquet draw rnd(1)
  // = 0. His score of 0 is not above the starting best of 0, so he cannot win there either.
  in_charge.SyouClass = ClassBunkan;
  in_charge.Health = 1;
  // The ruler and the man in charge are the two still in play, which makes six draws.
  RevealDraws(kPlayer, 2);
  Draw(4, 0);     // 4 vassals are not fewer than 0 + 4
  // The tournament: the ruler, then the two out of play, who draw before their status is seen;
  // the man in charge, with health 1, has nothing to draw.
  Draw(50, 0);
  // A draw of 10 would win for either person out of play, so an empty result shows that their
  // status is checked after the draw.
  Draw(50, 10);
  Draw(50, 10);
  // The poetry banquet: the ruler, the first out of play, the man in charge (0 + 0), the other.
  Draw(100, 0);
  Draw(100, 10);
  Draw(1, 0);
  Draw(100, 10);
  Draw(6, 0);
  Run(kPlayer, PolPalace);
  EXPECT_EQ(Log(), (Lines{
                       U(u8"status:  大宮殿を造営しました。|名声が[+20]上昇しました。"),
                       U(u8"0 趙雲: ｢銀隼台｣宮殿が完成いたしました。|"),
                       U(u8"0 文官: [-400000]兵糧を大宮殿造営の費用にあてました。"),
                       U(u8"status:  宮殿造営の結果、|全配下の忠誠が[+1]上昇しました。"),
                       U(u8"0 文官: せっかく、莫大な経費を使ったのですから、記念式典を執り行いましょう。|"),
                       U(u8"0 劉備: おお、それは名案じゃ。|すぐに開催せよ。"),
                       U(u8"0 文官: 祭典ついでに、諸将を競わせて、その技量を見比べる事は、人事にも役立ちます。"),
                       U(u8"0 劉備: うむ.....。|我らのかけがえの無い人材達。|立派なものじゃ。"),
                       U(u8"0 文官: はい.....。|こうして、つつがなく祭典などを催していると、|今が、明日をも知れぬ乱世だという事を忘れますし。"),
                       U(u8"0 劉備: うむ。|きっと、我が手でこの乱世を鎮めてみせる。"),
                       U(u8"0 文官: 武芸大会、詩作の宴。それぞれ盛況の内に幕を閉じました。|各優勝者も決まったようでございます。"),
                       U(u8"0 劉備:  うむ。|"),
                       U(u8"0 文官: 武芸大会の優勝者、残念ながら、|該当者なし。"),
                       U(u8"0 文官: 詩作の宴の優勝者、残念ながら、|該当者なし。"),
                       U(u8"0 文官: 記念式典を終了いたします。|"),
                   }));
  // The loyalty gain passes over persons out of play, while the man in charge rises from 3 to 4.
  EXPECT_EQ(Syou[Aide(kPlayer)].Loyalty, 3) << "a person out of play gains nothing";
  EXPECT_EQ(Syou[Second(kPlayer)].Loyalty, 4);
}

TEST_F(PolicyTest, RevealingASkillShowsItsTrueValue) {
  TSyou& s = Syou[Second(kPlayer)];
  s.Heihou = 37;
  s.Gaikou = -2;  // a skill never set is learned as 0
  // The draw picks the skill: index 3 is Heihou and index 5 is Gaikou. Each call reveals one skill
  // and leaves the others at -2.
  Draw(6, 3);
  RevealSyouSkill(Second(kPlayer));
  Draw(6, 5);
  RevealSyouSkill(Second(kPlayer));
  EXPECT_EQ(s.KnownSkill[3], 37);
  EXPECT_EQ(s.KnownSkill[5], 0);
  EXPECT_EQ(s.KnownSkill[0], -2);
  // Persons outside 1..110 learn nothing and draw nothing.
  for (int p : {0, 111, SyouKanryou}) RevealSyouSkill(p);
  EXPECT_EQ(Syou[SyouKanryou].KnownSkill[0], -2);
}

}  // namespace
