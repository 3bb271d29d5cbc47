// The person window: every message kind with names of 4, 6 and 9 bytes painted over their blanks,
// the button layouts and answers, the questions put to a computer warlord, the error line, the
// speakers, and the log of every line shown.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "dialogue_fixture.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/headless/script_runner.h"

namespace dialogue_test {
namespace {

constexpr int kSpeaker = 1;
constexpr int kOther = 5;
constexpr int kCity = 5;
const std::string kText = Sjis(u8"に参上しました。");

// The balloon's white inside, where only the names are painted.
constexpr platform::Rect kBalloonInside{123, 11, 237, 95};
constexpr platform::Point kLabelOrigin{123, 11};

// Where the window's own table puts the names, in pixels from the label's corner. kCampX stands for
// 6 × (length of the warlord's name + 7), kAfterNameX for 6 × (length of the person's name + 4).
constexpr int kCampX = -1000;
constexpr int kAfterNameX = -2000;
constexpr int kNoCity = -3000;
struct Oracle {
  int kind;
  bool person_blank;  // whether the template leaves blanks for the person's name
  int px, py;
  int cx, cy;
};
constexpr Oracle kOracle[] = {
    {0, false, 0, 0, kNoCity, 0},
    {1, true, 0, 0, kNoCity, 0},
    {2, true, 24, 0, kNoCity, 0},
    {3, true, 6, 0, kNoCity, 0},
    {11, true, 24, 12, kNoCity, 0},
    {12, true, 42, 12, kNoCity, 0},
    {13, true, 54, 12, kNoCity, 0},
    {14, true, 48, 12, kNoCity, 0},
    {15, true, 6, 12, kNoCity, 0},
    {16, true, 54, 0, kNoCity, 0},
    {17, true, 6, 12, kNoCity, 0},
    {18, true, 66, 24, kNoCity, 0},
    {19, true, 42, 0, kNoCity, 0},
    {21, true, 42, 12, kNoCity, 0},
    {22, true, 42, 12, kNoCity, 0},
    {30, true, kCampX, 0, kNoCity, 0},
    {91, true, 60, 0, kNoCity, 0},
    {92, true, 60, 0, kNoCity, 0},
    {93, true, 60, 0, kNoCity, 0},
    {94, true, 60, 0, kNoCity, 0},
    {95, true, 48, 0, kNoCity, 0},
    {96, true, 48, 0, kNoCity, 0},
    {1000 + kCity, false, 0, 0, 0, 0},
    {1100 + kCity, true, 6, 12, 36, 0},
    {1200 + kCity, false, 0, 0, 36, 24},
    {1300 + kCity, false, 0, 0, 36, 0},
    {1400 + kCity, true, 6, 0, kAfterNameX, 0},
    {1500 + kCity, true, 6, 0, kAfterNameX, 0},
    {1600 + kCity, true, kCampX, 12, 36, 0},
    {1700 + kCity, true, 30, 12, 0, 0},
    {1800 + kCity, true, 30, 12, 0, 0},
    {1900 + kCity, true, 6, 36, 24, 24},
};

// Persons' names of 4, 6 and 9 bytes; cities' names of 2, 4 and 6.
const std::string kPersonNames[] = {Sjis(u8"張遼"), Sjis(u8"夏侯惇"), Sjis(u8"公孫伯珪B")};
const std::string kCityNames[] = {Sjis(u8"呉"), Sjis(u8"洛陽"), Sjis(u8"建業城")};

// The cases in which the table's fixed offsets assume a shorter name than the one shown: there the
// wrap at 19 columns breaks the line where the name's blanks begin (the blanks and what must follow
// them do not fit), the blanks start the next line, and the name is painted there.
struct Moved {
  int kind;
  std::size_t person;  // the length of the person's name
  std::size_t city;    // the length of the city's name, 0 for any
  bool city_moves;     // the city's name moves, else the person's
};
constexpr Moved kMoved[] = {
    {16, 9, 0, false},           // "我が名は[" leaves 10 columns for 9 blanks, "]" and "!"
    {18, 9, 0, false},           // "たっていた[" leaves 8 columns for 9 blanks and "]"
    {91, 9, 0, false},           // " 前将軍、[" leaves 9 columns for 9 blanks and "]"
    {92, 9, 0, false},
    {93, 9, 0, false},
    {94, 9, 0, false},
    {1400 + kCity, 9, 4, true},  // "[9 blanks]は" leaves 6 columns for the city, its blank and the text
    {1400 + kCity, 9, 6, true},
    {1500 + kCity, 9, 4, true},
    {1500 + kCity, 9, 6, true},
};

bool IsMoved(int kind, std::size_t person, std::size_t city, bool city_moves) {
  for (const Moved& m : kMoved) {
    if (m.kind == kind && m.person == person && (m.city == 0 || m.city == city) && m.city_moves == city_moves) return true;
  }
  return false;
}

class PersonWindowTest : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    Gun[1].Name = Sjis(u8"曹");
    MakePerson(kSpeaker, Sjis(u8"曹操"));
    PlayerCallName = Sjis(u8"殿");
  }
};

