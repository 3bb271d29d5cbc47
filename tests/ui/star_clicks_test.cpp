// The clicks on the talent and event stars: what the aide explains for each kind, when a click
// acts (the famine relief, the dig: at the player's own prompt, menus and picks) and when it only
// explains (a computer warlord's turn, a council, campaign or battle under way), the stale image,
// the full treasure store, the recruiting choice a talent star opens at home and abroad, and the
// forecast lines by score.
#include "ui/star_clicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_fixture.h"
#include "events/event_stars.h"
#include "platform/application.h"
#include "platform/image.h"
#include "platform/speed_button.h"
#include "state/tables.h"
#include "ui/command_panel.h"
#include "ui/event_star_images.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/recruit_forecast.h"
#include "ui/ui_modes.h"

namespace {

using dialogue_test::U8;
using dialogue_test::Utf8;

constexpr int kAide = 6;
constexpr int kCamp = 1;     // the player's camp, a city of another warlord
constexpr int kOwn = 5;      // the player's city
constexpr int kForeign = 3;  // warlord 3's city

class StarClicksTest : public dialogue_test::DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    PlayerGun = 1;
    ActGun = 1;
    Busy = 0;
    CmdLocked = 0;
    UiMode = UiIdle;
    GamePhase = PhaseGame;
    TurnLuck = 6;
    for (int w = 1; w <= 3; ++w) {
      Gun[w].Name = Sjis(u8"劉");
      Gun[w].Rank = RankOfficial;
    }
    Gun[1].Aide = kAide;
    Gun[1].CampTosi = kCamp;
    Gun[1].Food = 100000;
    MakePerson(kAide, Sjis(u8"魯粛"));
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      MakeCity(c, Sjis(u8"城"));
      Tosi[c].Owner = GunNeutral;
    }
    Tosi[kCamp].Owner = 2;
    Tosi[kCamp].CampGun = 1;
    Tosi[kOwn].Owner = 1;
    Tosi[kForeign].Owner = 3;
    for (int s = 1; s <= TreasureStoreSize; ++s) TreasureStore[s] = TreasureSlotEmpty;
    TreasureCount = 0;
    platform::GetTranscript().Clear();
  }

  static void Star(int c, int kind) {
    Tosi[c].EventStar = static_cast<std::int8_t>(kind);
    Tosi[c].EventState = EvShown;
  }

  // What was shown, in UTF-8: "U text" for the message box, "S text" for the aide.
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const auto& e : platform::GetTranscript().Entries()) {
      std::string text = Utf8(e.text);
      std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
      shown.push_back((e.source == "status" ? "U " : "S ") + text);
    }
    platform::GetTranscript().Clear();
    return shown;
  }

  // Answers the next person window with `button`, noting whether input was locked meanwhile.
  void AnswerNoting(platform::Button& button) {
    WhenIdle([this, &button] {
      busy_seen_ = busy_seen_ || Busy != 0;
      platform::App().ClickControl(button, platform::MouseButton::Left, {button.Width() / 2, button.Height() / 2});
    });
  }

  bool busy_seen_ = false;
};

struct ExplainCase {
  const char* name;
  int kind;
  int city;
  std::vector<std::string> shown;
};

TEST_F(StarClicksTest, TheAideExplainsEachKind) {
  const std::vector<ExplainCase> cases = {
      {"luck", StarLuck, kForeign, {U8(u8"S  幸運星です。人々に良い運気をもたらしてくれます。")}},
      {"misfortune", StarMisfortune, kOwn, {U8(u8"S  不幸星です。人々に不幸をもたらします。")}},
      {"plague", StarPlague, kForeign, {U8(u8"S  疫病星です。この地は疫病の被害にあっています。")}},
      {"famine abroad", StarFamine, kForeign, {U8(u8"S  飢饉星です。この地域は飢饉に襲われています。")}},
      {"flood", StarFlood, kOwn, {U8(u8"S  破水星です。ここは戦争が困難なほど、大雨と洪水の被害を受けています。")}},
      {"treasure abroad", StarTreasure, kForeign,
       {U8(u8"S  宝星です。この下には秘宝が眠っていると思われます。我が領内ならばすぐにでも探索し、発掘できるのですが...。")}},
  };
  for (const ExplainCase& ec : cases) {
    SCOPED_TRACE(ec.name);
    Star(ec.city, ec.kind);
    AnswerWith(Form2->btnSKOk);
    imgEventStarMouseDown(ec.kind);
    EXPECT_EQ(Shown(), ec.shown);
    EXPECT_EQ(Tosi[ec.city].EventStar, ec.kind);
    Tosi[ec.city].EventStar = 0;
  }
}

