// The person life cycle: health with illness, recovery and death, the lifespan, the seasonal
// revolts and desertions (with scripted draws), and the succession of a dead chancellor for a
// computer warlord and for the player. The lines the player is shown are the oracle of the news.
#include "turn/life_cycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ui_modes.h"
#include "world_fixture.h"

namespace {


constexpr int kAide = 12;

class LifeCycleTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Gun[1].Name = Sjis(u8"曹操");
    Gun[2].Name = Sjis(u8"袁紹");
    Gun[3].Name = Sjis(u8"孫堅");
    for (int w = 1; w <= 3; ++w) Gun[w].Rank = RankRebel;
    Gun[1].Aide = kAide;
    Person(kAide, 1, u8"張昭", 0, 1);
    Syou[SyouKanryou].Name = Sjis(u8"文官");
    Busy = 1;
    UiMode = UiIdle;
    TurnStep = TurnWarDone;
  }

  // Person p of warlord w, named, at `place` (0 the headquarters) in `slot`, in full health.
  static TSyou& Person(int p, int w, const char8_t* name, int place, int slot) {
    TSyou& s = MakeVassal(p, w);
    s.Name = Sjis(name);
    s.Place = static_cast<std::int8_t>(place);
    s.Slot = static_cast<std::int8_t>(slot);
    s.Health = s.HealthMax = 80;
    return s;
  }

  static std::vector<std::string> Said() { return turn_test::Said(); }
  static void Forget() { platform::GetTranscript().Clear(); }
};

// ---- Health ----

TEST_F(LifeCycleTest, HealthIsClampedAndMakesSickWellOrDead) {
  struct Case {
    const char* name;
    int health, health_max, status, d;
    int applied, health_after, status_after;
    const char8_t* line;  // what the aide says, nullptr for nothing
  };
  const std::vector<Case> cases = {
      {"a gain is cut at the maximum", 50, 60, StNormal, 20, 10, 60, StNormal, nullptr},
      {"a loss that leaves him well", 60, 100, StNormal, -10, -10, 50, StNormal, nullptr},
      {"exactly 40 percent makes him sick", 30, 50, StNormal, -10, -10, 20, StSick,
       u8"張昭: [華雄]は病気になりましました。"},
      {"the sick weaken without news", 20, 50, StSick, -5, -5, 15, StSick, nullptr},
      {"41 percent makes him well again", 30, 100, StSick, 11, 11, 41, StNormal,
       u8"張昭: [華雄]は病気から回復しました。"},
      {"a loss below nothing kills", 5, 50, StSick, -10, -5, 0, StDead, u8"張昭: [華雄]は死亡しました。"},
      {"no change at nothing still kills", 0, 50, StNormal, 0, 0, 0, StDead,
       u8"張昭: [華雄]は死亡しました。"},
  };
  for (const Case& c : cases) {
    Forget();
    SyouDirty = 0;
    TSyou& s = Person(20, 2, u8"華雄", 4, 0);  // another warlord's: the player hears of it too
    s.Health = static_cast<std::int8_t>(c.health);
    s.HealthMax = static_cast<std::int8_t>(c.health_max);
    s.Status = static_cast<std::int8_t>(c.status);
    Tosi[4].Officer0 = 20;
    Gun[2].SyouCount = 1;
    int d = c.d;
    AddSyouHealth(20, d);
    EXPECT_EQ(d, c.applied) << c.name;
    EXPECT_EQ(s.Health, c.health_after) << c.name;
    EXPECT_EQ(s.Status, c.status_after) << c.name;
    EXPECT_EQ(SyouDirty, 1) << c.name;
    const std::vector<std::string> expected =
        c.line ? std::vector<std::string>{U(c.line)} : std::vector<std::string>{};
    EXPECT_EQ(Said(), expected) << c.name;
    if (c.status_after == StDead) {
      EXPECT_EQ(Tosi[4].Officer0, 0) << c.name;
      EXPECT_EQ(Gun[2].SyouCount, 0) << c.name;
    }
  }
}

