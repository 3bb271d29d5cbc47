// The event stars with scripted draws: placement and drift inside each kind's half of the land,
// the strikes of every kind with their worked numbers and who is told, the per-person effects
// (a death leaving the seat empty), and famine relief for the player and a computer warlord.
#include "events/event_stars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events_fixture.h"

namespace {


// Checks the life of an event star through MoveEventStar, FireEventStar, the ApplyEvent calls and
// RelieveFamine. A star lives in two fields of its city, EventStar for the kind and EventState for
// how far it is known, and the calls pass it on through these. Each test sets up the stars, queues
// the draws in the order the code asks for them, makes the call and reads back the cities,
// warlords and persons. A draw out of order would feed the wrong step, so the sequence of Draw
// lines is itself part of what is tested.
constexpr int kAide = 12;
constexpr int kCity = 5;

class EventStarsTest : public events_test::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    for (int w = 1; w <= 3; ++w) Gun[w].Rank = RankRebel;
    Gun[1].Aide = kAide;
    TSyou& aide = MakeVassal(kAide, 1);
    aide.Name = Sjis(u8"張昭");
    // This is the aide's chance in a hundred of noticing a strike abroad: a draw of 49 is below 50
    // and succeeds, while 50 fails.
    aide.Heihou = 50;
    // With every other city neutral, the messages and losses seen in a test can be traced to kCity
    // alone.
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      Tosi[c].Name = Sjis(u8"城");
      Tosi[c].Owner = GunNeutral;
    }
    Tosi[kCity].Owner = 1;
    Tosi[kCity].Develop = 250;
    Tosi[kCity].Support = 60;
    TurnLuck = 3;
    Beginner = 0;
    Forget();
  }

  // Kind 0 clears the city, and leaving out the state gives a star that has not yet struck.
  static void Star(int c, int kind, int state = 0) {
    Tosi[c].EventStar = static_cast<std::int8_t>(kind);
    Tosi[c].EventState = static_cast<std::int8_t>(state);
  }
};

// ---- Placement and drift ----

TEST_F(EventStarsTest, PlacementKeepsEachKindInItsHalfAndOffOccupiedCities) {
  // The old star starts out shown, so the checks below prove that placing it anew wipes both
  // fields of the former city and does not carry the state along.
  Star(7, StarMisfortune, EvShown);
  Star(1, StarFamine);
  // The drawn value is zero-based, so 10 means city 11. A refused city costs one draw and leads to
  // another, which is why three are queued for one placement.
  Draw(33, 10);  // city 11: the plague's half
  Draw(33, 0);   // city 1: holds the famine star
  Draw(33, 2);   // city 3
  MoveEventStar(0, StarMisfortune);
  EXPECT_EQ(Tosi[7].EventStar, 0);
  EXPECT_EQ(Tosi[7].EventState, 0);
  EXPECT_EQ(Tosi[3].EventStar, StarMisfortune);
  EXPECT_EQ(Tosi[3].EventState, 0);

  Draw(33, 23);  // city 24: the misfortune's half
  Draw(33, 24);  // city 25
  MoveEventStar(0, StarPlague);
  EXPECT_EQ(Tosi[25].EventStar, StarPlague);
}

TEST_F(EventStarsTest, PlacementWithNoRoomLeftPlacesNothingAndDrawsNothing) {
  // Since a taken city merely leads to another draw, a full map has to be noticed before drawing
  // starts, or the search would never end.
  for (int c = TosiFirst; c <= TosiLast; ++c) Star(c, StarTreasure);
  MoveEventStar(0, StarLuck);
  for (int c = TosiFirst; c <= TosiLast; ++c) EXPECT_EQ(Tosi[c].EventStar, StarTreasure);
}

TEST_F(EventStarsTest, DriftCarriesTheStateToAFreeAllowedNeighbour) {
  Star(1, StarLuck, EvShown);
  Tosi[1].Link[1] = 2;
  Tosi[1].Link[2] = 3;
  Star(2, StarFlood);
  // The six values select Link[1] to Link[6], so 0 reads city 2, 4 reads the unset Link[5] and 1
  // reads city 3. Unlike a placement, the move takes EvShown along.
  Draw(6, 0);  // city 2: holds a star
  Draw(6, 4);  // an empty entry
  Draw(6, 1);  // city 3
  MoveEventStar(1, StarLuck);
  EXPECT_EQ(Tosi[1].EventStar, 0);
  EXPECT_EQ(Tosi[1].EventState, 0);
  EXPECT_EQ(Tosi[3].EventStar, StarLuck);
  EXPECT_EQ(Tosi[3].EventState, EvShown);
}

