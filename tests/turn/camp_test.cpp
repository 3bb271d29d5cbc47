// The field armies' camps and the ranks that follow the land: rallies, dispersals, moves, the
// searches of a refuge or a place to stay, and the rank table. Each search is driven by a scripted
// generator, so the draws asked (bounds and number) are checked along with the city found.
#include "turn/camp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "turn/rank.h"
#include "ui/main_window.h"
#include "world_fixture.h"

namespace {


// Six linked cities: 1-2, 1-3, 2-4, 3-5, 4-6. Cities 1..3 and 7 lie in region 1, 4..6 in
// region 2, the rest in region 3 without links.
class CampTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (int c = TosiFirst; c <= TosiLast; ++c) Tosi[c].Region = 3;
    for (int c : {1, 2, 3, 7}) Tosi[c].Region = 1;
    for (int c : {4, 5, 6}) Tosi[c].Region = 2;
    Link(1, 2);
    Link(1, 3);
    Link(2, 4);
    Link(3, 5);
    Link(4, 6);
    for (int w = GunFirst; w <= GunActorLast; ++w) {
      Gun[w].Rank = RankRebel;
      Gun[w].Name = std::string(1, static_cast<char>('A' + w - 1));
    }
  }

  static void Link(int a, int b) {
    AddLink(a, b);
    AddLink(b, a);
  }
  static void AddLink(int from, int to) {
    for (int j = 1; j <= LinkCount; ++j) {
      if (Tosi[from].Link[j] != 0) continue;
      Tosi[from].Link[j] = static_cast<std::uint8_t>(to);
      Tosi[from].RouteKind[j] = 10;
      return;
    }
  }

  // Puts warlord w's camp in city c, as a finished move leaves it.
  static void Camp(int w, int c) {
    Gun[w].CampTosi = static_cast<std::int8_t>(c);
    Tosi[c].CampGun = static_cast<std::int8_t>(w);
  }
  static void Own(int w, std::initializer_list<int> cities) {
    for (int c : cities) Tosi[c].Owner = static_cast<std::uint8_t>(w);
  }
  // Every city but `except` holds a camp of warlord `w` (a map with no room left).
  static void FillCamps(int w, int except) {
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      if (c != except && Tosi[c].CampGun == 0) Tosi[c].CampGun = static_cast<std::int8_t>(w);
    }
  }

  // Each city names the warlord camped there and back.
  static void ExpectCampsConsistent() {
    for (int w = GunFirst; w <= GunActorLast; ++w) {
      const int c = Gun[w].CampTosi;
      if (c > 0) {
        EXPECT_EQ(Tosi[c].CampGun, w) << "camp of warlord " << w;
      }
    }
  }
};

// ---- Rally, dispersal and moves ----

TEST_F(CampTest, RallyMovesTheCampAndRecordsTheCityLeft) {
  Own(2, {1, 2});
  Camp(2, 1);
  EXPECT_TRUE(SetGunCamp(2, 2));
  EXPECT_EQ(Gun[2].CampTosi, 2);
  EXPECT_EQ(Gun[2].PrevCamp, 1);
  EXPECT_EQ(Tosi[1].CampGun, 0);
  EXPECT_EQ(Tosi[2].CampGun, 2);
}

TEST_F(CampTest, NothingIsRalliedForAWarlordWithoutLand) {
  for (const int rank : {RankWandering, RankDestroyed}) {
    Gun[2].Rank = static_cast<std::int8_t>(rank);
    Camp(2, 1);
    Gun[2].PrevCamp = 5;
    EXPECT_FALSE(SetGunCamp(2, 2)) << "rank " << rank;
    EXPECT_FALSE(SetGunCamp(2, 0)) << "rank " << rank;
    EXPECT_EQ(Gun[2].CampTosi, 1);
    EXPECT_EQ(Gun[2].PrevCamp, 5);
    EXPECT_EQ(Tosi[2].CampGun, 0);
  }
}

TEST_F(CampTest, DispersalClearsTheCampButKeepsThePreviousOne) {
  Camp(2, 3);
  Gun[2].PrevCamp = 5;
  EXPECT_TRUE(SetGunCamp(2, 0));
  EXPECT_EQ(Gun[2].CampTosi, 0);
  EXPECT_EQ(Gun[2].PrevCamp, 5);
  EXPECT_EQ(Tosi[3].CampGun, 0);
  // The next move records the camp it leaves, and there is none.
  EXPECT_TRUE(MoveGunCamp(2, 1));
  EXPECT_EQ(Gun[2].PrevCamp, 0);
}

