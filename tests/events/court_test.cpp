// The Han court's storyline: the decline by authority bands, the emperor's death, the abdication
// step by step to the end of the game, the Director's appointment and term, the audience for the
// player and a computer warlord, the emperor's moves, the laments and the kinsman's honour. Draws
// are scripted where the steps draw only their own; where a person is chosen for a job the
// generator is seeded and the outcome checked.
#include "events/court.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events_fixture.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/endings.h"
#include "ui/ui_modes.h"

namespace {


constexpr int kCapital = 19;
constexpr int kPlayerRuler = 1;
constexpr int kPlayerChancellor = 2;
constexpr int kPlayerAide = 3;
constexpr int kRivalRuler = 10;
constexpr int kRivalChancellor = 11;

class CourtTest : public events_test::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    Gun[GunKan].Name = Sjis(u8"漢");
    Gun[GunKan].Rank = RankEmperor;
    Gun[GunKan].CampTosi = kCapital;
    Gun[GunKan].Fame = 300;
    for (int c = TosiFirst; c <= TosiLast; ++c) Tosi[c].Owner = GunNeutral;
    Tosi[kCapital].Imperial = 1;
    Tosi[kCapital].Owner = 2;
    const char8_t* names[] = {u8"劉備", u8"曹操", u8"孫権", u8"袁紹"};
    for (int w = 1; w <= 4; ++w) {
      Gun[w].Name = Sjis(names[w - 1]);
      Gun[w].Rank = RankRebel;
      Gun[w].Fame = 100;
      Gun[w].TosiCount = 1;
    }
    Seat(1, 0, Person(kPlayerChancellor, 1, u8"諸葛亮"));
    Seat(1, 1, Person(kPlayerAide, 1, u8"関羽"));
    Person(kPlayerRuler, 1, u8"劉備").Loyalty = LoyaltyLeader;
    Gun[1].Ruler = kPlayerRuler;
    Gun[1].Chancellor = kPlayerChancellor;
    Gun[1].Aide = kPlayerAide;
    Syou[kPlayerChancellor].Loyalty = LoyaltyLeader;
    PlayerCallSyou = kPlayerRuler;
    PlayerCallName = Sjis(u8"殿");
    Person(kRivalRuler, 2, u8"曹操").Loyalty = LoyaltyLeader;
    Seat(2, 0, Person(kRivalChancellor, 2, u8"荀彧"));
    Syou[kRivalChancellor].Loyalty = LoyaltyLeader;
    Gun[2].Ruler = kRivalRuler;
    Gun[2].Chancellor = kRivalChancellor;
    Gun[2].Aide = SyouKanryou;
    Syou[SyouTensi].Name = Sjis(u8"献帝");
    Syou[SyouCourtier].Name = Sjis(u8"朝臣");
    Forget();
  }

  static TSyou& Seat(int w, int k, TSyou& s) {
    const int p = static_cast<int>(&s - &Syou[0]);
    Gun[w].Seat[k] = static_cast<std::uint8_t>(p);
    s.Place = PlaceHQ;
    s.Slot = static_cast<std::int8_t>(k);
    ++Gun[w].SyouCount;
    return s;
  }

  // The generator seeded instead of scripted, for the steps that choose persons for a job.
  static void Seeded() {
    platform::SetRandomSource(nullptr);
    platform::SeedRandom(31);
  }
};

// ---- The decline ----

struct BandCase {
  const char* name;
  int fame;  // before the run's wear of 2
  int phase;
  bool held;
  int phase_after;
};

TEST_F(CourtTest, TheStageMarkersFollowTheAuthorityWhileSomeoneHoldsTheEmperor) {
  const std::vector<BandCase> cases = {
      {"into the first band", 422, PhaseGame, true, PhaseDecline1},
      {"first band, nobody holds him", 422, PhaseGame, false, PhaseGame},
      {"above the first band", 423, PhaseGame, true, PhaseGame},
      {"into the second band", 332, PhaseDecline1, true, PhaseDecline2},
      {"into the third band", 242, PhaseGame, true, PhaseDecline3},
      {"a lower band never lowers the phase", 422, PhaseDecline3, true, PhaseDecline3},
      {"between the bands", 300, PhaseDecline1, true, PhaseDecline1},
      {"low authority outside the abdication", 50, PhaseDecline3, true, PhaseDecline3},
  };
  for (const BandCase& bc : cases) {
    SCOPED_TRACE(bc.name);
    Gun[GunKan].Fame = static_cast<std::int16_t>(bc.fame);
    GamePhase = static_cast<std::int8_t>(bc.phase);
    Tosi[kCapital].Owner = bc.held ? 2 : GunNeutral;
    EXPECT_FALSE(RunKanDecline());
    EXPECT_EQ(Gun[GunKan].Fame, bc.fame - 2);
    EXPECT_EQ(GamePhase, bc.phase_after);
  }
  EXPECT_TRUE(Said().empty());
}