TEST_F(StarClicksTest, AStarHeldByTwoCitiesSpeaksOfTheHigherOne) {
  Star(kForeign, StarFamine);
  Star(kOwn, StarFamine);
  AnswerWith(Form2->btnSKOk);
  AnswerWith(Form2->btnSKNo);
  imgEventStarMouseDown(StarFamine);
  EXPECT_EQ(Shown().front(), U8(u8"S  この地域は飢饉で、悲惨な状況です。"));
}

TEST_F(StarClicksTest, AFamineInThePlayersCampIsRelievedAtThePromptWithInputLocked) {
  Star(kCamp, StarFamine);
  Tosi[kCamp].Develop = 0;
  AnswerWith(Form2->btnSKOk);
  AnswerNoting(Form2->btnSKYes);
  imgEventStarMouseDown(StarFamine);
  const std::vector<std::string> shown = Shown();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown[0], U8(u8"S  この地域は飢饉で、悲惨な状況です。"));
  EXPECT_EQ(shown[1], U8(u8"S 飢えた民衆に[1960]の兵糧を施しますか?"));
  EXPECT_EQ(shown[2], U8(u8"U  飢饉で困っている民に食料を施しました。名声が[5]上昇しました。"));
  EXPECT_TRUE(busy_seen_) << "a second click during the relief must find input locked";
  EXPECT_EQ(Gun[1].Food, 100000 - 1960);
  EXPECT_EQ(Tosi[kCamp].EventStar, 0);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_EQ(Busy, 0) << "back at the prompt";
}

struct ModeCase {
  const char* name;
  std::int16_t mode;
  int act_gun;
};

// In a computer warlord's turn (the player's defence, a battle against him, a successor to name),
// and in his own turn once a council, a campaign or a battle is under way, a return to the prompt
// would break into what runs: the famine and the treasure are only explained.
TEST_F(StarClicksTest, OutsideThePlayersOwnCommandsAClickOnlyExplains) {
  const std::vector<ModeCase> cases = {
      {"his defence appointed in a computer's turn", UiAppoint, 2},
      {"his defence's troops chosen in a computer's turn", UiTroopAmount, 2},
      {"a computer's battle against him shown", UiBtlOrder, 2},
      {"a successor named in a computer's turn", UiPickChancellor, 2},
      {"the prompt's mode in a computer's turn", UiIdle, 2},
      {"his own battle shown", UiBtlOrder, 1},
      {"his campaign's commanders appointed", UiAppoint, 1},
      {"his policy council up", UiPolicyCouncil, 1},
      {"the title vote up", UiTitleVote, 1},
      {"the game over", UiGameOver, 1},
  };
  for (const ModeCase& mc : cases) {
    SCOPED_TRACE(mc.name);
    UiMode = mc.mode;
    ActGun = static_cast<std::int8_t>(mc.act_gun);
    Star(kOwn, StarFamine);
    Star(kCamp, StarTreasure);
    AnswerWith(Form2->btnSKOk);
    imgEventStarMouseDown(StarFamine);
    AnswerWith(Form2->btnSKOk);
    imgEventStarMouseDown(StarTreasure);
    EXPECT_EQ(Shown(), (std::vector<std::string>{U8(u8"S  この地域は飢饉で、悲惨な状況です。"),
                                                 U8(u8"S  宝星です。この下には秘宝が眠っていると思われます。")}));
    EXPECT_EQ(UiMode, mc.mode);
    EXPECT_EQ(Tosi[kOwn].EventStar, StarFamine);
    EXPECT_EQ(Tosi[kCamp].EventStar, StarTreasure);
    EXPECT_EQ(TreasureCount, 0);
  }
}

