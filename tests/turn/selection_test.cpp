// Choosing persons: every selection mode on a small fixture of its own, with the draws scripted so
// that the order and the bounds of the draws are checked with the pick; the leader of a battle side.
#include "turn/selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../platform/headless_fixture.h"
#include "../state/blank_world.h"
#include "battle/battle_state.h"
#include "platform/application.h"
#include "platform/cp932.h"
#include "platform/form.h"
#include "platform/scripted_random.h"
#include "platform/transcript.h"

namespace {

using platform::ScriptedDraw;

constexpr int kW = 1;          // the warlord asked about
constexpr int kOwnCity = 5;    // one of its cities
constexpr int kOtherCity = 6;  // a city of warlord 2

// A candidate of warlord w: in play, healthy, a military officer without a task or a weapon, all
// abilities and skills 0.
TSyou& Person(int p, int w = kW) {
  // MakeVassal supplies the person; the lines below then clear whatever could score or exclude
  // him, so a case names just the fields it is about.
  TSyou& s = MakeVassal(p, w);
  // With every skill at 0, a person's rank in a mode comes from what the case sets afterwards.
  for (int k = 0; k < SkillCount; ++k) s.Skill(k) = 0;
  s.Health = s.HealthMax = 100;
  s.SyouClass = ClassBukan;
  // Type 10 is neither 18 nor 19, the two types the cases of modes 18 and 25 give to men who
  // should be picked as administrators or diplomats.
  s.SyouType = 10;
  s.TaskCode = 0;
  return s;
}
// Links person and seat in both directions, as the seat table and his own Place and Slot must
// agree. Person() runs first and resets him, so a case must change health, class or loyalty after
// this call, as in Seated(0, 1).Bu = 5; Syou[1].Health = 74. It fills seats of kW and no other
// warlord.
TSyou& Seated(int k, int p) {
  TSyou& s = Person(p);
  Gun[kW].Seat[k] = static_cast<std::uint8_t>(p);
  s.Place = PlaceHQ;
  s.Slot = static_cast<std::int8_t>(k);
  return s;
}
// The garrison counterpart of Seated. The person serves w whoever owns city c: by default he is a
// man of kW even in kOtherCity, which lets the cases tell a test of the city's owner from a test
// of the person's warlord.
TSyou& Officer(int c, int slot, int p, int w = kW) {
  TSyou& s = Person(p, w);
  Tosi[c].Officer(slot) = static_cast<std::uint8_t>(p);
  s.Place = static_cast<std::int8_t>(c);
  s.Slot = static_cast<std::int8_t>(slot);
  return s;
}
// Sets the three weapon skills alike, so that valour is one number in the cases of mode 16.
void Valour(TSyou& s, int v) { s.Kyouda = s.Kensei = s.Kyuujutu = static_cast<std::int8_t>(v); }

// The world shared by the mode cases: warlord kW with two cities, and person 90 as both his ruler
// and his chancellor. The table test calls SetUp again for each case, so it must rebuild
// everything a case may have changed.
class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    Gun[kW].Rank = RankOfficial;
    // Set directly, not counted from the owners below. It matters to the health cuts: with two
    // cities mode 1 asks for more than 75 less the draw, with one city more than 60 less the draw,
    // and cases about the lower cut set it to 1.
    Gun[kW].TosiCount = 2;
    Gun[kW].Ruler = 90;
    Gun[kW].Chancellor = 90;
    Gun[2].Rank = RankOfficial;
    Tosi[kOwnCity].Owner = kW;
    Tosi[kOtherCity].Owner = 2;
    // No city is under consideration until a case names one, so by default modes 1, 2, 8 and 9 see
    // the headquarters alone.
    BtlState.TgtTosi = 0;
  }
  // The scripted source is a local variable of the test's loop, so the global pointer to it has to
  // be dropped before the next test draws.
  void TearDown() override { platform::SetRandomSource(nullptr); }
};

// One row of the table: a world, a call and its outcome. The draws are part of the expectation,
// since they show which candidates reached which test; an empty list says that the mode must not
// draw at all.
struct ModeCase {
  const char* name;
  int mode;
  int noise;
  std::function<void()> setup;
  std::vector<ScriptedDraw> draws;  // every draw the selection must make, in order
  int expected;
};

// The health margin rnd(10) and the posting loyalty rnd(2), at value v.
ScriptedDraw H(int v = 0) { return {10, v}; }
// In mode 21, loyalty 2 passes with a draw of 0 and is refused with a draw of 1.
ScriptedDraw L(int v) { return {2, v}; }

