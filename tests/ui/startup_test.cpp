// The program's start, the title menu, the own-warlord screen, the beginner question, the game
// start, the close question, the destruction and the help pop-up menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/headless/headless_backend.h"
#include "platform/hint_window.h"
#include "startup_fixture.h"
#include "state/name_tables.h"
#include "ui/choice_panel.h"
#include "ui/logic_modules.h"
#include "ui/main_window_life.h"
#include "ui/other_windows.h"
#include "ui/picture_sheets.h"
#include "ui/ui_modes.h"

namespace startup_test {
namespace {

// Walks the program from its title menu through the choice of a scenario and a ruler into the
// running game, then covers the close question, the help pop-up menu and the release of the
// pictures. The tests act through the StartupTest helpers or call the handlers directly, then read
// the global game state, the geometry and captions of the controls, and the transcript of what was
// shown. An answer to a dialogue is set before the call that opens it, and StepsLeft() at zero
// proves that the answer was used. Some tests write GamePhase directly instead of playing up to
// that phase.
constexpr platform::Color Yellow = platform::Rgb(255, 255, 0);
constexpr platform::Color Red = platform::Rgb(255, 0, 0);

platform::Color HaikeiPixel(int x, int y) { return Form1->imgHaikei.Picture().Pixel(x, y); }
// One pixel, two left of and two above the portrait's origin, stands for the whole band around it.
// The band is yellow while the ruler is on offer and takes another colour when picked.
platform::Color FrameCorner(int w) { return HaikeiPixel(GunSelectX(w) - 2, GunSelectY(w) - 2); }

// Gives the position in the application's form list, or -1 when no form has the name. As the
// right-hand side of a less-than check, -1 fails against any result of this function, so a missing
// later form is noticed.
std::ptrdiff_t FormIndex(const std::string& name) {
  const auto& forms = platform::App().Forms();
  auto it = std::find_if(forms.begin(), forms.end(), [&](const platform::Form* f) { return f->Name() == name; });
  return it == forms.end() ? -1 : it - forms.begin();
}

TEST_F(StartupTest, TheProgramStartsOnTheTitleMenu) {
  platform::Application& app = platform::App();
  EXPECT_EQ(app.Title(), "『Vantrel』 ");
  EXPECT_EQ(app.HelpFile(), ".\\KORVA.HLP");
  ASSERT_EQ(app.MainForm(), Form1);
  EXPECT_EQ(Main().ClientWidth(), 457);
  EXPECT_EQ(Main().ClientHeight(), 337);
  EXPECT_EQ(Main().Caption(), "『Vantrel』 (漢末群雄伝)  Ver2.2");

  // The windows after the main one, and the modules, exist in their order.
  EXPECT_NE(DM1, nullptr);
  EXPECT_NE(DM2, nullptr);
  EXPECT_NE(DM3, nullptr);
  // Fatal, because the loop below dereferences Form2.
  ASSERT_NE(Form2, nullptr);
  EXPECT_LT(FormIndex("Form1"), FormIndex("Form3"));
  EXPECT_LT(FormIndex("Form2"), FormIndex("Form3"));
  EXPECT_LT(FormIndex("Form3"), FormIndex("Form4"));
  EXPECT_LT(FormIndex("Form4"), FormIndex("Form5"));
  for (platform::Form* form : std::vector<platform::Form*>{Form2, Form3, Form4, Form5}) EXPECT_FALSE(form->Visible());

  // The interface state of the creation handler.
  EXPECT_EQ(GamePhase, PhaseTitle);
  EXPECT_EQ(Busy, 1);
  EXPECT_EQ(CmdLocked, 1);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_EQ(YearTick, 0);
  EXPECT_EQ(ShownGun, 1);
  EXPECT_LT(app.Hints().HidePause(), 0) << "hints stay up while the pointer rests";
  for (int slot = 21; slot <= 24; ++slot) EXPECT_NE(app.FindCursorShape(slot), nullptr) << "cursor " << slot;
  // The application's icon, for every window: the art's, with see-through corners.
  const platform::Bitmap& icon = platform::CurrentHeadlessBackend()->Icon();
  // Fatal, since the pixel reads below mean something only on an icon that has pixels.
  ASSERT_FALSE(icon.Empty());
  EXPECT_EQ(icon.Width(), icon.Height());
  // Fuchsia marks the see-through part: the corner must have it and the centre must not.
  EXPECT_EQ(icon.Pixel(0, 0), platform::clFuchsia);
  EXPECT_NE(icon.Pixel(icon.Width() / 2, icon.Height() / 2), platform::clFuchsia);
  EXPECT_EQ(Main().imgHaikei.BoundsRect(), platform::RectAt(8, 8, 430, 310));

  // The menu: three entries, the first selected.
  EXPECT_TRUE(Main().pnlMdlPnl.Visible());
  EXPECT_EQ(Main().pnlMdlPnl.BoundsRect(), platform::RectAt(100, 96, 257, 145));
  for (int i = 0; i < ChoiceCount; ++i) {
    EXPECT_EQ(IsChoiceOffered(i), i < 3) << "choice " << i;
    // The entries' numbers count from 1 while the choices count from 0, so choices 0, 1 and 2 hold
    // 1, 2 and 3, and an unused choice holds 0.
    EXPECT_EQ(SelSyou[i], i < 3 ? i + 1 : 0);
    EXPECT_EQ(SelValue[i], 0);
  }
  EXPECT_EQ(FirstSelectedChoice(), 0);
  EXPECT_EQ(Main().lblMdlMsg.Caption(), "  ゲーム開始です。\r\n  シナリオを選択して下さい。");
  EXPECT_TRUE(Main().bbnMdlOk.Enabled());
  EXPECT_TRUE(platform::GetTranscript().Entries().empty()) << "the title says nothing";
}

TEST_F(StartupTest, EachTitleEntryAsksForConfirmation) {
  // ClickChoice takes the index from 0, so 1 brings up the entry labelled [2]. Going back to 0 at
  // the end shows that the question follows the latest click, not just the first.
  ClickChoice(1);
  EXPECT_EQ(Main().lblMdlMsg.Caption(), "[2]中原制覇   (209年～)\r\nでよろしいですか?");
  ClickChoice(2);
  EXPECT_EQ(Main().lblMdlMsg.Caption(), "[3]ロード\r\nでよろしいですか?");
  ClickChoice(0);
  EXPECT_EQ(Main().lblMdlMsg.Caption(), "[1]群雄旗揚   (193年～)\r\nでよろしいですか?");
}

TEST_F(StartupTest, LoadingWithoutASaveFileKeepsTheMenu) {
  // Set before the entry is chosen, because the message box waits for its answer inside that call.
  AnswerMessageBox("OK");
  ChooseTitleEntry(3);
  EXPECT_EQ(StepsLeft(), 0u) << "the box was shown and answered";
  // Comparing the whole list also proves that exactly one box appeared.
  EXPECT_EQ(Shown("message box"), std::vector<std::string>{"セーブされたデータが見つかりません。"});
  EXPECT_EQ(GamePhase, PhaseTitle);
  EXPECT_TRUE(Main().pnlMdlPnl.Visible());
  EXPECT_TRUE(Main().bbnMdlOk.Enabled());
  EXPECT_EQ(Scenario, 0);
}

TEST_F(StartupTest, ScenarioTwoOffersOnlyItsThreeRulers) {
  ChooseTitleEntry(2);
  EXPECT_EQ(GamePhase, PhasePickGun);
  EXPECT_EQ(Scenario, 2);
  // Fits the entry's 209 when 193, the other scenario's start, counts as year 1: 209 - 193 + 1 =
  // 17.
  EXPECT_EQ(Year, 17);
  EXPECT_EQ(Busy, 0);
  EXPECT_FALSE(Main().bbnMdlOk.Enabled()) << "no ruler picked yet";
  EXPECT_EQ(Main().pnlMdlPnl.BoundsRect(), platform::RectAt(8, 297, 441, 34));
  // Measured from the right edge of the panel, now 441 wide: 441 - 85 = 356.
  EXPECT_EQ(Main().bbnMdlOk.Left(), 441 - 85);
  EXPECT_EQ(Main().lblMdlMsg.Caption(), " [2]中原制覇   (209年～)\r\n  自らの群雄を選択して下さい。");
  EXPECT_FALSE(Main().imgMdl.Visible());
  for (int i = 0; i < ChoiceCount; ++i) EXPECT_FALSE(IsChoiceOffered(i));
  // Comparing the two conditions checks both directions: frames 1 to 3 must be yellow, and 4 to 6
  // must not be.
  for (int w = 1; w <= 6; ++w) EXPECT_EQ(FrameCorner(w) == Yellow, w <= 3) << "warlord " << w;

  // A click where a ruler out of play would stand picks nobody.
  ClickPortrait(5);
  EXPECT_EQ(PlayerGun, 0);
  EXPECT_FALSE(Main().bbnMdlOk.Enabled());
  // Calls the handler directly, past the disabled button, so that the handler's own check for a
  // missing pick is tested.
  bbnMdlOkClick();
  EXPECT_EQ(GamePhase, PhasePickGun) << "an OK without a pick confirms nothing";
}

TEST_F(StartupTest, APickMarksOnlyTheFrameBandOfTheRuler) {
  ChooseTitleEntry(1);
  // A portrait with yellow at its edge and the outline's red must not take the band's fill.
  const int x1 = GunSelectX(1);
  const int y1 = GunSelectY(1);
  const int x2 = GunSelectX(2);
  const int y2 = GunSelectY(2);
  // Planted before ruler 2 is picked, at the portrait's left edge beside the band, where a fill
  // going by colour alone could run into the picture.
  Main().imgHaikei.Picture().SetPixel(x2, y2 + 10, Yellow);

  ClickPortrait(1);
  EXPECT_EQ(PlayerGun, 1);
  // While picked, this band has the same red as the outline beside it. Turning it back to yellow
  // must therefore stop at the band's edge, which the checks after the second pick measure.
  EXPECT_EQ(FrameCorner(1), Red);
  EXPECT_EQ(Main().lblMdlMsg.Caption(), " [" + Syou[Gun[1].Ruler].Name.Str() + "]でよろしいですか？ ");
  EXPECT_TRUE(Main().bbnMdlOk.Enabled());

  ClickPortrait(2);
  EXPECT_EQ(PlayerGun, 2);
  EXPECT_EQ(FrameCorner(1), Yellow) << "the previous pick's band is yellow again";
  // Offset 102 is the band's last column and 103 belongs to the outline; below the portrait the
  // outline is met at offset 123.
  EXPECT_EQ(HaikeiPixel(x1 + 102, y1 + 60), Yellow);
  EXPECT_EQ(HaikeiPixel(x1 + 103, y1 + 60), Red) << "the outline beside the band stays red";
  EXPECT_EQ(HaikeiPixel(x1 + 50, y1 + 123), Red);
  EXPECT_EQ(FrameCorner(2), static_cast<platform::Color>(GunColor[2]));
  EXPECT_EQ(HaikeiPixel(x2, y2 + 10), Yellow) << "the portrait keeps its own yellow";

  // The band itself and the gaps between the portraits pick nobody.
  ClickAt(Main().imgHaikei, x1 - 2, y1 + 10);
  // Offset 115 lies beyond the outline at 103, so this click falls between two portraits.
  ClickAt(Main().imgHaikei, x1 + 115, y1 + 60);
  EXPECT_EQ(PlayerGun, 2);
}

TEST_F(StartupTest, BeginnerSettingsDoubleTheFoodAndStockTwoTreasures) {
  std::vector<std::string> clock_captions;
  // Installed before the game starts, so that the first caption the clock sets is caught; front()
  // is compared below.
  TheClockCalls.SetCaption = [&](std::string_view caption) { clock_captions.emplace_back(caption); };
  StillWorld();
  ChooseTitleEntry(1);
  // Read after the scenario is chosen and before the ruler is confirmed: the beginner settings
  // applied by the confirmation change these values, and the checks compare against what the
  // scenario gave.
  const std::int32_t food = Gun[1].Food;
  const int chancellor = Gun[1].Chancellor;
  const int naisei = Syou[chancellor].Naisei;
  ConfirmRuler(1, true);
  EXPECT_EQ(StepsLeft(), 0u);

  EXPECT_EQ(Beginner, 1);
  EXPECT_EQ(Gun[1].Food, 2 * food);
  EXPECT_EQ(Syou[chancellor].Naisei, naisei + 10);
  EXPECT_EQ(TreasureCount, 2);
  // Only the range is checked, so the test does not depend on which kinds were put in stock.
  for (int slot = 1; slot <= 2; ++slot) EXPECT_LT(TreasureStore[slot], TreasureKindCount) << "slot " << slot;
  EXPECT_EQ(TreasureStore[3], TreasureSlotEmpty);
  EXPECT_EQ(TreasureStore[4], TreasureSlotEmpty);

  // The game screen.
  EXPECT_EQ(GamePhase, PhaseGame);
  EXPECT_EQ(Main().ClientWidth(), 632);
  EXPECT_EQ(Main().ClientHeight(), 425);
  // Centred on a screen 1024 wide: (1024 - 640) / 2 = 192, where 640 is the client width of 632
  // plus 8.
  EXPECT_EQ(Main().Left(), (1024 - 640) / 2);
  EXPECT_EQ(Main().Top(), 0);
  EXPECT_EQ(Main().HelpContext, 1100);
  EXPECT_EQ(ShownGun, 1);
  EXPECT_FALSE(Main().pnlMdlPnl.Visible());
  // The panel is hidden by now, yet its place and that of its controls must already be those of
  // the game screen.
  EXPECT_EQ(Main().pnlMdlPnl.BoundsRect(), platform::RectAt(88, 136, 257, 145));
  EXPECT_EQ(Main().bbnMdlOk.BoundsRect().left, 202);
  EXPECT_EQ(Main().bbnMdlOk.BoundsRect().top, 115);
  EXPECT_EQ(Main().lblMdlMsg.Top(), 104);
  EXPECT_FALSE(Main().pnlHaikei.Visible());
  EXPECT_TRUE(Main().slbMMap.Visible());
  EXPECT_TRUE(Main().pnlUser.Visible());
  EXPECT_EQ(Main().Caption(), "『Vantrel』   Ver2.2    西暦193年 (第1期)");
  ASSERT_FALSE(clock_captions.empty()) << "the clock has run";
  EXPECT_EQ(clock_captions.front(), "『Vantrel』   Ver2.2    西暦193年 (第1期)");

  const std::vector<std::string> spoken = Shown("person window");
  // Fatal, because both elements are indexed next; the count also rules out further speech during
  // the start.
  ASSERT_EQ(spoken.size(), 2u);
  EXPECT_EQ(spoken[0], "ｹﾞｰﾑの設定を、\r\n初級設定にしますか?\r\n");
  EXPECT_EQ(spoken[1], " それでは開始いたします。\r\n");
  const std::vector<std::string> status = Shown("status");
  ASSERT_FALSE(status.empty());
  EXPECT_EQ(status.front(), " ｹﾞｰﾑｽﾀｰﾄです。\r\n");
}

// The counterpart of the beginner test, with ruler 2 so that ShownGun has to move away from the 1
// it holds on the title.
TEST_F(StartupTest, WithoutBeginnerSettingsTheScenarioValuesStay) {
  StillWorld();
  ChooseTitleEntry(2);
  const std::int32_t food = Gun[2].Food;
  const int chancellor = Gun[2].Chancellor;
  const int naisei = Syou[chancellor].Naisei;
  ConfirmRuler(2, false);
  EXPECT_EQ(Beginner, 0);
  EXPECT_EQ(PlayerGun, 2);
  EXPECT_EQ(Gun[2].Food, food);
  EXPECT_EQ(Syou[chancellor].Naisei, naisei);
  EXPECT_EQ(TreasureCount, 0);
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(TreasureStore[slot], TreasureSlotEmpty);
  EXPECT_EQ(GamePhase, PhaseGame);
  EXPECT_EQ(ShownGun, 2);
}

TEST_F(StartupTest, ClosingAsksOnlyWhileAGameRuns) {
  struct Case {
    int phase;
    int mode;
    bool asks;
  };
  // The rows 99 and 100 pin the edge at which a phase stops asking. The last row shows that
  // UiGameOver suppresses the question even in PhaseGame, so the phase alone does not decide.
  const Case cases[] = {
      {PhaseBoot, UiIdle, false}, {PhaseTitle, UiIdle, false},   {PhasePickGun, UiIdle, false},
      {PhaseSettings, UiIdle, false}, {PhaseGame, UiIdle, true},  {PhaseZenjou3, UiBtlOrder, true},
      {99, UiIdle, true},          {100, UiIdle, false},          {PhaseGame, UiGameOver, false},
  };
  for (const Case& c : cases) {
    GamePhase = static_cast<std::int8_t>(c.phase);
    UiMode = static_cast<std::int16_t>(c.mode);
    EXPECT_EQ(ClosingAsks(), c.asks) << "GamePhase " << c.phase << ", UiMode " << c.mode;
  }
}

TEST_F(StartupTest, TheCloseQuestionDecidesWhetherTheWindowCloses) {
  // Starts as Hide, which none of the outcomes below expects, so a handler that left the action
  // unset would fail.
  platform::CloseAction action = platform::CloseAction::Hide;
  FormClose(Main(), action);
  EXPECT_EQ(action, platform::CloseAction::Free) << "the title closes without a word";
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());