// While his own turn waits on him, at the prompt or in a menu or pick of his, the famine is
// relieved and the treasure dug, and either returns him to the prompt with the menu closed.
TEST_F(StarClicksTest, InThePlayersOwnMenusAClickRelievesOrDigsAndReturnsToThePrompt) {
  const std::vector<ModeCase> cases = {
      {"the prompt", UiIdle, 1},
      {"a person move pending", UiMoveWait, 1},
      {"the talk menu", UiTalkMenu, 1},
      {"the vassal to interview awaited", UiPickInterviewee, 1},
      {"a vassal picked", UiInterview, 1},
      {"the treasure list of a gift", UiGift, 1},
      {"the military menu", UiMilitaryMenu, 1},
      {"the city to rally in awaited", UiPickRally, 1},
      {"the city to attack awaited", UiPickTarget, 1},
      {"the wandering army's new city awaited", UiPickMove, 1},
  };
  for (const ModeCase& mc : cases) {
    SCOPED_TRACE(mc.name);
    ActGun = static_cast<std::int8_t>(mc.act_gun);
    Gun[1].Food = 100000;
    Star(kOwn, StarFamine);
    Tosi[kOwn].Develop = 0;
    UiMode = mc.mode;
    MainWindow()->pnlMdlPnl.Show();
    AnswerWith(Form2->btnSKOk);
    AnswerWith(Form2->btnSKYes);
    imgEventStarMouseDown(StarFamine);
    const std::vector<std::string> relief = Shown();
    ASSERT_GE(relief.size(), 2u);
    EXPECT_EQ(relief[1], U8(u8"S 飢えた民衆に[1960]の兵糧を施しますか?"));
    EXPECT_EQ(Gun[1].Food, 100000 - 1960);
    EXPECT_EQ(Tosi[kOwn].EventStar, 0);
    EXPECT_EQ(UiMode, UiIdle);
    EXPECT_EQ(Busy, 0);
    EXPECT_FALSE(MainWindow()->pnlMdlPnl.Visible());

    Star(kCamp, StarTreasure);
    UiMode = mc.mode;
    MainWindow()->pnlMdlPnl.Show();
    AnswerWith(Form2->btnSKOk);
    AnswerWith(Form2->btnSKOk);
    imgEventStarMouseDown(StarTreasure);
    EXPECT_EQ(Shown().front(), U8(u8"S  宝の地図に記載された場所を探索いたします。"));
    EXPECT_EQ(TreasureCount, 1);
    EXPECT_EQ(Tosi[kCamp].EventStar, 0);
    EXPECT_EQ(UiMode, UiIdle);
    EXPECT_EQ(Busy, 0);
    EXPECT_FALSE(MainWindow()->pnlMdlPnl.Visible());
    TreasureStore[1] = TreasureSlotEmpty;
    TreasureCount = 0;
  }
}

TEST_F(StarClicksTest, ADigFillsTheFirstEmptySlotAndTakesTheStar) {
  TreasureStore[1] = 3;
  TreasureStore[3] = 5;
  TreasureCount = 2;
  Star(kOwn, StarTreasure);
  AnswerNoting(Form2->btnSKOk);
  AnswerWith(Form2->btnSKOk);
  imgEventStarMouseDown(StarTreasure);
  const std::vector<std::string> shown = Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], U8(u8"S  宝の地図に記載された場所を探索いたします。"));
  EXPECT_EQ(shown[1].rfind(U8(u8"U  ["), 0), 0u) << shown[1];
  EXPECT_NE(shown[1].find(U8(u8"]を手に入れました。宝物庫に保管しておきます。")), std::string::npos);
  EXPECT_TRUE(busy_seen_);
  EXPECT_LT(TreasureStore[2], TreasureKindCount) << "the found treasure takes slot 2";
  EXPECT_EQ(TreasureStore[4], TreasureSlotEmpty);
  EXPECT_EQ(TreasureCount, 3);
  EXPECT_EQ(Tosi[kOwn].EventStar, 0);
  EXPECT_EQ(Tosi[kOwn].EventState, 0);
  EXPECT_FALSE(MainWindow()->EventStarImg[StarTreasure]->Visible());
  EXPECT_EQ(Busy, 0);
}