TEST_F(CourtTest, AnIndependentEmperorsCityKeepsHimAliveAtNoAuthority) {
  Tosi[kCapital].Owner = GunNeutral;
  Gun[GunKan].Fame = 2;
  EXPECT_FALSE(RunKanDecline());
  EXPECT_FALSE(RunKanDecline());
  EXPECT_EQ(Gun[GunKan].Fame, 0);
  EXPECT_EQ(Gun[GunKan].Rank, RankEmperor);
}

TEST_F(CourtTest, TheEmperorDiesAtNoAuthorityEvenDuringTheAbdication) {
  Seeded();
  Gun[GunKan].Fame = 2;
  GamePhase = PhaseZenjou1;
  EXPECT_TRUE(RunKanDecline());
  EXPECT_EQ(Gun[GunKan].Rank, RankDestroyed);
  EXPECT_EQ(Gun[GunKan].CampTosi, 0);
  EXPECT_EQ(Tosi[kCapital].Imperial, 0);
  EXPECT_EQ(UiMode, UiGameOver);
  const std::vector<std::string> said = Said();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said[0], U(u8"朝臣: ...陛下。いかがなされました?...........陛下!!"));
  EXPECT_TRUE(WasSaid(U(u8"殿。こうなれば、自称皇帝を名乗る輩が、幾人でてくるか...。")));
  EXPECT_TRUE(WasSaid(U(u8"クッ....。事を成すのは天命なれど、我が非力が悔やまれる...!!")));
}

// ---- The abdication ----

TEST_F(CourtTest, TheAbdicationTakesThreeStepsAndTheCeremonyEndsTheGameForTheRival) {
  Seeded();
  for (int p = 20; p <= 23; ++p) Seat(2, p - 19, Person(p, 2, u8"程昱")).Sei = 4;
  Gun[GunKan].Fame = 60;
  GamePhase = PhaseZenjou;
  const std::vector<std::pair<int, const char8_t*>> steps = {
      {PhaseZenjou1, u8"漢王朝も衰運が極まり、次の新たなる王朝へ、皇帝の位をお譲りすべき時期となりました。"},
      {PhaseZenjou2, u8"大王様....。ここに、詔書と玉璽を持参いたしました。"},
      {PhaseZenjou3, u8"2度ではまだ、後世や天下の人に、力による簒奪だと言われる恐れがございます。"},
  };
  const auto merit_of_rival = [] {
    int merit = 0;
    for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
      if (Syou[p].SyouGun == 2) merit += Syou[p].Merit;
    }
    return merit;
  };
  for (const auto& [phase, line] : steps) {
    SCOPED_TRACE(phase);
    const int merit = merit_of_rival();
    EXPECT_FALSE(RunKanDecline());
    EXPECT_EQ(GamePhase, phase);
    EXPECT_EQ(merit_of_rival(), merit + 10) << "the envoy's merit";
    EXPECT_TRUE(WasSaid(U(line)));
    Forget();
  }
  EXPECT_TRUE(RunKanDecline());
  EXPECT_TRUE(WasSaid(U(u8"......。なんだ、それは。またか....。"))) << "the emperor on the second refusal";
  EXPECT_EQ(Gun[2].Rank, RankEmperor);
  EXPECT_EQ(Gun[GunKan].Rank, RankDestroyed);
  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_TRUE(WasSaid(U(u8"status:  皇位禅譲")));
  EXPECT_TRUE(WasSaid(U(u8"国号を改め、新国家の建国を、ここに宣言する。")));
  EXPECT_TRUE(WasSaid(U(u8"そのとうりだ。真の勝負は、これからだ!!")));
  EXPECT_EQ(Syou[kRivalRuler].TaskCode, 0) << "the ending ceremony's appointments are the player's";
}