// Shows kind o.kind about person kOther named `person` and city kCity named `city`, and checks that
// the label leaves blanks for each name where the table says (unless the name is one the table's
// offsets do not allow for) and that the names were painted on those blanks and nowhere else.
void ExpectNamesOnTheirBlanks(const Oracle& o, const std::string& person, const std::string& city) {
  const std::string what = "kind " + std::to_string(o.kind) + " with " + Utf8(person) + " and " + Utf8(city);
  Form2->SWMsg(o.kind, kSpeaker, kOther, SWBtnOk, kText);
  const std::vector<NameRun> runs = FindNameRuns(Form2->lblSKaoW, platform::GetTranscript().Entries().back().text);
  const bool has_city = o.cx != kNoCity;
  ASSERT_EQ(runs.size(), static_cast<std::size_t>(o.person_blank) + static_cast<std::size_t>(has_city)) << what;
  for (const NameRun& run : runs) {
    const bool is_city = has_city && run.name == city;
    ASSERT_GE(run.line, 0) << what << ": the blanks of " << Utf8(run.name) << " are not shown whole";
    const platform::Point shown{run.column * 6, run.line * 12};
    platform::Point table{is_city ? o.cx : o.px, is_city ? o.cy : o.py};
    if (table.x == kCampX) table.x = 6 * (static_cast<int>(Gun[1].Name.Length()) + 7);
    if (table.x == kAfterNameX) table.x = 6 * (static_cast<int>(person.size()) + 4);
    if (IsMoved(o.kind, person.size(), city.size(), is_city)) {
      EXPECT_NE(shown, table) << what << ": " << Utf8(run.name) << " is not moved any more";
      EXPECT_EQ(shown.x, 0) << what << ": a moved name starts its line";
    } else {
      EXPECT_EQ(shown.x, table.x) << what << ": " << Utf8(run.name);
      EXPECT_EQ(shown.y, table.y) << what << ": " << Utf8(run.name);
    }
  }
  // A person named by a template without his blanks is painted at the start of the text.
  std::vector<platform::Rect> cells = CellsOf(runs, kLabelOrigin, city);
  if (!o.person_blank) cells.push_back(NameCell(kLabelOrigin.x, kLabelOrigin.y, person.size()));
  ExpectInkOnlyIn(Form2->imgSKaoW.Picture(), kBalloonInside, platform::clWhite, cells, what);
}

TEST_F(PersonWindowTest, EveryKindPaintsItsNamesOverTheirBlanks) {
  // Every line is answered with OK.
  Backend().SetIdleHandler([] {
    Form2->SetModalResult(SWAnswerOk);
    return true;
  });
  for (const std::string& person : kPersonNames) {
    for (const std::string& city : kCityNames) {
      MakePerson(kOther, person);
      MakeCity(kCity, city);
      for (const Oracle& o : kOracle) {
        // A kind without a city is shown once per person.
        if (o.cx != kNoCity || city == kCityNames[0]) ExpectNamesOnTheirBlanks(o, person, city);
      }
    }
  }
}