TEST_F(LifeCycleTest, PersonsOutOfPlayAreLeftAlone) {
  Person(20, 2, u8"華雄", 0, 3).Status = StNotInPlay;
  Person(21, 2, u8"顔良", 0, 4).Status = StDead;
  for (const int p : {0, 20, 21, 111, SyouKanryou}) {
    const int health = Syou[p].Health;
    int d = -200;
    AddSyouHealth(p, d);
    EXPECT_EQ(d, -200) << p;  // as the adders do: the request is handed back untouched
    EXPECT_EQ(Syou[p].Health, health) << p;
    int life = -9;
    AddSyouLife(p, life);
    EXPECT_EQ(life, -9) << p;
  }
  EXPECT_EQ(Syou[20].Status, StNotInPlay);
  EXPECT_TRUE(Said().empty());
  EXPECT_EQ(SyouDirty, 0);
}

TEST_F(LifeCycleTest, TheAideWhoDiesIsAnnouncedByThePlaceholderOfficial) {
  Gun[1].Seat[1] = kAide;
  int d = -100;
  AddSyouHealth(kAide, d);
  EXPECT_EQ(Syou[kAide].Status, StDead);
  EXPECT_EQ(Gun[1].Aide, SyouKanryou);
  EXPECT_EQ(Gun[1].Seat[1], 0);
  EXPECT_EQ(Said(), std::vector<std::string>{U(u8"文官: [張昭]は死亡しました。")});
}