// The envoy who conducts the abdication is the holder's best official; the adviser who counsels
// each refusal is chosen anew among all modest vassals, and here he is another man. Each speaks
// his own lines.
TEST_F(CourtTest, TheEnvoyAndTheAdviserOfTheRefusalsSpeakTheirOwnLines) {
  Seeded();
  Syou[kRivalChancellor].Sei = 4;  // too proud for either errand
  TSyou& envoy = Seat(2, 1, Person(20, 2, u8"王朗"));
  envoy.SyouType = 18;  // an official: the envoy's first choice
  envoy.Sei = 3;
  envoy.Naisei = 10;
  envoy.Heihou = 10;
  TSyou& adviser = Seat(2, 2, Person(21, 2, u8"董昭"));
  adviser.SyouType = 0;
  adviser.Sei = 3;
  adviser.Naisei = 60;  // far ahead of the official once everybody is weighed
  adviser.Heihou = 60;
  Gun[GunKan].Fame = 60;
  struct Step {
    int phase;
    const char8_t* envoy_says;
    const char8_t* adviser_says;
  };
  const Step steps[] = {
      {PhaseZenjou1, u8"王朗: ご決心はつきましたか。陛下。",
       u8"董昭: 大王様。ここは一度、ご辞退なされませ。陛下に無理強いしたと、誰にも言わせぬために....。"},
      {PhaseZenjou2, u8"王朗: 陛下。いにしえの聖王、堯は舜に、",
       u8"董昭: 大王様。2度ではまだ、後世や天下の人に、力による簒奪だと言われる恐れがございます。"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.phase);
    GamePhase = static_cast<std::int8_t>(s.phase);
    Forget();
    EXPECT_FALSE(RunKanDecline());
    EXPECT_TRUE(WasSaid(U(s.envoy_says)));
    EXPECT_TRUE(WasSaid(U(s.adviser_says)));
    EXPECT_FALSE(WasSaid(U(u8"王朗: 大王様。"))) << "the envoy never counsels the refusal";
    EXPECT_FALSE(WasSaid(U(u8"董昭: 陛下。"))) << "the adviser never speaks to the emperor";
  }
}

TEST_F(CourtTest, ThePlayersCeremonyEndsInHisVictory) {
  Seeded();
  Tosi[kCapital].Owner = 1;
  Gun[GunKan].Fame = 60;
  GamePhase = PhaseZenjou3;
  EXPECT_TRUE(RunKanDecline());
  EXPECT_EQ(Gun[1].Rank, RankEmperor);
  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_TRUE(WasSaid(U(u8"諸葛亮: おめでとうございます。陛下。")));
  EXPECT_FALSE(WasSaid(U(u8"真の勝負は")));
}

// ---- The Director of the Secretariat ----

class DirectorTest : public CourtTest {
 protected:
  void SetUp() override {
    CourtTest::SetUp();
    // Warlord 2's four able vassals in seats 2..5; the first is its aide.
    for (int p = 12; p <= 15; ++p) {
      TSyou& s = Seat(2, p - 10, Person(p, 2, u8"陳羣"));
      s.Sei = 3;
      s.Naisei = 10;
      s.Heihou = 10;
    }
    Gun[2].Aide = 12;
  }

  // The draws of an appointment for warlord 2 that picks person 13 after an aide and an empty place.
  void ExpectPickOf13() {
    Draw(6, 1);  // warlord 2
    Draw(3, 0);  // at least three able vassals
    Draw(7, 0);  // the aide
    Draw(7, 6);  // an empty place
    Draw(7, 1);  // 13
  }
};

TEST_F(DirectorTest, AComputerWarlordSendsItsVassalToCourt) {
  ExpectPickOf13();
  Draw(2, 0);   // 0 + 2 < loyalty 4: a second thought
  Draw(25, 0);  // strategy 10 is not above 18
  Draw(25, 0);  // nor above 30: he goes
  AppointSyousyorei();
  EXPECT_EQ(Gun[GunKan].Treaty, 802);
  EXPECT_EQ(Gun[GunKan].Seat[0], 13);
  EXPECT_EQ(Gun[2].Seat[3], 0);
  EXPECT_EQ(Syou[13].SyouGun, GunKan);
  EXPECT_EQ(Gun[2].SyouCount, 4);
  EXPECT_EQ(Gun[GunKan].SyouCount, 1);
  EXPECT_EQ(Gun[2].Fame, 110);
  EXPECT_EQ(Gun[2].Rank, RankOfficial);
  EXPECT_EQ(GunDirty, 1);
  EXPECT_EQ(Said(), (std::vector<std::string>{U(u8"status:  就任命令を受諾しました。[10]名声上昇しました。"),
                                             U(u8"関羽: [陳羣]が尚書令に着任しました。")}));
}