// The table is built once, but its setups are stored functions that touch the global tables only
// when the test calls them, after the world has been reset.
const std::vector<ModeCase>& ModeCases() {
  static const std::vector<ModeCase> cases = {
      // Mode 1: 武 of the headquarters, then of the city under consideration.
      {"1 noise 0: the strictly highest wins", 1, 0,
       [] { Seated(0, 1).Bu = 3; Seated(1, 2).Bu = 5; }, {H(), H()}, 2},
      {"1 a tie keeps the earlier seat, without a health draw", 1, 0,
       [] { Seated(0, 1).Bu = 5; Seated(1, 2).Bu = 5; }, {H()}, 1},
      {"1 a civil official is passed over before his health", 1, 0,
       [] { TSyou& s = Seated(0, 1); s.Bu = 6; s.SyouClass = ClassBunkan; Seated(1, 2).Bu = 2; },
       {H()}, 2},
      {"1 two cities: 74% fails against 75", 1, 0,
       [] { Seated(0, 1).Bu = 5; Syou[1].Health = 74; }, {H(0)}, 0},
      {"1 one city: 61% passes against 60", 1, 0,
       [] { Gun[kW].TosiCount = 1; Seated(0, 1).Bu = 5; Syou[1].Health = 61; }, {H(0)}, 1},
      {"1 one city: 60% fails against 60 - 0", 1, 0,
       [] { Gun[kW].TosiCount = 1; Seated(0, 1).Bu = 5; Syou[1].Health = 60; }, {H(0)}, 0},
      {"1 one city: 52% passes against 60 - 9", 1, 0,
       [] { Gun[kW].TosiCount = 1; Seated(0, 1).Bu = 5; Syou[1].Health = 52; }, {H(9)}, 1},
      {"1 a failed health test leaves best, and a weaker man is taken", 1, 0,
       [] { Seated(0, 1).Bu = 6; Syou[1].Health = 50; Seated(1, 2).Bu = 2; }, {H(), H()}, 2},
      {"1 noise: added first, taken second, beats the pick's bare score", 1, 4,
       [] { Seated(0, 1).Bu = 5; Seated(1, 2).Bu = 3; },
       {{4, 0}, {4, 0}, H(), {4, 3}, {4, 0}, H()}, 2},
      {"1 noise: the same draws the other way round do not", 1, 4,
       [] { Seated(0, 1).Bu = 5; Seated(1, 2).Bu = 3; },
       {{4, 0}, {4, 0}, H(), {4, 0}, {4, 3}}, 1},
      {"1 a closed seat draws its noise and is rejected", 1, 2,
       [] { Gun[kW].Seat[0] = SyouKanryou; Syou[SyouKanryou].Bu = 6; Seated(1, 2).Bu = 3; },
       {{2, 1}, {2, 0}, {2, 0}, {2, 0}, H()}, 2},
      {"1 the officers of the city follow the seats", 1, 0,
       [] { BtlState.TgtTosi = kOwnCity; Seated(0, 1).Bu = 3; Officer(kOwnCity, 1, 2).Bu = 5; },
       {H(), H()}, 2},
      {"1 the officers of another warlord's city do not count", 1, 0,
       [] { BtlState.TgtTosi = kOtherCity; Seated(0, 1).Bu = 3; Officer(kOtherCity, 0, 2).Bu = 6; },
       {H()}, 1},
      // Mode 2: 智, headquarters then city, health 70 or 50 with one city.
      {"2 one city: 51% passes the cut to 50", 2, 0,
       [] { Gun[kW].TosiCount = 1; TSyou& s = Seated(0, 1); s.Chi = 4; s.SyouClass = ClassBunkan;
            // The civil class is deliberate: mode 1 would pass him over, while mode 2 takes him.
            s.Health = 51; }, {H()}, 1},
      {"2 two cities: 70% fails", 2, 0, [] { Seated(0, 1).Chi = 4; Syou[1].Health = 70; }, {H()}, 0},
      {"2 a city officer of the warlord counts", 2, 0,
       [] { BtlState.TgtTosi = kOwnCity; Seated(0, 1).Chi = 2; Officer(kOwnCity, 0, 2).Chi = 3; },
       {H(), H()}, 2},
      // Modes 4, 5, 34: a skill of the headquarters only.
      {"4 内政 of the seats; a vassal in a city is no candidate", 4, 0,
       [] { Seated(0, 1).Naisei = 30; Syou[1].Health = 66; Officer(kOwnCity, 0, 2).Naisei = 60;
            // The city is made the one under consideration, so person 2 is left out by the mode
            // and not for want of a target; he does not even cost a health draw.
            BtlState.TgtTosi = kOwnCity; }, {H()}, 1},
      {"5 外交 needs more than 80%", 5, 0,
       [] { Seated(0, 1).Gaikou = 50; Syou[1].Health = 80; Seated(2, 2).Gaikou = 40;
            // The better man fails at exactly 80, and his 50 must not stay behind as the score to
            // beat, or the 40 of person 2 would lose.
            Syou[2].Health = 81; }, {H(), H()}, 2},
      {"34 the chancellor is refused before his health", 34, 0,
       [] { Seated(0, 90).Naisei = 60; Seated(1, 2).Naisei = 30; }, {H()}, 2},
      // Mode 6: seats 1..7, health before the loyalty.
      {"6 seat 0 is skipped; a leader is refused after his health", 6, 0,
       [] { Seated(0, 90).Chi = 6; Syou[90].Sei = 6;
            // He passes the health test, which uses the first draw, and is refused afterwards for
            // his loyalty; the second draw belongs to the weaker man below.
            TSyou& a = Seated(1, 2); a.Chi = 4; a.Sei = 4; a.Loyalty = LoyaltyLeader;
            TSyou& b = Seated(2, 3); b.Chi = 1; b.Sei = 1; }, {H(), H()}, 3},
      {"6 health must pass 60", 6, 0,
       [] { TSyou& a = Seated(1, 2); a.Chi = 4; a.Health = 60; }, {H()}, 0},
      // Modes 8, 9: weighed by health; a garrison officer adds 4 instead of 3; no health test.
      {"8 the city's officer outweighs an equal seat", 8, 0,
       [] { BtlState.TgtTosi = kOwnCity; Seated(0, 1).Bu = 5; Syou[1].Health = 50;
            // At equal health the seat weighs 5 + 3 = 8 and the officer 5 + 4 = 9.
            Officer(kOwnCity, 0, 2).Bu = 5; Syou[2].Health = 50; }, {}, 2},
      {"8 a tie with the city's officer keeps the seat", 8, 0,
       [] { BtlState.TgtTosi = kOwnCity; Seated(0, 1).Bu = 6; Syou[1].Health = 50;
            // Now 6 + 3 equals 5 + 4 at the same health, and the later candidate does not displace
            // the earlier one.
            Officer(kOwnCity, 0, 2).Bu = 5; Syou[2].Health = 50; }, {}, 1},
      {"8 a civil official never", 8, 0,
       [] { Seated(0, 1).Bu = 6; Syou[1].SyouClass = ClassBunkan; }, {}, 0},
      {"9 智 weighed the same way", 9, 0,
       [] { BtlState.TgtTosi = kOwnCity; Seated(0, 1).Chi = 1; Syou[1].Health = 40;
            // 1 + 4 beats 1 + 3. The officer stands in slot 1 here, so both garrison slots are
            // seen to count.
            Officer(kOwnCity, 1, 2).Chi = 1; Syou[2].Health = 40; }, {}, 2},
      // Modes 11..15, 41, 42: the vassals by number.
      {"11 vassals by number; other warlords' men and officials do not count", 11, 0,
       [] { Person(1, 2).Bu = 6; TSyou& b = Person(2); b.Bu = 5; b.SyouClass = ClassBunkan;
            // Persons 1 and 2 are refused before any health draw. Person 3 passes with 81 against
            // 80, and person 4 only ties his 4, so a single draw is made.
            Person(3).Bu = 4; Syou[3].Health = 81; Person(4).Bu = 4; }, {H()}, 3},
      {"11 needs more than 80%", 11, 0, [] { Person(1).Bu = 4; Syou[1].Health = 80; }, {H()}, 0},
      {"11 a person not in play is refused", 11, 0,
       [] { Person(1).Bu = 4; Syou[1].Status = StDead; }, {}, 0},
      {"12 智 with more than 70%", 12, 0,
       [] { Person(1).Chi = 5; Syou[1].Health = 70; Person(2).Chi = 3; }, {H(), H()}, 2},
      {"13 武 + 2智 + 3政 + 10, no health test", 13, 0,
       [] { TSyou& a = Person(1); a.Bu = a.Chi = a.Sei = 1; a.Health = 1;
            // Persons 1 and 2 tie: 1 + 2 + 3 + 10 = 16 and 3 x 2 + 10 = 16.
            TSyou& b = Person(2); b.Sei = 2;
            // 3 + 2 x 2 + 10 = 17, one more than the two before him.
            TSyou& c = Person(3); c.Bu = 3; c.Chi = 2; }, {}, 3},
      {"14 外交 + 4 × (loyalty - 3), health 32 or more", 14, 0,
       [] { TSyou& a = Person(1); a.Gaikou = 20; a.Loyalty = 6; a.Health = 31;
            // Person 1 would score 20 + 4 x 3 = 32 but has health 31; person 2 scores 25 + 4 x 1 =
            // 29 at exactly 32 and wins.
            TSyou& b = Person(2); b.Gaikou = 25; b.Loyalty = 4; b.Health = 32;
            TSyou& c = Person(3); c.Gaikou = 40; c.Loyalty = LoyaltyLeader; }, {}, 2},
      {"14 a score of 0 or less is never taken", 14, 0,
       [] { TSyou& a = Person(1); a.Gaikou = 8; a.Loyalty = 1; }, {}, 0},
      {"15 武 + 智 with more than 75%", 15, 0,
       [] { TSyou& a = Person(1); a.Bu = 3; a.Chi = 3; a.Health = 75;
            // 2 + 3 = 5 is less than the 6 of person 1, who is out because 75 is not more than 75.
            TSyou& b = Person(2); b.Bu = 2; b.Chi = 3; b.Health = 76; }, {H(), H()}, 2},
      {"41 a favourite weapon excludes", 41, 0,
       [] { Person(1).Bu = 6; Syou[1].Weapon = 2; Person(2).Bu = 4; }, {}, 2},
      {"42 智 whatever the health", 42, 0, [] { Person(1).Chi = 3; Syou[1].Health = 1; }, {}, 1},
      // Modes 16, 17: their own random term, drawn again for the pick's best.
      {"16 valour and luck; the ruler and officials do not compete", 16, 0,
       [] { TSyou& r = Person(90); Valour(r, 30);
            TSyou& o = Person(91); Valour(o, 40); o.SyouClass = ClassBunkan;
            TSyou& a = Person(93); Valour(a, 20); a.Health = 60;
            // Persons 94 and 95 are identical, so the scripted draws alone separate them, and they
            // also lift 95 over the twofold valour of 93.
            TSyou& b = Person(94); Valour(b, 10); b.Health = 80;
            TSyou& c = Person(95); Valour(c, 10); c.Health = 80; },
       {{50, 0}, {50, 0}, {30, 10}, {30, 5}, {40, 15}, {40, 16}, {40, 0}}, 95},
      {"17 three skills and luck, not the ruler", 17, 0,
       [] { TSyou& r = Person(90); r.Heihou = 60;
            // His skills add up to 30 against the 35 of person 92, so he wins by luck; his civil
            // class does not bar him in this mode.
            TSyou& a = Person(91); a.Heihou = a.Naisei = a.Gaikou = 10; a.Health = 10;
            a.SyouClass = ClassBunkan;
            TSyou& b = Person(92); b.Heihou = 35; b.Health = 10; },
       {{100, 99}, {10, 0}, {10, 9}, {10, 4}}, 91},
      // Mode 18: administrators and diplomats of modest 政 first.
      {"18 noise 0: an official found, no second pass", 18, 0,
       [] { TSyou& a = Person(1); a.SyouType = 18; a.Sei = 4;
            TSyou& b = Person(2); b.SyouType = 19; b.Sei = 3; b.Naisei = 5;
            // Far the best by skill, but of type 10: he could enter only in the second pass, which
            // is not run once person 2 has been found.
            TSyou& c = Person(3); c.Heihou = 60; c.Naisei = 60; }, {}, 2},
      {"18 noise 0: no official, the second pass finds a modest vassal", 18, 0,
       [] { TSyou& a = Person(1); a.Sei = 2; a.Heihou = 10;
            TSyou& r = Person(90); r.Heihou = 60; }, {}, 1},
      {"18 noise 20: the second pass must beat the first pass's best", 18, 20,
       [] { TSyou& b = Person(2); b.SyouType = 19; b.Naisei = 5;
            // With noise the second pass runs although the first has found person 2, and all draws
            // being 0, the plain skills of person 3 displace him.
            TSyou& c = Person(3); c.Heihou = 30; c.Naisei = 10; },
       {{20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}}, 3},
      // Modes 21..29: the computer's postings, health first.
      {"21 a task refuses after the health; the loyalty draw decides", 21, 0,
       [] { TSyou& a = Person(1); a.Bu = 6; a.TaskCode = 2;
            // Person 1 is refused for his task, so he makes no loyalty draw. Persons 2 and 3 have
            // the same loyalty and differ by their draws, 1 and 0.
            TSyou& b = Person(2); b.Bu = 5; b.Loyalty = 2;
            TSyou& c = Person(3); c.Bu = 4; c.Loyalty = 2; },
       {H(), H(), L(1), H(), L(0)}, 3},
      {"22 task 1 is free; loyalty 3 beats 1 + 1 + 1", 22, 0,
       [] { TSyou& a = Person(1); a.Chi = 5; a.TaskCode = 1; a.Loyalty = 3; }, {H(), L(1)}, 1},
      {"23 the first officer of a city is refused after the loyalty draw", 23, 0,
       [] { Officer(kOwnCity, 0, 1).Chi = 6; Officer(kOwnCity, 1, 2).Chi = 5; },
       {H(), L(0), H(), L(0)}, 2},
      {"24 only officers posted in a city", 24, 0,
       [] { Seated(0, 1).Sei = 6; Officer(kOwnCity, 1, 2).Sei = 3; }, {H(), H()}, 2},
      {"25 posted administrators and diplomats", 25, 0,
       [] { Officer(kOwnCity, 1, 1).Sei = 6; Officer(kOtherCity, 1, 2).Sei = 2;
            // Person 2 is picked in a city of warlord 2 because he serves kW. Person 1 has the
            // higher 政 but the wrong type, and that is found out only after his health draw.
            Syou[2].SyouType = 18; }, {H(), H()}, 2},
      {"26 兵法 needs more than 60% and no task", 26, 0,
       [] { Person(1).Heihou = 50; Syou[1].Health = 60; Person(2).Heihou = 40;
            // All three make the health draw: person 1 fails it at 60, person 2 passes it and is
            // refused for his task.
            Syou[2].TaskCode = 3; Person(3).Heihou = 30; }, {H(), H(), H()}, 3},
      {"27 not the first officer of a city", 27, 0,
       [] { Officer(kOwnCity, 0, 1).Heihou = 50; Seated(2, 2).Heihou = 40; }, {H(), H()}, 2},
      {"28 10 × 智 + 内政", 28, 0,
       [] { TSyou& a = Person(1); a.Chi = 3; a.Naisei = 5;
            // 10 x 3 + 5 = 35 against 10 x 2 + 20 = 40.
            TSyou& b = Person(2); b.Chi = 2; b.Naisei = 20; }, {H(), H()}, 2},
      {"29 as 28, not the first officer", 29, 0,
       [] { TSyou& a = Officer(kOwnCity, 0, 1); a.Chi = 4;
            // The first officer's 40 is refused after his health draw, which leaves 10 x 3 + 5 =
            // 35.
            TSyou& b = Officer(kOwnCity, 1, 2); b.Chi = 3; b.Naisei = 5; }, {H(), H()}, 2},
  };
  return cases;
}