// Every piece of news about the aide himself is told by the placeholder official: his illness, his
// recovery and his appointment as chancellor, as well as his death.
TEST_F(LifeCycleTest, NewsAboutTheAideIsToldByThePlaceholderOfficial) {
  struct Case {
    const char* what;
    int health_after;  // the aide's health before the news (of 80)
    int d;
    const char8_t* line;
  };
  const Case cases[] = {
      {"illness", 80, -70, u8"文官: [張昭]は病気になりましました。"},
      {"recovery", 10, 60, u8"文官: [張昭]は病気から回復しました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Forget();
    TSyou& aide = Person(kAide, 1, u8"張昭", 0, 1);
    aide.Health = static_cast<std::int8_t>(c.health_after);
    aide.Status = c.d > 0 ? StSick : StNormal;
    Gun[1].Aide = kAide;
    int d = c.d;
    AddSyouHealth(kAide, d);
    EXPECT_EQ(Said(), std::vector<std::string>{U(c.line)});
  }

  Forget();
  Person(kAide, 1, u8"張昭", 0, 1);
  Gun[1].Aide = kAide;
  SetChancellor(1, kAide);
  // He may speak his oath himself, but the news of his appointment comes from the official.
  int announcements = 0;
  for (const std::string& line : Said()) {
    if (line.rfind("status:", 0) == 0 || line.find(U(u8"宰相に就任しました")) == std::string::npos) continue;
    ++announcements;
    EXPECT_EQ(line.rfind(U(u8"文官:"), 0), 0u) << line;
  }
  EXPECT_EQ(announcements, 1);
}

TEST_F(LifeCycleTest, LifespanIsClampedAndEndsInDeath) {
  struct Case {
    int life, d, applied, life_after;
    bool dies;
  };
  for (const Case c : {Case{3, -1, -1, 2, false}, Case{5, 10, 4, 9, false}, Case{1, -1, -1, 0, true},
                       Case{2, -5, -2, 0, true}, Case{12, 0, -3, 9, false}}) {
    Forget();
    TSyou& s = Person(20, 2, u8"華雄", 0, 3);
    s.Life = static_cast<std::int8_t>(c.life);
    int d = c.d;
    AddSyouLife(20, d);
    EXPECT_EQ(d, c.applied) << c.life << " " << c.d;
    EXPECT_EQ(s.Life, c.life_after) << c.life << " " << c.d;
    EXPECT_EQ(s.Status, c.dies ? StDead : StNormal) << c.life << " " << c.d;
    const std::vector<std::string> expected =
        c.dies ? std::vector<std::string>{U(u8"張昭: [華雄]は寿命が尽き、死亡しました。")}
               : std::vector<std::string>{};
    EXPECT_EQ(Said(), expected) << c.life << " " << c.d;
  }
}

// ---- Chancellor vacancies ----

// The player's chancellor worn out by a visit dies without any check inside the adder; the check
// that ends the player's action finds the vacancy and hands the choice to the player.
TEST_F(LifeCycleTest, ThePlayersDeadChancellorIsLeftToTheNextCheck) {
  Person(5, 1, u8"荀彧", 0, 0).Health = 3;
  Gun[1].Chancellor = 5;
  Gun[1].Ruler = 1;
  Person(1, 1, u8"曹操", 4, 0).Loyalty = LoyaltyLeader;
  Gun[1].SyouCount = 3;
  int d = -4;
  AddSyouHealth(5, d);
  EXPECT_EQ(Syou[5].Status, StDead);
  EXPECT_EQ(Gun[1].Chancellor, 5);  // still names him, so the check can tell he is dead
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_EQ(Busy, 1);
  Forget();

  EXPECT_TRUE(CheckChancellor(1));
  EXPECT_EQ(UiMode, UiPickChancellor);
  EXPECT_EQ(TurnStep, TurnSuspended);
  EXPECT_EQ(Busy, 0);
  EXPECT_EQ(Gun[1].Chancellor, 5);  // the player's click names the successor
  EXPECT_EQ(Said(), (std::vector<std::string>{
                        U(u8"status:  後任の宰相を配下の中から選んでください。"),
                        U(u8"張昭: [荀彧]殿が死亡いたしました。後任の宰相を配下の中から選んでください。"),
                    }));
}

TEST_F(LifeCycleTest, AVacancyIsAnEmptyAMissingOrADeadChancellor) {
  struct Case {
    int chancellor, status;
    bool vacant;
  };
  for (const Case c : {Case{0, StNormal, true}, Case{SyouKanryou, StNormal, true}, Case{5, StDead, true},
                       Case{5, StNormal, false}, Case{5, StSick, false}}) {
    UiMode = UiIdle;
    Person(5, 1, u8"荀彧", 0, 0).Status = static_cast<std::int8_t>(c.status);
    Gun[1].Chancellor = static_cast<std::uint8_t>(c.chancellor);
    Gun[1].SyouCount = 2;
    EXPECT_EQ(CheckChancellor(1), c.vacant) << c.chancellor << " " << c.status;
    EXPECT_EQ(UiMode, c.vacant ? UiPickChancellor : UiIdle) << c.chancellor << " " << c.status;
  }
}

TEST_F(LifeCycleTest, WarlordsOutOfPlayOrWithoutVassalsAreNotChecked) {
  struct Case {
    int w, rank, vassals;
  };
  for (const Case c : {Case{0, RankRebel, 3}, Case{GunKan, RankEmperor, 3}, Case{GunNeutral, RankRebel, 3},
                       Case{2, RankDestroyed, 3}, Case{2, RankRebel, 0}}) {
    Gun[c.w].Rank = static_cast<std::int8_t>(c.rank);
    Gun[c.w].SyouCount = static_cast<std::int16_t>(c.vassals);
    Gun[c.w].Chancellor = 0;
    EXPECT_FALSE(CheckChancellor(c.w)) << c.w;
    EXPECT_EQ(Gun[c.w].Chancellor, 0) << c.w;
  }
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_TRUE(Said().empty());
}

// A computer warlord whose ruler was his own chancellor: the heir takes the throne and the
// all-round vassal chosen (with a little noise) becomes chancellor inside the call.
TEST_F(LifeCycleTest, AComputerWarlordFillsTheVacancyItself) {
  Person(30, 2, u8"袁紹", 0, 0).Status = StDead;
  Person(31, 2, u8"田豊", 0, 1).Sei = 1;      // 0 + 0 + 3 + 10 = 13
  Person(32, 2, u8"沮授", 6, 0).Sei = 5;      // 25: the better all-rounder
  Syou[SyouHeirOf(2)].Name = Sjis(u8"袁譚");
  TGun& g = Gun[2];
  g.Ruler = g.Chancellor = 30;
  g.TurnInterval = 4;
  g.SyouCount = 2;
  Draw(2, 0, 6);  // the noise of three candidates, the dead one included
  EXPECT_FALSE(CheckChancellor(2));
  EXPECT_EQ(g.Chancellor, 32);
  EXPECT_EQ(g.Ruler, SyouHeirOf(2));
  EXPECT_EQ(g.TurnInterval, 6);
  EXPECT_EQ(Syou[32].Place, PlaceHQ);
  EXPECT_EQ(Syou[32].Slot, SeatChancellor);
  EXPECT_EQ(Syou[32].Loyalty, LoyaltyLeader);
  EXPECT_EQ(g.Seat[0], 32);
  EXPECT_EQ(Tosi[6].Officer0, 0);
  EXPECT_EQ(g.Aide, 31);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_EQ(TurnStep, TurnWarDone);
  EXPECT_EQ(Busy, 1);
  EXPECT_EQ(Said(), (std::vector<std::string>{
                        U(u8"張昭: [袁譚]が袁紹陣営の後継者に就任しました。"),
                        U(u8"status:  [沮授]が袁紹陣営の次期宰相に就任しました。"),
                        U(u8"張昭: [沮授]が袁紹陣営の宰相に就任しました。"),
                    }));
}

TEST_F(LifeCycleTest, AComputerChancellorBesideALivingRulerIsSimplyReplaced) {
  Person(30, 2, u8"袁紹", 0, 2).Loyalty = LoyaltyLeader;
  Person(33, 2, u8"審配", 0, 0).Status = StDead;
  TGun& g = Gun[2];
  g.Ruler = 30;
  g.Chancellor = 33;
  g.TurnInterval = 4;
  g.SyouCount = 1;
  Draw(2, 0, 4);
  EXPECT_FALSE(CheckChancellor(2));
  EXPECT_EQ(g.Chancellor, 30);  // nothing keeps the ruler from taking the post himself
  EXPECT_EQ(g.Ruler, 30);
  EXPECT_EQ(g.TurnInterval, 4);
  EXPECT_EQ(Said().size(), 2u);  // the status line and the aide's news, no heir
}

TEST_F(LifeCycleTest, AComputerWarlordWithNobodyFitLeavesThePostVacant) {
  Person(40, 3, u8"孫堅", 0, 0).Status = StDead;
  Gun[3].Ruler = Gun[3].Chancellor = 40;
  Gun[3].SyouCount = 1;  // a vassal hidden away is counted, but cannot be chosen
  Person(41, 3, u8"黄蓋", PlaceHidden, 0).Status = StDead;
  Draw(2, 1, 31 * 4);  // 31 tries, two dead candidates each
  EXPECT_FALSE(CheckChancellor(3));
  EXPECT_EQ(Gun[3].Chancellor, 40);
  EXPECT_EQ(Gun[3].Ruler, 40);
  EXPECT_TRUE(Said().empty());
}

// ---- The player's new chancellor ----

TEST_F(LifeCycleTest, ThePlayersSuccessorIsSwornIn) {
  struct Case {
    const char* name;
    int player;
    bool ruler_was_chancellor;
    int admin;  // 内政 10 of each person seated, no cities
    std::vector<std::string> said;
  };
  const std::vector<Case> cases = {
      {"the heir of warlord 4 speaks politely", 4, true, 20,
       {U(u8"張遼: [劉表]様後継者の[劉琦]様を盛り立てて、この逆境を乗り切らねばならない。"),
        U(u8"劉琦: [張遼]、あてにしています。"),
        U(u8"張遼: はい。非才ながら、この張遼、先君の志を達成するため、身命を賭してお仕えいたします。"),
        U(u8"status:  [張遼]が劉表陣営の次期宰相に就任しました。"),
        U(u8"張昭: [張遼]が劉表陣営の宰相に就任しました。")}},
      {"a living ruler relies on him", 1, false, 30,
       {U(u8"劉表: [張遼]、頼りにしているぞ。"),
        U(u8"張遼: はい。非才ながら、この張遼、先君の志を達成するため、身命を賭してお仕えいたします。"),
        U(u8"status:  [張遼]が劉表陣営の次期宰相に就任しました。"),
        U(u8"張昭: [張遼]が劉表陣営の宰相に就任しました。")}},
  };
  for (const Case& c : cases) {
    Forget();
    PlayerGun = static_cast<std::int8_t>(c.player);
    TGun& g = Gun[c.player];
    g.Name = Sjis(u8"劉表");
    g.Rank = RankRebel;
    g.Aide = kAide;
    g.TurnInterval = 5;
    Person(kAide, c.player, u8"張昭", 0, 1);
    Person(50, c.player, u8"劉表", 0, 2).Loyalty = LoyaltyLeader;
    Person(51, c.player, u8"張遼", 3, 1);
    TSyou& heir = Syou[SyouHeirOf(c.player)];
    heir.Name = Sjis(u8"劉琦");
    heir.Status = StNormal;
    g.Ruler = 50;
    g.Chancellor = c.ruler_was_chancellor ? 50 : 0;
    if (c.ruler_was_chancellor) Syou[50].Status = StDead;
    SetChancellor(c.player, 51);
    EXPECT_EQ(g.Chancellor, 51) << c.name;
    EXPECT_EQ(g.Ruler, c.ruler_was_chancellor ? SyouHeirOf(c.player) : 50) << c.name;
    EXPECT_EQ(g.TurnInterval, c.ruler_was_chancellor ? 6 : 5) << c.name;
    EXPECT_EQ(g.Seat[0], 51) << c.name;
    EXPECT_EQ(Tosi[3].Officer1, 0) << c.name;
    EXPECT_EQ(Syou[51].Loyalty, LoyaltyLeader) << c.name;
    EXPECT_EQ(g.Aide, kAide) << c.name;
    EXPECT_EQ(g.Admin, c.admin) << c.name;
    EXPECT_EQ(Said(), c.said) << c.name;
    Syou[50] = TSyou{};
    g.Seat.Fill(0);
  }
}

TEST_F(LifeCycleTest, NobodyOutsideTheRegularPersonsOrTheWarlordsIsAppointed) {
  Gun[1].Chancellor = 5;
  for (const int p : {0, 111, SyouKanryou}) SetChancellor(1, p);
  SetChancellor(GunKan, 20);
  SetChancellor(0, 20);
  EXPECT_EQ(Gun[1].Chancellor, 5);
  EXPECT_EQ(Gun[GunKan].Chancellor, 0);
  EXPECT_TRUE(Said().empty());
}

// ---- Revolts and desertions ----

class RevoltTest : public LifeCycleTest {
 protected:
  void SetUp() override {
    LifeCycleTest::SetUp();
    Syou[kAide].Loyalty = LoyaltyLeader;  // out of the tests unless one makes him waver
  }
  // The draws of one vassal considered: the half-time test, then the incident test.
  void Considered(int mood, int patience) {
    Draw(6, mood);
    if (mood > 2) Draw(6, patience);
  }
};

TEST_F(RevoltTest, TheIncidentTestWeighsLoyaltyAndFidelity) {
  struct Case {
    int loyalty, fidelity, mood, patience;
    bool incident;
    int fidelity_after;
  };
  const std::vector<Case> cases = {
      {0, 5, 3, 0, true, 4},  {1, 3, 5, 0, false, 3}, {0, 1, 4, 5, false, 1}, {0, 0, 4, 5, true, 0},
      {0, 1, 4, 4, true, 1},  {0, 0, 2, 0, false, 0}, {2, 0, 5, 0, false, 0}, {1, 2, 3, 0, true, 2},
      {6, 6, 5, 5, false, 6},
  };
  for (const Case& c : cases) {
    Forget();
    TSyou& s = Person(60, 2, u8"許攸", 0, 3);
    s.Loyalty = static_cast<std::int8_t>(c.loyalty);
    s.Fidelity = static_cast<std::int8_t>(c.fidelity);
    s.Bu = s.Chi = 0;
    Considered(c.mood, c.patience);
    if (c.incident) Draw(6, 5);  // too timid to rebel: he deserts
    CheckRevolt();
    EXPECT_EQ(s.SyouGun, c.incident ? 0 : 2) << c.loyalty << " " << c.fidelity << " " << c.patience;
    EXPECT_EQ(s.Fidelity, c.fidelity_after) << c.loyalty << " " << c.fidelity << " " << c.patience;
    const std::vector<std::string> expected =
        c.incident ? std::vector<std::string>{U(u8"張昭: 袁紹陣営の[許攸]が出奔し、野に隠れました。")}
                   : std::vector<std::string>{};
    EXPECT_EQ(Said(), expected);
  }
}

TEST_F(RevoltTest, OnlyWaveringVassalsOfTheWarlordsAreConsidered) {
  Person(60, GunKan, u8"王允", 4, 0).Loyalty = 0;
  Person(61, GunNeutral, u8"張燕", 4, 1).Loyalty = 0;
  Person(62, 2, u8"袁紹", 0, 0).Loyalty = LoyaltyLeader;
  TSyou& dead = Person(63, 2, u8"許攸", 0, 3);
  dead.Loyalty = 0;
  dead.Status = StDead;
  CheckRevolt();  // no draw at all
  EXPECT_EQ(Syou[60].SyouGun, GunKan);
  EXPECT_TRUE(Said().empty());
}

TEST_F(RevoltTest, ThePlayersVassalDesertsWithAParting) {
  TSyou& s = Person(20, 1, u8"劉曄", 0, 3);
  s.Loyalty = 0;
  s.Fidelity = 2;
  s.Bu = s.Chi = 1;
  Gun[1].Seat[3] = 20;
  Gun[1].SyouCount = 2;
  Gun[1].CampTosi = 5;
  Considered(3, 3);  // 0 + 2 < 6 - 3
  Draw(6, 0);        // daring enough,
  Draw(6, 5);        // aggrieved enough, but at headquarters
  Draw(3, 1);        // the parting line
  CheckRevolt();
  EXPECT_EQ(s.SyouGun, 0);
  EXPECT_EQ(s.Loyalty, LoyaltyUnaffiliated);
  EXPECT_EQ(Gun[1].Seat[3], 0);
  EXPECT_EQ(Gun[1].SyouCount, 1);
  EXPECT_EQ(Said(), (std::vector<std::string>{
                        U(u8"劉曄: ふむ。致し方ない。新たな気持ちで旅に出よう。"),
                        U(u8"張昭: [劉曄]が出奔し、野に隠れました...!!"),
                    }));
}

TEST_F(RevoltTest, AnAideWhoDesertsLeavesTheNewsToThePlaceholderOfficial) {
  TSyou& s = Syou[kAide];
  s.Loyalty = 0;
  s.Fidelity = 0;
  Considered(5, 0);
  Draw(6, 5);  // not daring
  Draw(3, 0);
  CheckRevolt();
  EXPECT_EQ(Gun[1].Aide, SyouKanryou);
  ASSERT_EQ(Said().size(), 2u);
  EXPECT_EQ(Said()[1], U(u8"文官: [張昭]が出奔し、野に隠れました...!!"));
}

// A garrison officer of a computer warlord, alone in his city, rebels and holds it.
TEST_F(RevoltTest, ALoneGarrisonOfficerRebelsWithHisCity) {
  TSyou& s = Person(40, 2, u8"高幹", 10, 0);
  s.Loyalty = 0;
  s.Fidelity = 3;
  s.Bu = 2;
  s.Chi = 1;
  Tosi[10].Owner = 2;
  Tosi[10].Officer0 = 40;
  Gun[2].TosiCount = 2;
  Gun[2].SyouCount = 4;
  Gun[2].CampTosi = 10;
  Tosi[10].CampGun = 2;
  Considered(3, 0);  // 3 < 6; his fidelity falls to 2
  Draw(6, 3);        // 3 <= 武 + 智
  Draw(6, 1);        // 1 + 1 >= 2
  Draw(3, 0);        // his declaration
  Draw(3, 2);        // loyalty 2 + 1 + 1
  Draw(3, 1);
  CheckRevolt();
  EXPECT_EQ(s.Fidelity, 2);
  EXPECT_EQ(Tosi[10].Owner, GunNeutral);
  EXPECT_EQ(Gun[2].TosiCount, 1);
  EXPECT_EQ(Gun[2].Rank, RankRebel);
  EXPECT_EQ(Gun[2].CampTosi, 0);  // a landed army loses its camp in the lost city
  EXPECT_EQ(Tosi[10].CampGun, 0);
  EXPECT_EQ(s.SyouGun, GunNeutral);
  EXPECT_EQ(s.Loyalty, 4);
  EXPECT_EQ(s.Place, 10);  // he stays in his city
  EXPECT_EQ(Gun[2].SyouCount, 3);
  EXPECT_EQ(Said(), (std::vector<std::string>{
                        U(u8"高幹: この辺で、わしも自ら起ってみようと思う。"),
                        U(u8"張昭: 袁紹陣営の[高幹]が謀反を起こし、自立しました!!"),
                    }));
}

// The fellow officer joins; the city was the warlord's last, so it wanders from its old camp.
TEST_F(RevoltTest, AWillingFellowOfficerJoinsAndTheLastCityIsLost) {
  TSyou& s = Person(40, 2, u8"高幹", 10, 1);
  s.Loyalty = 0;
  s.Fidelity = 1;
  s.Bu = 3;
  TSyou& o = Person(41, 2, u8"郭図", 10, 0);
  o.Loyalty = 1;
  o.Fidelity = 4;
  Tosi[10].Owner = 2;
  Tosi[10].Officer0 = 41;
  Tosi[10].Officer1 = 40;
  Gun[2].TosiCount = 1;
  Gun[2].SyouCount = 3;
  Considered(4, 0);
  Draw(6, 0);
  Draw(6, 0);
  Draw(6, 4);  // 1 x 3 + 4 <= 11 - 4: he joins
  Draw(3, 2);
  Draw(3, 0);  // 郭図 in slot 0: 0 + 1 + 0
  Draw(3, 0);
  Draw(3, 2);  // 高幹 in slot 1: 2 + 1 + 2
  Draw(3, 2);
  CheckRevolt();
  EXPECT_EQ(o.SyouGun, GunNeutral);
  EXPECT_EQ(o.Fidelity, 3);
  EXPECT_EQ(o.Loyalty, 1);
  EXPECT_EQ(s.Loyalty, 5);
  EXPECT_EQ(Gun[2].SyouCount, 1);
  EXPECT_EQ(Gun[2].TosiCount, 0);
  EXPECT_EQ(Gun[2].Rank, RankWandering);
  EXPECT_EQ(Gun[2].CampTosi, 10);  // the wandering army stays where its land was
  EXPECT_EQ(Tosi[10].CampGun, 2);
  ASSERT_EQ(Said().size(), 2u);
  EXPECT_EQ(Said()[0], U(u8"高幹: ここまで冷遇されれば、もはや謀反とは呼ばれまい。"));
}

TEST_F(RevoltTest, AnOfficerWhoseFellowStaysLoyalDesertsInstead) {
  TSyou& s = Person(40, 2, u8"高幹", 10, 0);
  s.Loyalty = 0;
  s.Fidelity = 1;
  s.Bu = 3;
  TSyou& o = Person(41, 2, u8"郭図", 10, 1);
  o.Loyalty = 3;
  o.Fidelity = 3;
  Tosi[10].Owner = 2;
  Tosi[10].Officer0 = 40;
  Tosi[10].Officer1 = 41;
  Gun[2].TosiCount = 2;
  Gun[2].SyouCount = 3;
  Considered(4, 0);
  Draw(6, 0);
  Draw(6, 0);
  Draw(6, 0);  // 3 x 3 + 3 > 11 - 0: he stays loyal
  Considered(5, 5);  // the loyal fellow is considered in his turn: 12 >= 1
  CheckRevolt();
  EXPECT_EQ(Tosi[10].Owner, 2);
  EXPECT_EQ(s.SyouGun, 0);
  EXPECT_EQ(o.SyouGun, 2);
  EXPECT_EQ(o.Fidelity, 3);
  EXPECT_EQ(Tosi[10].Officer0, 0);
  EXPECT_EQ(Said(), std::vector<std::string>{U(u8"張昭: 袁紹陣営の[高幹]が出奔し、野に隠れました。")});
}

TEST_F(RevoltTest, ASeasonHasAtMostFourIncidents) {
  for (int p = 70; p < 76; ++p) {
    TSyou& s = Person(p, 3, u8"兵", 0, 2);
    s.Loyalty = 0;
    s.Fidelity = 0;
  }
  Gun[3].SyouCount = 6;
  for (int k = 0; k < 4; ++k) {
    Considered(5, 0);
    Draw(6, 5);  // each deserts
  }
  CheckRevolt();  // 74 and 75 are not even considered
  for (int p = 70; p < 74; ++p) EXPECT_EQ(Syou[p].SyouGun, 0) << p;
  EXPECT_EQ(Syou[74].SyouGun, 3);
  EXPECT_EQ(Syou[75].SyouGun, 3);
  EXPECT_EQ(Said().size(), 4u);
}

}  // namespace