TEST_F(DirectorTest, AWaryVassalIsKeptAtHomeAndTheWarlordLosesFame) {
  Tosi[kCapital].Owner = 4;  // warlord 2 does not hold the emperor
  Syou[13].Heihou = 40;
  ExpectPickOf13();
  Draw(2, 0);
  Draw(25, 0);  // 40 > 18,
  Draw(2, 0);   // but four able vassals are more than 3
  Draw(25, 0);  // 40 > 30: kept
  AppointSyousyorei();
  EXPECT_EQ(Gun[GunKan].Treaty, 0);
  EXPECT_EQ(Syou[13].SyouGun, 2);
  EXPECT_EQ(Gun[2].Fame, 70);
  EXPECT_EQ(Gun[2].Rank, RankRebel);
  EXPECT_EQ(Said().front(), U(u8"status:  就任命令を拒否しました。[-30]名声低下しました。"));
}

TEST_F(DirectorTest, OnlyVassalsOnTheBoardAreCountedAndAServingDirectorBlocksAnother) {
  Syou[14].Place = PlaceNone;
  Syou[15].Place = PlaceNone;
  Draw(6, 1);
  Draw(3, 0);  // two on the board are fewer than three
  AppointSyousyorei();
  EXPECT_EQ(Gun[GunKan].Treaty, 0);

  Gun[GunKan].Treaty = 302;
  AppointSyousyorei();  // no draw at all
}

TEST_F(DirectorTest, ThePlayerLetsHisVassalGoOrKeepsAFaithfulOne) {
  Seeded();
  for (int p = 30; p <= 33; ++p) {
    TSyou& s = Seat(1, p - 28, Person(p, 1, u8"馬良"));
    s.Sei = 4;
    s.Naisei = 10;
    s.Loyalty = 6;  // 6 > rnd(2) + 2 always: he stays when asked
  }
  // The seeded generator does not choose the warlord: keep drawing until the player is asked.
  Gun[2].Rank = RankWandering;
  answer_ = SWAnswerNo;
  for (int tries = 0; tries < 400 && Gun[1].Fame == 100; ++tries) AppointSyousyorei();
  ASSERT_EQ(Gun[1].Fame, 70) << "the player was never asked";
  EXPECT_TRUE(WasSaid(U(u8"ここを去るは死ぬも同じ事です....。")));
  EXPECT_TRUE(WasSaid(U(u8"殿。漢朝廷より、勅使がお越しになりました。")));
  EXPECT_EQ(Gun[GunKan].Treaty, 0);

  Gun[GunKan].Treaty = 0;
  answer_ = SWAnswerYes;
  for (int tries = 0; tries < 400 && Gun[GunKan].Treaty % 100 != 1; ++tries) {
    Gun[GunKan].Treaty = 0;
    AppointSyousyorei();
  }
  ASSERT_EQ(Gun[GunKan].Treaty, 801);
  EXPECT_TRUE(WasSaid(U(u8"めでたい事だ!!我が陣営から尚書令が選任されるとは!!")));
  EXPECT_EQ(Syou[Gun[GunKan].Seat[0]].SyouGun, GunKan);
}

struct TermCase {
  const char* name;
  int treaty;
  int holder;            // owner of the emperor's city
  int holder_fame;
  int home_rank;         // warlord 2's rank
  bool home_full;        // warlord 2's seats 1..7 all closed
  std::vector<std::pair<int, int>> draws;
  int treaty_after;
  int serves;            // warlord the Director serves afterwards
  int merit_after;       // from 250
};