TEST_F(CampTest, RallyDrivesAnotherArmyOutFirst) {
  Own(2, {1, 2});
  Camp(2, 1);
  Gun[3].Rank = RankWandering;
  Camp(3, 2);
  Draw(6, 0);  // city 2's first link: city 1, the rallying lord's camp, is taken
  Draw(6, 1);  // its second link: city 4 is free
  EXPECT_TRUE(SetGunCamp(2, 2));
  EXPECT_EQ(Gun[3].CampTosi, 4);
  EXPECT_EQ(Gun[3].PrevCamp, 2);
  EXPECT_EQ(Gun[2].CampTosi, 2);
  ExpectCampsConsistent();
}

TEST_F(CampTest, ARefusedRallyIsNotReportedAsDone) {
  Own(2, {1, 2});
  Camp(2, 1);
  Camp(3, 2);  // a landed army that finds no refuge: every city is camped
  FillCamps(4, 0);
  Draw(6, 0, 15 + 25);
  Draw(33, 0, 30 + 30 + 60 + 60);
  EXPECT_FALSE(SetGunCamp(2, 2));
  EXPECT_EQ(Gun[2].CampTosi, 1);
  EXPECT_EQ(Gun[3].CampTosi, 2);
  EXPECT_EQ(Tosi[2].CampGun, 3);
  const std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find(U(u8" Error 本拠移動[B]->")), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find(U(u8"(Cの集結地)へ")), std::string::npos) << shown[0];
}

TEST_F(CampTest, MoveOntoNoCityDoesNothing) {
  Camp(2, 1);
  for (const int c : {0, -3, 34}) {
    EXPECT_FALSE(MoveGunCamp(2, c)) << c;
    EXPECT_EQ(Gun[2].CampTosi, 1);
    EXPECT_EQ(Gun[2].PrevCamp, 0);
  }
  EXPECT_TRUE(Shown().empty());
}

// ---- Driving an army out of its camp ----

// How much room the map leaves: both neighbours of city 1 camped, or every city.
enum class Room { Open, NeighboursCamped, Full };

struct RefugeCase {
  const char* name;
  Room room;
  int k;                                   // the warlord driving, 0 a lord rallying
  std::int8_t rank;                        // of the warlord driven out of city 1
  std::vector<std::pair<int, int>> draws;  // (bound, value) in order
  int expected;                            // its new camp; 1 when it stays
};

class RefugeTest : public CampTest, public ::testing::WithParamInterface<RefugeCase> {};