TEST_F(PersonWindowTest, TheLineReadsAsTheTemplateWithTheNamesInTheLog) {
  MakePerson(kOther, Sjis(u8"夏侯惇"));
  MakeCity(kCity, Sjis(u8"洛陽"), 2);
  struct Case {
    int kind;
    const char8_t* shown;   // the label's text, blanks where the names go
    const char8_t* logged;  // the log's text, names written in
  };
  const Case cases[] = {
      {0, u8"に参上しました。", u8"に参上しました。"},
      {3, u8"[      ]に参上しました。", u8"[夏侯惇]に参上しました。"},
      {12, u8"曹陣営の中央軍所属で名は[      ]。\r\nに参上しました。", u8"曹陣営の中央軍所属で名は[夏侯惇]。\r\nに参上しました。"},
      {18, u8"殿!!\r\n都で尚書令の任にあたっていた[      ]が....、に参上しました。",
       u8"殿!!\r\n都で尚書令の任にあたっていた[夏侯惇]が....、に参上しました。"},
      {30, u8"曹陣営の[      ]に参上しました。", u8"曹陣営の[夏侯惇]に参上しました。"},
      {1305, u8"中原の     に参上しました。", u8"中原の洛陽 に参上しました。"},
      {1605, u8"中原の     に\r\n曹陣営の[      ]が\r\nに参上しました。", u8"中原の洛陽 に\r\n曹陣営の[夏侯惇]が\r\nに参上しました。"},
      {1905, u8"私と日頃から懇意の人物ですが、\r\n中原     の人、\r\n[      ]。に参上しました。",
       u8"私と日頃から懇意の人物ですが、\r\n中原洛陽 の人、\r\n[夏侯惇]。に参上しました。"},
  };
  for (const Case& c : cases) {
    Say(c.kind, kSpeaker, kOther, SWBtnOk, kText, Form2->btnSKOk);
    EXPECT_EQ(Utf8(Form2->lblSKaoW.Caption()), Utf8(Sjis(c.shown))) << "kind " << c.kind;
    EXPECT_EQ(Utf8(LastEntry().text), Utf8(Sjis(c.logged))) << "kind " << c.kind;
  }
}

TEST_F(PersonWindowTest, AKindWithANameTooLongForItsLineMovesTheNameToTheNextLine) {
  MakePerson(kOther, Sjis(u8"公孫伯珪B"));
  Say(18, kSpeaker, kOther, SWBtnOk, kText, Form2->btnSKOk);
  EXPECT_EQ(Utf8(Form2->lblSKaoW.Caption()),
            Utf8(Sjis(u8"殿!!\r\n都で尚書令の任にあたっていた[\r\n         ]が....、に参上しました。")));
  const std::vector<std::string> lines = Form2->lblSKaoW.Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(Utf8(lines[3].substr(0, 10)), "         ]");
  // The name lies under its blanks, at the start of the fourth line, inside the balloon.
  ExpectInkOnlyIn(Form2->imgSKaoW.Picture(), kBalloonInside, platform::clWhite, {NameCell(123, 11 + 36, 9)}, "kind 18");
}

TEST_F(PersonWindowTest, AWarlordOfALongerNameShiftsTheNamesThatFollowIt) {
  Gun[1].Name = Sjis(u8"袁A");
  MakePerson(kOther, Sjis(u8"張遼"));
  MakeCity(kCity, Sjis(u8"洛陽"));
  for (const int kind : {30, 1600 + kCity}) {
    Say(kind, kSpeaker, kOther, SWBtnOk, kText, Form2->btnSKOk);
    const std::vector<NameRun> runs = FindNameRuns(Form2->lblSKaoW, LastEntry().text);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().column, 3 + 7) << "kind " << kind;
    ExpectInkOnlyIn(Form2->imgSKaoW.Picture(), kBalloonInside, platform::clWhite, CellsOf(runs, kLabelOrigin, Tosi[kCity].Name.Str()),
                    "kind " + std::to_string(kind));
  }
}