TEST_F(EventStarsTest, DriftJumpsOutOfACornerOnlyOnTheSixthTry) {
  Star(17, StarLuck);
  Tosi[17].Link[1] = 16;
  Tosi[17].Link[2] = 28;
  Star(16, StarFlood);
  Star(28, StarFamine);
  // The draws alternate between cities 16 and 28, both taken, which uses up five of the six tries.
  for (int j = 0; j < 5; ++j) Draw(6, j % 2);  // both neighbours hold stars
  // The sixth try hits city 16 again; after this failure one more draw picks between the two fixed
  // cities of the corner.
  Draw(6, 0);
  Draw(2, 1);  // the second fixed city of the corner: 13
  MoveEventStar(1, StarLuck);
  EXPECT_EQ(Tosi[13].EventStar, StarLuck);
  EXPECT_EQ(Tosi[17].EventStar, 0);
}

TEST_F(EventStarsTest, DriftNeverCrossesIntoTheOtherHalfAndAMissingStarIsPlaced) {
  Star(10, StarMisfortune);
  // City 11 is free but lies in the plague's half, so each of the six draws of this single link is
  // refused.
  Tosi[10].Link[1] = 11;
  for (int j = 0; j < 6; ++j) Draw(6, 0);
  MoveEventStar(1, StarMisfortune);
  EXPECT_EQ(Tosi[10].EventStar, StarMisfortune) << "all six tries failed: the star stays";
  EXPECT_EQ(Tosi[11].EventStar, 0);

  // No flood star exists yet, so a drift request falls back to placement and draws from all 33
  // cities: 8 gives city 9.
  Draw(33, 8);
  MoveEventStar(1, StarFlood);
  EXPECT_EQ(Tosi[9].EventStar, StarFlood);
}

// ---- Strikes ----

struct StrikeCase {
  const char* name;
  int kind;
  // A draw of hit out of bound makes the star strike; the two are kept per kind because the odds
  // differ.
  int bound, hit;
  int develop, support;  // after the strike, from 250 and 60 at luck 3
  std::string status, spoken;
};

TEST_F(EventStarsTest, EachKindStrikesThePlayersCityWithItsNumbersAndLines) {
  // The changes from 250 and 60 are +8 and +8 for luck, -11 and -9 for misfortune and plague, -24
  // and -21 for famine, and -11 and -7 for flood.
  const std::vector<StrikeCase> cases = {
      {"luck", StarLuck, 2, 1, 258, 68, U(u8"が僥倖に沸いています。"), U(u8"に、幸運星が訪れております。")},
      {"misfortune", StarMisfortune, 3, 2, 239, 51, U(u8"が不幸に襲われました。"), U(u8"に、不幸星が訪れております。")},
      {"plague", StarPlague, 4, 3, 239, 51, U(u8"で疫病が広がっています。"), U(u8"で、疫病の被害が広がっています。")},
      {"famine", StarFamine, 5, 4, 226, 39, U(u8"が飢饉です。"), U(u8"が飢饉で大きな被害を受けているようです。")},
      {"flood", StarFlood, 4, 1, 239, 53, U(u8"で大雨と洪水が発生しました。"), U(u8"に、大雨と洪水が発生しています。")},
  };
  for (const StrikeCase& sc : cases) {
    SCOPED_TRACE(sc.name);
    Tosi[kCity].Develop = 250;
    Tosi[kCity].Support = 60;
    Star(kCity, sc.kind, EvShown);
    platform::GetTranscript().Clear();
    Draw(sc.bound, sc.hit);
    Draw(100, 99);  // the aide's glance fails
    Draw(4, 0);     // not a beginner
    FireEventStar(sc.kind);
    // Both notice draws failed, yet the strike stands as shown, because the city is the player's
    // own.
    EXPECT_EQ(Tosi[kCity].EventState, EvShown);
    EXPECT_EQ(Tosi[kCity].Develop, sc.develop);
    EXPECT_EQ(Tosi[kCity].Support, sc.support);
    const std::vector<std::string> said = Said();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_NE(said[0].find(sc.status), std::string::npos) << said[0];
    // A find at position 0 with rfind is a prefix test: the first line must come from the status
    // bar and the second from the aide.
    EXPECT_EQ(said[0].rfind("status: ", 0), 0u);
    EXPECT_NE(said[1].find(sc.spoken), std::string::npos) << said[1];
    EXPECT_EQ(said[1].rfind(U(u8"張昭: "), 0), 0u) << said[1];
    Star(kCity, 0);
  }
}