TEST_F(StarClicksTest, AFullStoreIsSaidSoAndTheStarStays) {
  for (int s = 1; s <= TreasureStoreSize; ++s) TreasureStore[s] = 1;
  TreasureCount = 4;
  Star(kOwn, StarTreasure);
  AnswerWith(Form2->btnSKOk);
  imgEventStarMouseDown(StarTreasure);
  EXPECT_EQ(Shown(), (std::vector<std::string>{U8(
                         u8"S  宝星です。只今、宝物庫が満杯になっております。まず、｢宝物下賜｣を行って宝物庫に空きをお作り下さい。")}));
  EXPECT_EQ(Tosi[kOwn].EventStar, StarTreasure);
  EXPECT_EQ(TreasureCount, 4);
}

TEST_F(StarClicksTest, AStaleImageIsHiddenAndABusyClickIgnored) {
  platform::Image* image = MainWindow()->EventStarImg[StarLuck];
  image->Show();
  imgEventStarMouseDown(StarLuck);
  EXPECT_FALSE(image->Visible());
  EXPECT_TRUE(Shown().empty());

  Star(kOwn, StarLuck);
  Busy = 1;
  imgEventStarMouseDown(StarLuck);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(StarClicksTest, ATalentStarWithoutAFreeSeatReturnsToThePromptAndOnlyAtThePrompt) {
  Tosi[kOwn].StarImg = 2;
  for (int k = 1; k < SeatCount; ++k) Gun[PlayerGun].Seat[k] = SyouKanryou;  // no seat free
  AnswerWith(Form2->btnSKOk);
  imgSyouStarMouseDown(2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{U8(u8"U  中央軍に空席がありません。"),
                                               U8(u8"S  中央軍に空席がありません。空けてから登用を行って下さい。")}));
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_EQ(Busy, 0);

  UiMode = UiBtlOrder;
  imgSyouStarMouseDown(2);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(UiMode, UiBtlOrder);
}

struct RecruitCase {
  const char* name;
  int city;
  bool visit_offered;
};

// A talent star opens the recruiting choice: 招聘する and 中止 everywhere, 自ら訪問 only where the
// star's city is the player's own (his camp in another warlord's city is not his land). Clicked
// while the choice is up, the next star starts over with its own city.
TEST_F(StarClicksTest, ATalentStarOffersTheVisitOnlyInThePlayersOwnCity) {
  AttachCommandPanel(*MainWindow());
  const std::vector<RecruitCase> cases = {
      {"his own city", kOwn, true},
      {"a city of another warlord", kForeign, false},
      {"his camp in another warlord's city", kCamp, false},
      {"an independent city", 7, false},
  };
  TForm1& form = *MainWindow();
  for (const bool from_the_prompt : {true, false}) {
    for (const RecruitCase& rc : cases) {
      SCOPED_TRACE(std::string(rc.name) + (from_the_prompt ? ", from the prompt" : ", while choosing"));
      if (from_the_prompt) {
        UiMode = UiIdle;
        Busy = 0;
      }
      for (int c = TosiFirst; c <= TosiLast; ++c) Tosi[c].StarImg = 0;
      Tosi[rc.city].StarImg = 4;
      AnswerWith(Form2->btnSKOk);
      imgSyouStarMouseDown(4);
      EXPECT_EQ(Shown(), (std::vector<std::string>{U8(u8"U  登用を行いますか?"),
                                                   U8(u8"S  では早速、人材登用の準備を整えます。")}));
      EXPECT_EQ(UiMode, UiRecruit);
      EXPECT_EQ(Busy, 1);
      EXPECT_EQ(MapSel[MapSelIdx].HitTosi, rc.city);
      EXPECT_EQ(Utf8(form.sbnU1.Caption()), U8(u8"招聘する"));
      EXPECT_EQ(Utf8(form.sbnU2.Caption()), U8(u8"自ら訪問"));
      EXPECT_EQ(Utf8(form.sbnUOk.Caption()), U8(u8"中止"));
      EXPECT_TRUE(form.sbnU1.Enabled());
      EXPECT_EQ(form.sbnU2.Enabled(), rc.visit_offered);
      EXPECT_TRUE(form.sbnUOk.Enabled());
      if (!rc.visit_offered) {  // the greyed button starts no visit
        platform::App().ClickControl(form.sbnU2, platform::MouseButton::Left,
                                     {form.sbnU2.Width() / 2, form.sbnU2.Height() / 2});
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(UiMode, UiRecruit);
      }
    }
  }
}