TEST_F(PersonWindowTest, UnknownKindsShowTheErrorLine) {
  MakePerson(kOther, Sjis(u8"張遼"));
  MakeCity(kCity, Sjis(u8"洛陽"));
  struct Case {
    int kind;
    int speaker;
    const char* numbers;
    bool city;
  };
  const Case cases[] = {
      {1000, 0, "137,0", false},  {20, kSpeaker, "1,20", false},    {4, kSpeaker, "1,4", false},
      {97, kSpeaker, "1,97", false}, {-5, kSpeaker, "1,-5", false}, {1034, kSpeaker, "1,34", false},
      {1100, kSpeaker, "1,0", false}, {2005, kSpeaker, "1,5", true}, {1934, kSpeaker, "1,34", false},
  };
  for (const Case& c : cases) {
    const std::string what = "kind " + std::to_string(c.kind);
    Say(c.kind, c.speaker, kOther, SWBtnOk, "abc", Form2->btnSKOk);
    EXPECT_EQ(Form2->lblSKaoW.Caption(), std::string("SWMsg Error ") + c.numbers + "\r\n(abc)") << what;
    // The person named is painted at the label's corner; a city of the last two digits two pixels
    // further right.
    std::vector<platform::Rect> cells{NameCell(123, 11, 4)};
    if (c.city) cells.push_back(NameCell(125, 11, 4));
    ExpectInkOnlyIn(Form2->imgSKaoW.Picture(), kBalloonInside, platform::clWhite, cells, what);
  }
  // A caller's text with format signs is shown as it is.
  Say(1000, 0, 0, SWBtnOk, "%s %d", Form2->btnSKOk);
  EXPECT_EQ(Form2->lblSKaoW.Caption(), "SWMsg Error 137,0\r\n(%s %d)");
}

TEST_F(PersonWindowTest, ADeadOrUnknownSpeakerSpeaksAsTheOfficial) {
  MakePerson(2, Sjis(u8"関羽"));
  MakePerson(111, Sjis(u8"豪族"));
  Syou[111].Status = StDead;
  Syou[3].Status = StNotInPlay;
  MakePerson(4, Sjis(u8"張飛"));
  Syou[4].Status = StDead;
  struct Case {
    int speaker;
    const char8_t* shown;
  };
  const Case cases[] = {
      {2, u8"関羽"}, {0, u8"文官"}, {-1, u8"文官"}, {140, u8"文官"}, {4, u8"文官"},
      {111, u8"豪族"},  // only a regular person counts as dead
      {3, u8"－－"},    // one who is merely not in play still speaks
  };
  for (const Case& c : cases) {
    Say(0, c.speaker, 0, SWBtnOk, "x", Form2->btnSKOk);
    EXPECT_EQ(Utf8(LastEntry().speaker), Utf8(Sjis(c.shown))) << "speaker " << c.speaker;
  }
}

TEST_F(PersonWindowTest, TheButtonLayoutsAndTheirAnswers) {
  struct Case {
    int layout;
    bool ok, yes, no;    // shown
    bool yes_enabled;
    int ok_left;
    std::vector<std::pair<platform::Button*, int>> clicks;
  };
  const Case cases[] = {
      {SWBtnAll, true, true, true, true, 128, {{&Form2->btnSKOk, 1}, {&Form2->btnSKYes, 6}, {&Form2->btnSKNo, 7}}},
      {SWBtnOk, true, false, false, true, 176, {{&Form2->btnSKOk, 1}}},
      {SWBtnYesNo, false, true, true, true, 176, {{&Form2->btnSKYes, 6}, {&Form2->btnSKNo, 7}}},
      {SWBtnAllWide, true, true, true, true, 144, {{&Form2->btnSKOk, 1}, {&Form2->btnSKYes, 6}, {&Form2->btnSKNo, 7}}},
      {SWBtnOkNo, true, true, true, false, 144, {{&Form2->btnSKOk, 1}, {&Form2->btnSKNo, 7}}},
  };
  for (const Case& c : cases) {
    for (const auto& [button, answer] : c.clicks) {
      const std::string what = "layout " + std::to_string(c.layout) + " " + button->Name();
      WhenIdle([&c, what] {
        EXPECT_TRUE(Form2->IsModal()) << what;
        EXPECT_EQ(Form2->btnSKOk.Visible(), c.ok) << what;
        EXPECT_EQ(Form2->btnSKYes.Visible(), c.yes) << what;
        EXPECT_EQ(Form2->btnSKNo.Visible(), c.no) << what;
        EXPECT_EQ(Form2->btnSKYes.Enabled(), c.yes_enabled) << what;
        if (c.ok) {
          EXPECT_EQ(Form2->btnSKOk.Left(), c.ok_left) << what;
        }
        EXPECT_EQ(Form2->btnSKYes.Left(), 176) << what;
        EXPECT_EQ(Form2->btnSKNo.Left(), 208) << what;
      });
      EXPECT_EQ(Say(0, kSpeaker, 0, c.layout, "?", *button), answer) << what;
      EXPECT_EQ(LastEntry().answer, answer == 1 ? "OK" : answer == 6 ? "Yes" : "No") << what;
      EXPECT_FALSE(Form2->Visible()) << what;
    }
  }
  Form2->btnSKYes.SetCaption(Sjis(u8"決"));
}