std::vector<std::pair<int, int>> Repeat(int bound, int value, int count) {
  return std::vector<std::pair<int, int>>(static_cast<std::size_t>(count), {bound, value});
}
std::vector<std::pair<int, int>> operator+(std::vector<std::pair<int, int>> a,
                                           const std::vector<std::pair<int, int>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Warlord 2 camps in city 1 and owns cities 3, 6 and 20; warlord 3 owns city 2; city 5 is camped.
TEST_P(RefugeTest, FindsTheCityOfTheFirstStepThatHasOne) {
  const RefugeCase& rc = GetParam();
  Gun[2].Rank = rc.rank;
  Own(2, {1, 3, 6, 20});
  Own(3, {2});
  Camp(2, 1);
  Camp(5, 5);
  if (rc.room == Room::NeighboursCamped) {
    Camp(4, 2);
    Camp(6, 3);
  }
  if (rc.room == Room::Full) FillCamps(4, 1);
  for (const auto& [bound, value] : rc.draws) Draw(bound, value);
  DisplaceGunCamp(rc.k, 2);
  EXPECT_EQ(Gun[2].CampTosi, rc.expected);
  EXPECT_EQ(Gun[2].PrevCamp, rc.expected == 1 ? 0 : 1);
  ExpectCampsConsistent();
}

const auto NoNeighbourOwn = Repeat(6, 2, 15);  // slot 3 is empty in city 1
const auto NoNeighbourAny = Repeat(6, 2, 25);
const auto NoNeighbourNotK = Repeat(6, 2, 15);

INSTANTIATE_TEST_SUITE_P(
    Steps, RefugeTest,
    ::testing::Values(
        // A landed army keeps to its own land: city 2 is warlord 3's, city 3 its own.
        RefugeCase{"own_neighbour", Room::Open, 0, RankRebel, {{6, 0}, {6, 5}, {6, 1}}, 3},
        // Driven by warlord 3, a wandering army avoids 3's land.
        RefugeCase{"not_the_driver", Room::Open, 3, RankWandering, {{6, 0}, {6, 1}}, 3},
        // Driven by nobody, a wandering army takes any free neighbour.
        RefugeCase{"any_neighbour", Room::Open, 0, RankWandering, {{6, 0}}, 2},
        // Both neighbours camped: two steps away, own land first (city 4 is not its own, 6 is
        // three steps away, city 5 is camped).
        RefugeCase{
            "crowded_two_steps", Room::NeighboursCamped, 0, RankRebel,
            NoNeighbourOwn + NoNeighbourAny + Repeat(33, 3, 30) + std::vector{std::pair{33, 3}}, 4},
        // Nothing two steps away of its own: the first own city in order (3 is camped, 6 next).
        RefugeCase{"crowded_own_in_order", Room::NeighboursCamped, 0, RankRebel,
                   NoNeighbourOwn + NoNeighbourAny + Repeat(33, 19, 30) + Repeat(33, 19, 30), 6},
        // A wandering army without a way nearby: its region (city 7), after the two-step tries.
        RefugeCase{
            "crowded_region", Room::NeighboursCamped, 0, RankWandering,
            NoNeighbourAny + Repeat(33, 19, 30) + Repeat(33, 1, 5) + std::vector{std::pair{33, 6}},
            7},
        // Driven by warlord 3 with its region full: anywhere, after the two-step and region tries.
        RefugeCase{"crowded_anywhere", Room::NeighboursCamped, 3, RankWandering,
                   NoNeighbourNotK + NoNeighbourAny + Repeat(33, 19, 60) + Repeat(33, 1, 60) +
                       Repeat(33, 1, 60) + std::vector{std::pair{33, 29}},
                   30},
        // Every city camped: the army stays where it is.
        RefugeCase{"full_map", Room::Full, 0, RankWandering,
                   NoNeighbourAny + Repeat(33, 0, 30) + Repeat(33, 0, 60) + Repeat(33, 0, 60), 1}),
    [](const ::testing::TestParamInfo<RefugeCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(CampTest, APlayerWanderingArmyDrivenOutByARallyHearsWhereItWent) {
  Gun[1].Rank = RankWandering;
  Gun[1].Aide = 12;
  MakeVassal(12, 1);
  Camp(1, 2);
  PlayerCallName = Sjis(u8"我が君");
  Own(2, {1, 2});
  Camp(2, 1);
  Draw(6, 1);  // city 2's second link, city 4
  ActGun = 2;
  EXPECT_TRUE(SetGunCamp(2, 2));
  EXPECT_EQ(Gun[1].CampTosi, 4);
  const std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0].find(U(u8"我が君!!")), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find(U(u8"領主の軍勢が集結してきたので、急いでここを離れねばなりません。")),
            std::string::npos)
      << shown[0];
  EXPECT_NE(shown[1].find(U(u8"に移動しました。")), std::string::npos) << shown[1];
}

TEST_F(CampTest, ALandedPlayerArmyDrivenOutHearsNothing) {
  Own(1, {2, 4});
  Camp(1, 2);
  Own(2, {1});
  Camp(2, 1);
  Draw(6, 1);  // city 4, the player's own
  EXPECT_TRUE(SetGunCamp(2, 2));
  EXPECT_EQ(Gun[1].CampTosi, 4);
  EXPECT_TRUE(Shown().empty());
}

// ---- A place to stay for a landless army ----

TEST_F(CampTest, AWanderingArmyStaysWhereItIsCamped) {
  Gun[2].Rank = RankWandering;
  Gun[2].FarmRate = 30;
  Camp(2, 5);
  ChooseGunCamp(2);
  EXPECT_EQ(Gun[2].CampTosi, 5);
  EXPECT_EQ(Gun[2].PrevCamp, 5);  // moved onto its own camp again
  EXPECT_EQ(Gun[2].FarmRate, 0);
}

TEST_F(CampTest, AWanderingArmyWithoutCampGoesBackNearItsPreviousCamp) {
  struct Case {
    const char* name;
    int prev;
    std::vector<int> camped;  // cities taken by others
    std::vector<std::pair<int, int>> draws;
    int expected;
  };
  const std::vector<Case> cases = {
      {"previous camp", 4, {}, {}, 4},
      {"a neighbour of it", 4, {4, 2}, {{6, 0}, {6, 1}}, 6},
      {"its region",
       4,
       {4, 2, 6},
       Repeat(6, 0, 30) + Repeat(33, 0, 7) + std::vector{std::pair{33, 4}},
       5},
      {"anywhere",
       4,
       {4, 2, 5, 6},
       Repeat(6, 0, 30) + Repeat(33, 0, 60) + std::vector{std::pair{33, 9}},
       10},
      {"no previous camp", 0, {}, {{33, 0}, {33, 11}}, 12},  // city 1 camped
  };
  for (const Case& c : cases) {
    SetUp();
    Gun[2].Rank = RankWandering;
    Gun[2].PrevCamp = static_cast<std::int8_t>(c.prev);
    Gun[2].FarmRate = 10;
    for (int city : c.camped) Tosi[city].CampGun = 3;
    if (c.prev == 0) Tosi[1].CampGun = 3;
    for (const auto& [bound, value] : c.draws) Draw(bound, value);
    ChooseGunCamp(2);
    EXPECT_EQ(Gun[2].CampTosi, c.expected) << c.name;
    EXPECT_EQ(Tosi[c.expected].CampGun, 2) << c.name;
    EXPECT_EQ(Gun[2].FarmRate, 0) << c.name;
    EXPECT_EQ(script_.Report(), "") << c.name;
    script_ = platform::ScriptedRandom({});
  }
}

TEST_F(CampTest, NoPlaceToStayLeavesTheArmyWithoutCamp) {
  Gun[2].Rank = RankWandering;
  Gun[2].FarmRate = 10;
  FillCamps(3, 0);
  Draw(33, 0, 30);
  ChooseGunCamp(2);
  EXPECT_EQ(Gun[2].CampTosi, 0);
  EXPECT_EQ(Gun[2].FarmRate, 10);
}

TEST_F(CampTest, OnlyAWanderingArmyChoosesOrEstablishesACamp) {
  Gun[2].Rank = RankRebel;
  Gun[2].PrevCamp = 4;
  ChooseGunCamp(2);
  EXPECT_EQ(Gun[2].CampTosi, 0);
  EXPECT_FALSE(EstablishGunCamp(2, 4));
  EXPECT_EQ(Gun[2].CampTosi, 0);
  EXPECT_EQ(Gun[2].Rank, RankRebel);
}

TEST_F(CampTest, AnArmyThatTakesACityBecomesLandedThere) {
  struct Case {
    int bonus;
    std::int8_t rank;
  };
  for (const Case c : {Case{0, RankRebel}, Case{50, RankOfficial}, Case{90, RankOfficial}}) {
    Gun[2].Rank = RankWandering;
    Gun[2].FameBonus = static_cast<std::int16_t>(c.bonus);
    Camp(2, 3);
    EXPECT_TRUE(EstablishGunCamp(2, 5));
    EXPECT_EQ(Gun[2].Rank, c.rank) << "bonus " << c.bonus;
    EXPECT_EQ(Gun[2].CampTosi, 5);
    EXPECT_EQ(Gun[2].PrevCamp, 3);
    EXPECT_EQ(Tosi[3].CampGun, 0);
    Tosi[5].CampGun = 0;
    Gun[2].CampTosi = 0;
  }
}

// ---- The army markers ----

class MarkerTest : public CampTest {
 protected:
  void SetUp() override {
    CampTest::SetUp();
    main_ = std::make_unique<TForm1>();
    main_->ShowMainScreen();
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      Tosi[c].MapX = 100 * (c % 9);
      Tosi[c].MapY = 100 * (c / 9);
    }
  }
  void TearDown() override {
    main_.reset();
    CampTest::TearDown();
  }
  static platform::Image& Marker(int w) { return *GunMarkerOf(w); }

  std::unique_ptr<TForm1> main_;
};