TEST_F(SelectionTest, EveryModeOnItsFixture) {
  for (const ModeCase& c : ModeCases()) {
    SCOPED_TRACE(c.name);
    // Wipes the seats, persons and target city of the previous case, which would otherwise compete
    // in this one.
    SetUp();
    c.setup();
    platform::ScriptedRandom random(c.draws);
    platform::SetRandomSource(&random);
    EXPECT_EQ(SyouErabi(c.mode, kW, c.noise), c.expected);
    // Holds the selection to its draws as well as to its pick: the right person reached by a
    // missing, extra or differently bounded draw is still an error.
    EXPECT_EQ(random.Report(), "");
  }
}

TEST_F(SelectionTest, SelectionChangesNothingButTheGenerator) {
  BtlState.TgtTosi = kOwnCity;
  Seated(0, 1).Bu = 3;
  Officer(kOwnCity, 0, 2).Bu = 5;
  Person(3).Chi = 4;
  // Copies of the tables taken after the fixture is complete, to be compared once all the modes
  // have run.
  const auto persons = Syou;
  const auto warlords = Gun;
  platform::SeedRandom(77);
  // The picks are ignored. Noise 3 makes the modes that use it draw from the seeded generator.
  for (int mode : {1, 2, 6, 8, 13, 16, 17, 18, 21, 29}) SyouErabi(mode, kW, 3);
  for (int p = 0; p <= SyouSentinel; ++p) {
    EXPECT_EQ(persons[p].Health, Syou[p].Health) << p;
    EXPECT_EQ(persons[p].Merit, Syou[p].Merit) << p;
    EXPECT_EQ(persons[p].Loyalty, Syou[p].Loyalty) << p;
  }
  for (int w = 0; w <= GunLast; ++w) EXPECT_EQ(warlords[w].Seat, Gun[w].Seat) << w;
}