TEST_F(EventStarsTest, AMissLeavesTheStarDormantAndTheCityAsItWas) {
  Star(kCity, StarFamine, EvShown);
  // Famine strikes on 4, so 3 is a near miss; it also takes the star back from shown to dormant.
  Draw(5, 3);
  FireEventStar(StarFamine);
  EXPECT_EQ(Tosi[kCity].EventState, EvDormant);
  EXPECT_EQ(Tosi[kCity].Develop, 250);
  EXPECT_TRUE(Said().empty());
}

TEST_F(EventStarsTest, APlagueCostsTheCampedArmyItsTroopsOnlyForWarlordsOneToSix) {
  Gun[2].Troops = 5000;
  Tosi[kCity].CampGun = 2;
  Star(kCity, StarPlague);
  Draw(4, 3);
  Draw(100, 99);
  Draw(4, 0);
  Draw(100, 40);  // the spread: 40 + 5000 div 10
  FireEventStar(StarPlague);
  // The loss is 40 + 500 = 540, leaving 5000 - 540 = 4460.
  EXPECT_EQ(Gun[2].Troops, 4460);

  Gun[GunKan].Troops = 5000;
  Tosi[kCity].CampGun = GunKan;
  // No spread is queued this time, because the army of GunKan is passed over before its loss is
  // drawn.
  Draw(4, 3);
  Draw(100, 99);
  Draw(4, 0);
  FireEventStar(StarPlague);
  EXPECT_EQ(Gun[GunKan].Troops, 5000);
}

struct NoticeCase {
  const char* name;
  int aide;
  int beginner;
  // The glance comes first and ends the matter when it succeeds; otherwise a second draw out of 4
  // follows, even when Beginner is 0 and its result cannot count.
  std::vector<std::pair<int, int>> draws;  // after the hit
  int state;
};

TEST_F(EventStarsTest, AStrikeAbroadIsShownWhenTheAideNoticesItOrTheBeginnerIsTold) {
  const std::vector<NoticeCase> cases = {
      {"the aide notices", kAide, 0, {{100, 49}}, EvShown},
      {"the aide misses", kAide, 0, {{100, 50}, {4, 0}}, EvStruck},
      {"no aide, a beginner told", SyouKanryou, 1, {{100, 0}, {4, 0}}, EvShown},
      {"no aide, a beginner not told", SyouKanryou, 1, {{100, 0}, {4, 1}}, EvStruck},
  };
  Tosi[kCity].Owner = 3;
  for (const NoticeCase& nc : cases) {
    SCOPED_TRACE(nc.name);
    // SyouKanryou stands for an empty aide's post. His Heihou of -2 lies below the lowest draw, so
    // even 0 fails and the beginner's rule decides.
    Gun[1].Aide = static_cast<std::uint8_t>(nc.aide);
    Beginner = static_cast<std::int8_t>(nc.beginner);
    Star(kCity, StarFlood);
    Draw(4, 1);
    for (const auto& [bound, value] : nc.draws) Draw(bound, value);
    FireEventStar(StarFlood);
    EXPECT_EQ(Tosi[kCity].EventState, nc.state);
  }
  EXPECT_TRUE(Said().empty()) << "nothing is said of a city not the player's";
}

TEST_F(EventStarsTest, TheTreasureStarVanishesOneTimeInThreeElseIsShown) {
  Star(kCity, StarTreasure);
  Draw(3, 0);
  FireEventStar(StarTreasure);
  EXPECT_EQ(Tosi[kCity].EventStar, StarTreasure);
  EXPECT_EQ(Tosi[kCity].EventState, EvShown);
  // The star survived the first call, so the same one is fired again and now vanishes.
  Draw(3, 1);
  FireEventStar(StarTreasure);
  EXPECT_EQ(Tosi[kCity].EventStar, 0);
}