TEST_F(MarkerTest, ThePlayersRallyShowsTheMarkerAtItsCityAndDispersalParksIt) {
  Own(1, {2});
  Gun[1].Rank = RankRebel;
  ActGun = PlayerGun;
  ASSERT_TRUE(SetGunCamp(1, 2));
  EXPECT_TRUE(Marker(1).Visible());
  EXPECT_EQ(Marker(1).Left(), Tosi[2].MapX + 4);  // a landed army's place in its city area
  EXPECT_EQ(Marker(1).Top(), Tosi[2].MapY + 9);
  ASSERT_TRUE(SetGunCamp(1, 0));
  EXPECT_FALSE(Marker(1).Visible());
  EXPECT_EQ(Marker(1).Left(), -200);
  EXPECT_EQ(Marker(1).Top(), -200);
}

TEST_F(MarkerTest, TheMarkerIsSmallWhileTheArmyWanders) {
  Gun[2].Rank = RankWandering;
  Gun[2].PrevCamp = 4;
  ChooseGunCamp(2);
  EXPECT_EQ(Marker(2).Width(), 17);
  EXPECT_EQ(Marker(2).Height(), 11);
  ASSERT_TRUE(EstablishGunCamp(2, 6));
  EXPECT_EQ(Marker(2).Width(), 20);
  EXPECT_EQ(Marker(2).Height(), 17);
}