TEST_F(StarClicksTest, StarImagesAreDerivedFromTheCitiesAlone) {
  for (int k = 1; k <= 6; ++k) MainWindow()->EventStarImg[k]->Show();  // left over from another game
  Tosi[kOwn].MapX = 300;
  Tosi[kOwn].MapY = 200;
  Star(kOwn, StarPlague);
  Star(kForeign, StarFlood);
  Tosi[kForeign].EventState = EvStruck;  // struck unseen
  DeriveEventStarImgs();
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(MainWindow()->EventStarImg[k]->Visible(), k == StarPlague) << "kind " << k;
  }
  EXPECT_EQ(MainWindow()->EventStarImg[StarPlague]->Left(), 300 + 79);
  EXPECT_EQ(MainWindow()->EventStarImg[StarPlague]->Top(), 200 + 4);
}

struct ForecastCase {
  int score;
  bool blame_luck;
  const char8_t* text;  // nullptr: no line
};

TEST(RecruitForecast, EachScoreFindsItsLine) {
  const std::vector<ForecastCase> cases = {
      {-100000, false, u8" 彼の者が、我が陣営に加わってくれるとは、とても思えませぬ。"},
      {-400, false, u8" たとえ、%sが会いに行かれても、会ってももらえないかと...。"},
      {-301, false, u8" たとえ、%sが会いに行かれても、会ってももらえないかと...。"},
      {-1, false, u8" 難しいところですが、\r\nわずかに名声が足りないかもしれません。"},
      {0, false, u8" 難しいところですが、\r\n配下に加えることが出来ると思います。"},
      {200, false, u8" よきお考えです。\r\nこちらから出向いて行くのなら、より確実だと思います。"},
      {301, false, u8" その者ならば、\r\n招聘すれば喜んで参りましょう。"},
      {-301, true, u8" 今の我が陣営に加わってくれるとは、とても思えませぬ。\r\n高い名声と余程の幸運が有ればあるいは...。"},
      {-151, true, u8" 今は運気が良くありません。あとは、優れた人物に信頼されるだけの名声も必要でしょう。"},
      {-101, true, u8" よほどの運気を掴まぬ限り、登用するのは難しいと考えます。"},
      {-1, true, u8" 今は運に恵まれておりません。\r\n行動を慎み、斎戒沐浴し、登用は来期に延期されるのが賢明でしょう。"},
      {0, true, nullptr},
  };
  for (const ForecastCase& fc : cases) {
    SCOPED_TRACE(fc.score);
    const char* text = RecruitForecastText(fc.score, fc.blame_luck);
    if (fc.text == nullptr) {
      EXPECT_EQ(text, nullptr);
    } else {
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(std::string(text), Sjis(fc.text));
    }
  }
}

}  // namespace