TEST_F(PersonWindowTest, LayoutsKeepTheirStateFromOneCallToTheNext) {
  Say(0, kSpeaker, 0, SWBtnOkNo, "?", Form2->btnSKNo);
  // Layout 2 after layout 4 without a restore by the caller: the yes button reads "－" but is enabled.
  WhenIdle([] {
    EXPECT_EQ(Utf8(Form2->btnSKYes.Caption()), Utf8(Sjis(u8"－")));
    EXPECT_TRUE(Form2->btnSKYes.Reachable());
  });
  EXPECT_EQ(Say(0, kSpeaker, 0, SWBtnYesNo, "?", Form2->btnSKYes), SWAnswerYes);
  // An unknown layout leaves everything as it was: OK still hidden, yes and no shown.
  WhenIdle([] {
    EXPECT_FALSE(Form2->btnSKOk.Visible());
    EXPECT_TRUE(Form2->btnSKNo.Visible());
  });
  EXPECT_EQ(Say(0, kSpeaker, 0, 9, "?", Form2->btnSKNo), SWAnswerNo);
  Form2->btnSKYes.SetCaption(Sjis(u8"決"));
}

TEST_F(PersonWindowTest, AQuestionToAComputerWarlordIsAnsweredWithoutTheWindow) {
  // The caller writes the answer itself and reads it back like a shown answer.
  Form2->SetModalResult(SWAnswerNo);
  EXPECT_EQ(Form2->ModalResult(), SWAnswerNo);
  EXPECT_FALSE(Form2->Visible());
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
  // A line shown afterwards gets the player's own answer, not the one written before.
  EXPECT_EQ(Say(0, kSpeaker, 0, SWBtnYesNo, "?", Form2->btnSKYes), SWAnswerYes);
  EXPECT_EQ(StepsLeft(), 0u);
}

TEST_F(PersonWindowTest, TheWindowsLayout) {
  EXPECT_EQ(Form2->Name(), "Form2");
  EXPECT_EQ(Form2->ClientWidth(), 248);
  EXPECT_EQ(Form2->ClientHeight(), 132);
  EXPECT_FALSE(Form2->HasCloseBox());
  EXPECT_TRUE(Form2->StayOnTop());
  EXPECT_EQ(Form2->lblSKaoW.Columns(), 19);
  EXPECT_TRUE(Form2->lblSKaoW.WordWrap());
  EXPECT_TRUE(Form2->lblSKaoW.Transparent());
  EXPECT_EQ(Form2->btnSKOk.ModalResult(), 1);
  EXPECT_EQ(Form2->btnSKYes.ModalResult(), 6);
  EXPECT_EQ(Form2->btnSKNo.ModalResult(), 7);
  Say(0, 0, 0, SWBtnOk, "x", Form2->btnSKOk);
  EXPECT_EQ(Utf8(Form2->Caption()), Utf8(Sjis(u8"人物小窓")));
  // The balloon and its outline, and a silver picture around them; the brush is silver again.
  const platform::Bitmap& picture = Form2->imgSKaoW.Picture();
  EXPECT_EQ(picture.Pixel(180, 5), platform::clTeal);
  EXPECT_EQ(picture.Pixel(180, 50), platform::clWhite);
  EXPECT_EQ(picture.Pixel(180, 120), platform::clSilver);
  EXPECT_EQ(Form2->imgSKaoW.PictureCanvas().brush.color, platform::clSilver);
}