// ---- Ranks ----

struct RankCase {
  const char* name;
  std::int8_t rank;
  int cities;
  bool capital;  // owns the emperor's city
  bool partner;  // the court's treaty names it
  int fame, bonus;
  std::int8_t rank_after;
  int bonus_after, fame_after;
};

class RankTest : public CampTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankTest, FollowsTheLandAndTheCourt) {
  const RankCase& rc = GetParam();
  TGun& g = Gun[2];
  g.Rank = rc.rank;
  g.TosiCount = static_cast<std::int16_t>(rc.cities);
  g.Fame = static_cast<std::int16_t>(rc.fame);
  g.FameBonus = static_cast<std::int16_t>(rc.bonus);
  Gun[GunKan].CampTosi = 9;
  Tosi[9].Owner = rc.capital ? 2 : 4;
  Gun[GunKan].Treaty = rc.partner ? 802 : -302;  // a pending code never names a partner
  g.PrevCamp = 6;
  UpdateGunRank(2);
  EXPECT_EQ(g.Rank, rc.rank_after);
  EXPECT_EQ(g.FameBonus, rc.bonus_after);
  EXPECT_EQ(g.Fame, rc.fame_after);
  EXPECT_LE(g.Fame + g.FameBonus, 999);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RankTest,
    ::testing::Values(
        RankCase{"rebel_takes_capital", RankRebel, 2, true, false, 100, 0, RankOfficial, 90, 100},
        RankCase{"rebel_court_partner", RankRebel, 2, false, true, 100, 0, RankOfficial, 50, 100},
        RankCase{"official_keeps_rank", RankOfficial, 2, false, false, 100, 90, RankOfficial, 50,
                 100},
        RankCase{"rebel_stays_rebel", RankRebel, 2, false, false, 100, 0, RankRebel, 0, 100},
        RankCase{"wandering_with_land", RankWandering, 1, false, false, 100, 50, RankRebel, 0, 100},
        RankCase{"bonus_capped_by_fame", RankRebel, 3, true, false, 950, 0, RankOfficial, 49, 950},
        RankCase{"king_gets_no_bonus", RankKing, 4, true, true, 300, 90, RankKing, 0, 300},
        RankCase{"emperor_gets_no_bonus", RankEmperor, 1, false, false, 300, 40, RankEmperor, 0,
                 300},
        RankCase{"destroyed_untouched", RankDestroyed, 0, true, false, 300, 40, RankDestroyed, 40,
                 300}),
    [](const ::testing::TestParamInfo<RankCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(CampTest, LosingTheLastCityMakesAWanderingArmyThatChoosesACamp) {
  for (const std::int8_t rank : {RankRebel, RankOfficial, RankKing}) {
    TGun& g = Gun[2];
    g.Rank = rank;
    g.TosiCount = 0;
    g.FameBonus = rank == RankOfficial ? 50 : 0;
    g.CampTosi = 0;
    g.PrevCamp = 6;
    g.FarmRate = 20;
    UpdateGunRank(2);
    EXPECT_EQ(g.Rank, RankWandering) << int{rank};
    EXPECT_EQ(g.CampTosi, 6) << int{rank};
    EXPECT_EQ(g.FameBonus, rank == RankOfficial ? 50 : 0) << "kept while wandering";
    EXPECT_EQ(g.FarmRate, 0);
    Tosi[6].CampGun = 0;
  }
  // Already wandering: nothing more happens, and no camp is chosen.
  Gun[2].CampTosi = 0;
  UpdateGunRank(2);
  EXPECT_EQ(Gun[2].CampTosi, 0);
}

TEST_F(CampTest, AnOfficialArmyThatRetakesLandIsConfirmedOrLowered) {
  TGun& g = Gun[2];
  g.Rank = RankWandering;
  g.FameBonus = 50;
  ASSERT_TRUE(EstablishGunCamp(2, 3));
  EXPECT_EQ(g.Rank, RankOfficial);
  g.TosiCount = 1;
  Gun[GunKan].Treaty = 0;
  UpdateGunRank(2);
  EXPECT_EQ(g.Rank, RankOfficial);  // an official army keeps its rank
  EXPECT_EQ(g.FameBonus, 50);
}

}  // namespace