// The error box is modal, so this test needs the headless application and not the plain fixture
// above.
class SelectionErrorTest : public platform_test::HeadlessTest {};

TEST_F(SelectionErrorTest, AModeWithoutARuleShowsTheErrorBoxAndGivesNobody) {
  ResetWorld();
  // An able candidate is present, so a result of 0 comes from the mode having no rule and not from
  // an empty field.
  Person(1).Bu = 6;
  for (int mode : {3, 20}) {
    platform::GetTranscript().Clear();
    // The click must be queued before the selection is called, because that call does not return
    // until the box is closed.
    WhenIdle([] {
      platform::Form* box = platform::App().ActiveModalForm();
      ASSERT_NE(box, nullptr);
      platform::App().ClickControl(*box->FindComponent("OK"), platform::MouseButton::Left, {5, 5});
    });
    EXPECT_EQ(SyouErabi(mode, kW, 0), 0);
    const auto& entries = platform::GetTranscript().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].source, "message box");
    EXPECT_EQ(entries[0].kind, "plain");
    const std::string expected = "Error 将選び " + std::to_string(mode) + " ";  // CP932
    EXPECT_EQ(platform::cp932::ToUtf8(entries[0].text), platform::cp932::ToUtf8(expected));
    EXPECT_EQ(entries[0].answer, "OK");
  }
}