// ---- Per-person effects ----

TEST_F(EventStarsTest, TheLuckHealsAndMayStrengthenLoyalty) {
  TSyou& s = Person(20, 1);
  s.Health = 50;
  std::uint8_t seat = 20;
  // The first draw decides whether this person is touched. The healing is the second draw plus 2,
  // here 5 + 2 = 7, and the third adds 1 to the loyalty of 4.
  Draw(6, 1);
  Draw(10, 5);
  Draw(8, 1);
  ApplyEventToSyou(StarLuck, seat);
  EXPECT_EQ(s.Health, 57);
  EXPECT_EQ(s.Loyalty, 5);
}

TEST_F(EventStarsTest, MisfortuneWoundsShortensLifeAndShakesLoyalty) {
  TSyou& s = Person(20, 1);
  // The seat is handed over as a variable because a death empties it; here he survives, so it must
  // still hold 20.
  std::uint8_t seat = 20;
  Draw(6, 2);
  Draw(25, 10);  // 10 + 80 div 4
  Draw(3, 1);    // Year 3: rnd(3) + 1
  Draw(10, 2);
  ApplyEventToSyou(StarMisfortune, seat);
  EXPECT_EQ(s.Health, 50);
  EXPECT_EQ(s.Life, 3);
  EXPECT_EQ(s.Loyalty, 3);
  EXPECT_EQ(seat, 20);
}

TEST_F(EventStarsTest, APlagueThatKillsLeavesTheSlotEmptyAndTheLaterStepsFindNobody) {
  TSyou& s = Person(20, 1);
  s.Health = 10;
  s.Place = static_cast<std::int8_t>(kCity);
  // Slot and Officer1 have to name the same place, since the death is expected to clear the city's
  // entry for him.
  s.Slot = 1;
  Tosi[kCity].Officer1 = 20;
  Draw(6, 3);
  // Even a draw of 0 costs 80 div 4 = 20, a quarter of HealthMax, which is more than the 10 he has
  // left.
  Draw(25, 0);
  Draw(3, 0);
  Draw(10, 3);
  ApplyEventToTosi(StarPlague, kCity);
  EXPECT_EQ(s.Status, StDead);
  EXPECT_EQ(Tosi[kCity].Officer1, 0);
  // The life draw would have taken at least one year, so the unchanged 5 shows that it reached
  // nobody.
  EXPECT_EQ(s.Life, 5);
}

TEST_F(EventStarsTest, ThePeopleOfACityAreTheCampsSeatsThenTheGarrisonInOrder) {
  Tosi[kCity].CampGun = 2;
  Gun[2].Seat[0] = 30;
  Gun[2].Seat[1] = SyouKanryou;  // a closed seat
  Gun[2].Seat[3] = 31;
  Tosi[kCity].Officer0 = 32;
  for (int p : {30, 31, 32}) Person(p, 2).Health = 40;
  // The healing draws 0, 1 and 2 differ on purpose: the results 42, 43 and 44 reveal the order of
  // the walk, and the closed seat uses up no draws.
  Draw(6, 1);  // 30 healed by 2
  Draw(10, 0);
  Draw(8, 0);
  Draw(6, 1);  // 31 healed by 3
  Draw(10, 1);
  Draw(8, 0);
  Draw(6, 1);  // 32 healed by 4
  Draw(10, 2);
  Draw(8, 0);
  ApplyEventToTosi(StarLuck, kCity);
  EXPECT_EQ(Syou[30].Health, 42);
  EXPECT_EQ(Syou[31].Health, 43);
  EXPECT_EQ(Syou[32].Health, 44);
}

TEST_F(EventStarsTest, TheDoctorHealsTheSickMoreAndDoesNothingOnceDead) {
  TSyou& well = Person(20, 1);
  well.Health = 50;
  TSyou& sick = Person(21, 1);
  sick.Health = 20;
  sick.Status = StSick;
  std::uint8_t a = 20;
  std::uint8_t b = 21;
  ApplyEventToSyou(EventDoctorHealing, a);
  ApplyEventToSyou(EventDoctorHealing, b);
  EXPECT_EQ(well.Health, 70);
  EXPECT_EQ(sick.Health, 55);
  Syou[SyouDoctor].Status = StDead;
  // At 70 of 80 there is still room to heal, so the unchanged value comes from the doctor's death
  // and not from the upper limit.
  ApplyEventToSyou(EventDoctorHealing, a);
  EXPECT_EQ(well.Health, 70);
}