TEST_F(PersonWindowTest, TheHeadlessRunnerAnswersByClickingAndLogsEveryLine) {
  MakePerson(kOther, Sjis(u8"張遼"));
  const std::string log = ::testing::TempDir() + "person_window_log.txt";
  platform::script::ParseResult parsed =
      platform::script::Parse("click Form2.btnSKYes\nclick btnSKNo\nclick Form2.btnSKOk\nlog \"" + log + "\"\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  platform::ScriptRunner runner(Backend(), std::move(parsed.commands));
  Backend().SetIdleHandler([&runner] { return runner.RunNext(); });

  Form2->SWMsg(0, kSpeaker, 0, SWBtnYesNo, Sjis(u8"政策会議を行う。"));
  EXPECT_EQ(Form2->ModalResult(), SWAnswerYes);
  Form2->SWMsg(3, 0, kOther, SWBtnYesNo, Sjis(u8"、頼むぞ。"));
  EXPECT_EQ(Form2->ModalResult(), SWAnswerNo);
  Form2->SWMsg(1000 + kCity, kSpeaker, 0, SWBtnOk, Sjis(u8"に集結しますか?"));
  EXPECT_EQ(Form2->ModalResult(), SWAnswerOk);
  EXPECT_TRUE(runner.RunNext());  // the log command
  EXPECT_FALSE(runner.Failed()) << runner.Error();

  EXPECT_EQ(platform::GetTranscript().ToLog(),
            U8(u8"person window [0] 曹操 -> Yes\n    政策会議を行う。\n"
               u8"person window [3] 文官 -> No\n    [張遼]、頼むぞ。\n"
               u8"person window [1005] 曹操 -> OK\n    －－ に集結しますか?\n"));
  std::ifstream written(log, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_EQ(file, platform::GetTranscript().ToLog());
}

TEST_F(PersonWindowTest, TheRunnersKeysAnswerEveryLayout) {
  struct Case {
    int layout;
    const char* keys;  // runner commands; each case's keys end with its answer
    int answer;
  };
  const Case cases[] = {
      {SWBtnOk, "key Return", SWAnswerOk},
      {SWBtnOk, "key Escape", SWAnswerOk},
      // With no button focused Space is no answer; Return after it is.
      {SWBtnOk, "key Space\nkey Return", SWAnswerOk},
      {SWBtnYesNo, "key Return", SWAnswerYes},
      {SWBtnYesNo, "key Escape", SWAnswerNo},
      {SWBtnYesNo, "key Right\nkey Space", SWAnswerNo},
      {SWBtnYesNo, "key Tab\nkey Tab\nkey Return", SWAnswerNo},
      {SWBtnYesNo, "key Right\nkey Left\nkey Return", SWAnswerYes},
      {SWBtnAll, "key Return", SWAnswerOk},
      {SWBtnAll, "key Escape", SWAnswerOk},
      {SWBtnAll, "key Right\nkey Return", SWAnswerYes},
      {SWBtnAll, "key Left\nkey Space", SWAnswerNo},
      // 決 is disabled in layout 4: the arrows pass it by.
      {SWBtnOkNo, "key Right\nkey Return", SWAnswerNo},
      {SWBtnOkNo, "key Right\nkey Right\nkey Return", SWAnswerOk},
  };
  for (const Case& c : cases) {
    const std::string what = "layout " + std::to_string(c.layout) + ": " + c.keys;
    platform::script::ParseResult parsed = platform::script::Parse(std::string(c.keys) + "\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    platform::ScriptRunner runner(Backend(), std::move(parsed.commands));
    Backend().SetIdleHandler([&runner] { return runner.RunNext(); });
    Form2->SWMsg(0, kSpeaker, 0, c.layout, "?");
    EXPECT_EQ(Form2->ModalResult(), c.answer) << what;
    EXPECT_EQ(LastEntry().answer, c.answer == 1 ? "OK" : c.answer == 6 ? "Yes" : "No") << what;
    // A key left over would find no window showing and fail the runner.
    EXPECT_FALSE(runner.RunNext()) << what;
    EXPECT_FALSE(runner.Failed()) << what << ": " << runner.Error();
  }
  Form2->btnSKYes.SetCaption(Sjis(u8"決"));
}

}  // namespace
}  // namespace dialogue_test