  GamePhase = PhaseGame;
  // Cancel comes first on purpose: the action still holds Free from the title's close, so the
  // handler must write None, and then OK must write Free over that.
  for (const char* answer : {"Cancel", "OK"}) {
    AnswerMessageBox(answer);
    FormClose(Main(), action);
    EXPECT_EQ(action, std::string(answer) == "OK" ? platform::CloseAction::Free : platform::CloseAction::None)
        << answer;
  }
  EXPECT_EQ(Shown("message box"),
            (std::vector<std::string>{"『Vantrel』\r\n  を終了しますか?", "『Vantrel』\r\n  を終了しますか?"}));
  EXPECT_EQ(GamePhase, PhaseGame) << "a declined close leaves the game as it was";
}

TEST_F(StartupTest, TheMenuLoadWithoutASaveOnlyInforms) {
  // Remembered rather than assumed, since the point is only that a failed load leaves the phase
  // alone.
  const int phase = GamePhase;
  AnswerMessageBox("OK");
  meiGameLoadClick();
  EXPECT_EQ(StepsLeft(), 0u);
  EXPECT_EQ(Shown("message box"), std::vector<std::string>{"セーブされたデータが見つかりません。"});
  EXPECT_EQ(GamePhase, phase);
}

TEST_F(StartupTest, TheMenuItemsAreAttached) {
  for (const char* name : {"meiMokuji", "meiVerInfo", "meiGameLoad"}) {
    const platform::MenuItem* item = Main().pumHelp.FindItem(name);
    ASSERT_NE(item, nullptr) << name;
    // Tests that a handler is attached without running it.
    EXPECT_TRUE(static_cast<bool>(item->OnClick)) << name;
  }
  // The press of the OK button is set first, because meiVerInfoClick returns only once the version
  // box has been answered.
  AnswerWith(Form2->btnSKOk);
  meiVerInfoClick();
  EXPECT_EQ(StepsLeft(), 0u) << "the version box waited for its OK";
}

TEST_F(StartupTest, DestroyingTheWindowFreesThePictureSheets) {
  // Filled beforehand, as are the other sheet and the text, so that finding them empty afterwards
  // can only be the work of FormDestroy.
  PicKao1 = platform::Bitmap(6, 6);
  PicTosi = platform::Bitmap(6, 6);
  MsgText = "scratch";
  FormDestroy(Main());
  EXPECT_TRUE(PicKao1.Empty());
  EXPECT_TRUE(PicTosi.Empty());
  EXPECT_TRUE(MsgText.empty());
}

}  // namespace
}  // namespace startup_test