// ---- Famine relief ----

TEST_F(EventStarsTest, ThePlayerRelievesAFamineAtItsLowestCost) {
  Star(kCity, StarFamine, EvShown);
  Tosi[kCity].Develop = 0;
  // The cost is (20 - TurnLuck) x 7 x (Develop + 20), here 14 x 7 x 20 = 1960.
  TurnLuck = 6;
  Gun[1].Food = 5000;
  answer_ = SWAnswerYes;
  RelieveFamine(kCity, 1);
  EXPECT_EQ(Gun[1].Food, 5000 - 1960);
  EXPECT_EQ(Gun[1].Fame, 5);
  EXPECT_EQ(Tosi[kCity].Support, 75);
  EXPECT_EQ(Tosi[kCity].EventStar, 0);
  EXPECT_EQ(Tosi[kCity].EventState, 0);
  EXPECT_EQ(GunDirty, 1);
  EXPECT_EQ(Said(), (std::vector<std::string>{U(u8"張昭: 飢えた民衆に[1960]の兵糧を施しますか?"),
                                             U(u8"status:  飢饉で困っている民に食料を施しました。名声が[5]上昇しました。")}));
}

TEST_F(EventStarsTest, ThePlayerWithoutEnoughFoodOrWhoDeclinesGivesNothing) {
  Star(kCity, StarFamine, EvShown);
  Tosi[kCity].Develop = 699;
  TurnLuck = 1;
  Gun[1].Food = 95626;  // one short of 19 x 7 x 719
  answer_ = SWAnswerYes;
  RelieveFamine(kCity, 1);
  EXPECT_EQ(Gun[1].Food, 95626);
  EXPECT_EQ(Tosi[kCity].EventStar, StarFamine);
  EXPECT_EQ(Said().back(), U(u8"status:  残念ながら、食料の施しを中止しました。"));

  answer_ = SWAnswerNo;
  // Plenty of food is given now, so the refusal can come from the answer alone.
  Gun[1].Food = 200000;
  RelieveFamine(kCity, 1);
  EXPECT_EQ(Gun[1].Food, 200000);
  EXPECT_EQ(Said().back(), U(u8"status:  食料の施しを行いませんでした。"));
}

TEST_F(EventStarsTest, AComputerWarlordReliefDependsOnItsStoresAndItsRulersPolicy) {
  constexpr int kRuler = 40;
  MakeVassal(kRuler, 2);
  Gun[2].Ruler = kRuler;
  Tosi[kCity].Owner = 2;
  Tosi[kCity].Develop = 0;
  TurnLuck = 6;  // 1960 food
  // The divisor is Troops plus one, which makes a round 10000 here and keeps an army of no troops
  // from dividing by zero.
  Gun[2].Troops = 9999;
  Gun[2].Food = 14040;  // (14040 + 1960) x 100 div 10000 = 160 = 130 + 20 + 10
  Star(kCity, StarFamine, EvStruck);
  Syou[kRuler].FavPolicy = 3;
  // The lowest draw asks for the smallest store, so the refusal must come from FavPolicy 3 and not
  // from a lack of food.
  Draw(40, 0);
  RelieveFamine(kCity, 2);
  EXPECT_EQ(Gun[2].Food, 14040) << "a ruler who favours collection never gives";

  Syou[kRuler].FavPolicy = 1;
  Draw(40, 11);
  RelieveFamine(kCity, 2);
  EXPECT_EQ(Gun[2].Food, 14040) << "160 is short of 161";
  // The limit is now 130 + 20 + 10 = 160, which the store just meets, so meeting it exactly is
  // enough.
  Draw(40, 10);
  RelieveFamine(kCity, 2);
  EXPECT_EQ(Gun[2].Food, 14040 - 1960);
  EXPECT_EQ(Gun[2].Fame, 5);
  EXPECT_EQ(Tosi[kCity].EventStar, 0);
  EXPECT_TRUE(Said().empty());
}

}  // namespace