TEST_F(DirectorTest, TheTermRunsOutAndTheDirectorGoesHomeOrDefects) {
  const std::vector<TermCase> cases = {
      {"seasons left", 302, 2, 100, RankOfficial, false, {}, 202, GunKan, 262},
      {"home", 2, 2, 100, RankOfficial, false, {}, 0, 2, 100},
      {"home, a richer holder not trusted", 2, 4, 200, RankOfficial, false, {{4, 0}}, 0, 2, 100},
      {"defects to a richer holder", 2, 4, 200, RankOfficial, false, {{4, 3}}, 0, 4, 100},
      {"home full: waits a season", 2, 2, 100, RankOfficial, true, {}, 2, GunKan, 254},
      {"home destroyed: to the holder", 2, 4, 100, RankDestroyed, false, {}, 0, 4, 100},
      {"home destroyed, no holder: freed", 2, GunNeutral, 100, RankDestroyed, false, {}, 0, 0, 100},
  };
  for (const TermCase& tc : cases) {
    SCOPED_TRACE(tc.name);
    SetUp();
    TSyou& d = Person(40, GunKan, u8"鍾繇");
    d.Loyalty = 3;
    d.Merit = 250;
    Gun[GunKan].Seat[0] = 40;
    Gun[GunKan].SyouCount = 1;
    d.Place = PlaceHQ;
    d.Slot = 0;
    Gun[GunKan].Treaty = static_cast<std::int16_t>(tc.treaty);
    Tosi[kCapital].Owner = static_cast<std::uint8_t>(tc.holder);
    if (tc.holder == 4) Gun[4].Fame = static_cast<std::int16_t>(tc.holder_fame);
    Gun[2].Rank = static_cast<std::int8_t>(tc.home_rank);
    if (tc.home_full) {
      for (int k = 1; k <= 7; ++k) Gun[2].Seat[k] = SyouKanryou;
    }
    for (const auto& [bound, value] : tc.draws) Draw(bound, value);
    ReturnSyousyorei();
    EXPECT_EQ(Gun[GunKan].Treaty, tc.treaty_after);
    EXPECT_EQ(d.SyouGun, tc.serves);
    if (tc.serves != GunKan) {
      EXPECT_EQ(Gun[GunKan].Seat[0], 0);
    }
    if (tc.serves >= 1 && tc.serves <= 6) {
      EXPECT_EQ(Gun[tc.serves].Seat[d.Slot], 40);
    }
    EXPECT_EQ(d.Merit, tc.merit_after);
    EXPECT_EQ(script_.Report(), "");
    script_ = platform::ScriptedRandom({});
  }
}

TEST_F(DirectorTest, ABrokenTermIsReportedOnceAndADeadDirectorEndsItSilently) {
  Gun[GunKan].Treaty = 9;
  ReturnSyousyorei();
  ReturnSyousyorei();
  int boxes = 0;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    if (e.source == "message box") {
      ++boxes;
      EXPECT_EQ(platform::cp932::ToUtf8(e.text), U(u8"Error 尚書令の帰還  0,9 "));
    }
  }
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(Gun[GunKan].Treaty, 0);

  Forget();
  Gun[GunKan].Treaty = 2;
  Gun[GunKan].Seat[0] = 0;  // nobody serves
  ReturnSyousyorei();
  EXPECT_EQ(Gun[GunKan].Treaty, 0);
  EXPECT_EQ(Syou[0].SyouGun, 0);
  EXPECT_TRUE(Said().empty());
}

// ---- The audience ----

TEST_F(CourtTest, AComputerChancellorAttendsWhenStrongEnoughAndElseTheCourtLosesAuthority) {
  Draw(30, 0);  // 100 % is not below 40
  Draw(20, 0);  // 150 is not below fame 100
  Draw(20, 0);
  HoldTensiAudience();
  EXPECT_EQ(Syou[kRivalChancellor].Health, 75);

  Syou[kRivalChancellor].Health = 30;  // 37 %
  Draw(30, 0);
  HoldTensiAudience();
  EXPECT_EQ(Syou[kRivalChancellor].Health, 30);
  EXPECT_EQ(Gun[GunKan].Fame, 295);
  EXPECT_EQ(Gun[2].Fame, 90);
  EXPECT_TRUE(Said().empty()) << "the player hears nothing of it";
}

TEST_F(CourtTest, ThePlayersChancellorExcusesHimselfAtAPrice) {
  Tosi[kCapital].Owner = 1;
  Syou[kPlayerChancellor].Health = 50;  // 62 %: tired
  answer_ = SWAnswerNo;
  HoldTensiAudience();
  EXPECT_EQ(Said(), (std::vector<std::string>{
                        U(u8"文官: [諸葛亮]様。陛下がお呼びでございます。"),
                        U(u8"諸葛亮: 何、陛下がお呼びだと?"),
                        U(u8"諸葛亮: ううむ。この疲れている時に....困ったな。(どうしようか?)"),
                        U(u8"諸葛亮: 近頃過労で、ゴホゴホ...。...すまぬが体調がすぐれぬと、断ってくれ。"),
                        U(u8"status: 名声が[-10]低下しました。[漢]陣営の名声も[-5]低下しました。"),
                    }));
  EXPECT_EQ(Gun[1].Fame, 90);
  EXPECT_EQ(Gun[GunKan].Fame, 295);
}