// The chancellor leads if he holds either post, though not on side 8; otherwise a lone commander
// leads, and of two the vanguard needs strictly more merit than the staff officer.
TEST(BtlLeader, ChancellorFirstThenTheLoneCommanderThenMerit) {
  struct Case {
    const char* name;
    int side_gun;
    int vanguard, vanguard_merit;
    int staff, staff_merit;
    int chancellor;
    int expected;
  };
  // Where the chancellor's post is 0, so is an unfilled command: the lone vanguard with staff 0
  // must not be mistaken for a side whose staff officer is the chancellor, which would give leader
  // 0.
  const Case cases[] = {
      {"no commander", 1, 0, 0, 0, 0, 0, 0},
      {"the chancellor as staff officer, over more merit", 1, 10, 500, 11, 10, 11, 11},
      {"the chancellor as vanguard, over more merit", 1, 10, 10, 11, 500, 10, 10},
      {"the court's chancellor counts too", 7, 10, 500, 11, 10, 11, 11},
      {"an independent side goes by merit", 8, 10, 500, 11, 10, 11, 10},
      {"a lone vanguard", 1, 10, 0, 0, 0, 0, 10},
      {"a lone staff officer", 1, 0, 0, 11, 0, 0, 11},
      {"a lone vanguard with the chancellor's post empty", 1, 10, 0, 0, 0, 0, 10},
      {"more merit leads", 1, 10, 101, 11, 100, 90, 10},
      {"equal merit: the staff officer", 1, 10, 100, 11, 100, 90, 11},
      {"less merit: the staff officer", 1, 10, 99, 11, 100, 90, 11},
  };
  // Every case runs on both sides, so a rule that reads a fixed side fails in one of the two
  // rounds.
  for (int s : {0, 1}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", side " + std::to_string(s));
      ResetWorld();
      BtlSide[s] = TBtlSide{};
      // The opposing side is emptied, and the last check expects 0 from it: its answer must not
      // come from the side that was filled.
      BtlSide[1 - s] = TBtlSide{};
      BtlSide[s].SideGun = static_cast<std::uint8_t>(c.side_gun);
      BtlSide[s].Vanguard = static_cast<std::uint8_t>(c.vanguard);
      BtlSide[s].Staff = static_cast<std::uint8_t>(c.staff);
      Syou[10].Merit = static_cast<std::int16_t>(c.vanguard_merit);
      Syou[11].Merit = static_cast<std::int16_t>(c.staff_merit);
      Gun[c.side_gun].Chancellor = static_cast<std::uint8_t>(c.chancellor);
      EXPECT_EQ(GetBtlLeader(s), c.expected);
      EXPECT_EQ(GetBtlLeader(1 - s), 0);
    }
  }
}

}  // namespace