TEST_F(CourtTest, ThePlayersChancellorAttends) {
  Tosi[kCapital].Owner = 1;
  answer_ = SWAnswerYes;
  Draw(6, 0);    // 80 is not below 14
  Draw(150, 0);  // 280 is not below fame 100: no musing
  Draw(4, 2);    // the palace's extension
  Draw(100, 0);  // no distance from the Han
  HoldTensiAudience();
  EXPECT_EQ(Syou[kPlayerChancellor].Health, 75);
  EXPECT_TRUE(WasSaid(U(u8"献帝: 実は、宮廷の増築について、相談にのって欲しいのだが....。")));
  EXPECT_TRUE(WasSaid(U(u8"(こうした陛下との語らいも大切だな。)")));
}

TEST_F(CourtTest, NoSummonsGoesToADeadChancellorAndANoHealthChancellorIsWeak) {
  Syou[kRivalChancellor].Status = StDead;
  HoldTensiAudience();  // no draw
  EXPECT_EQ(Gun[GunKan].Fame, 300);

  Tosi[kCapital].Owner = 1;
  Syou[kPlayerChancellor].HealthMax = 0;
  Syou[kPlayerChancellor].Health = 0;
  answer_ = SWAnswerNo;
  HoldTensiAudience();
  EXPECT_TRUE(WasSaid(U(u8"ゴホゴホ...。す、すまぬが病が重くてな....。")));
}

// ---- The emperor's moves, laments and the kinsman ----

TEST_F(CourtTest, TheEmperorFleesToCity18OrMovesToHisHoldersBestCity) {
  Tosi[kCapital].Owner = GunNeutral;
  Draw(6, 2);
  MoveTensi();
  EXPECT_EQ(Gun[GunKan].CampTosi, kCapital) << "an independent city keeps him";
  Draw(6, 1);
  MoveTensi();
  EXPECT_EQ(Gun[GunKan].CampTosi, 18);
  EXPECT_EQ(Tosi[18].Imperial, 1);
  EXPECT_EQ(Tosi[kCapital].Imperial, 0);

  Tosi[18].Owner = 2;
  Tosi[18].Develop = 100;
  Tosi[7].Owner = 2;
  Tosi[7].Develop = 300;
  Tosi[9].Owner = 2;
  Tosi[9].Develop = 400;
  Tosi[9].Tribe = 115;  // a people can rise there
  Draw(6, 3);
  MoveTensi();
  EXPECT_EQ(Gun[GunKan].CampTosi, 7);
  EXPECT_TRUE(Said().empty());

  Tosi[18].Owner = 1;  // the flight now takes him into the player's city
  Tosi[18].Name = Sjis(u8"洛陽");
  Draw(6, 0);
  MoveTensi();
  EXPECT_EQ(Gun[GunKan].CampTosi, 18);
  EXPECT_TRUE(WasSaid(U(u8"献帝: 劉備よ。この地に新たに遷都してきた...。世話になるぞ。")));
}

TEST_F(CourtTest, TheLamentFollowsItsDrawAndTheMessageOption) {
  Draw(4, 0);
  ShowTensiLament();
  EXPECT_TRUE(Said().empty());
  Draw(4, 2);
  Draw(7, 3);
  Draw(5, 4);
  ShowTensiLament();
  EXPECT_EQ(Said(), (std::vector<std::string>{U(u8"献帝: .......。漢室の命数はまだ残っているのだろうか......。"),
                                             U(u8"朝臣: ううっ.....。陛下のお心は、きっと天に届きましょう....。")}));
}

TEST_F(CourtTest, TheKinsmanIsHonouredAndThePlayerHearsOfIt) {
  Tosi[kCapital].Owner = 2;
  Draw(2, 1);
  HonourKanKinsman();
  EXPECT_EQ(Gun[3].Fame, 115);
  EXPECT_EQ(Gun[3].Rank, RankOfficial);
  EXPECT_EQ(Said(), (std::vector<std::string>{U(u8"関羽: 漢王朝より、[孫権]陣営に勅使が訪れたそうです。")}));

  Tosi[kCapital].Owner = 3;  // the kinsman holds the emperor himself
  HonourKanKinsman();
  EXPECT_EQ(Gun[3].Fame, 115);
}

}  // namespace
