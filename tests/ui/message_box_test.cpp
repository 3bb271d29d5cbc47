// The user panel's message box: every kind with names of 4, 6 and 9 bytes painted over their
// blanks, the error line, a message replacing the one before, a plain interior left as it is, and
// the status lines in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_fixture.h"
#include "ui/message_box.h"

namespace dialogue_test {
namespace {

constexpr int kPerson = 5;
constexpr int kCity = 12;
constexpr platform::Point kLabelOrigin{3, 4};  // the label's corner in the picture
constexpr platform::Rect kInside{2, 2, 160, 90};

// Where the message box's table paints the names, in picture coordinates. kAfterNameX stands for
// 5 + 6 × (length of the person's name + 5).
constexpr int kAfterNameX = -1000;
constexpr int kNoCity = -2000;
struct Oracle {
  int kind;
  bool person_blank;
  int px, py;
  int cx, cy;
};
constexpr Oracle kOracle[] = {
    {0, false, 3, 4, kNoCity, 0},
    {3, true, 15, 4, kNoCity, 0},
    {220, true, 75, 4, kNoCity, 0},
    {1000 + kCity, false, 3, 4, 11, 4},
    {1300 + kCity, false, 3, 4, 47, 4},
    {1500 + kCity, true, 15, 4, kAfterNameX, 4},
};

class MessageBoxTest : public DialogueTest {
 protected:
  const platform::Bitmap& Picture() const { return main_->imgUMsg.Picture(); }
};

TEST_F(MessageBoxTest, EveryKindPaintsItsNamesOverTheirBlanks) {
  const std::string text = Sjis(u8"に兵力[12000]で出兵します。");
  for (const std::string& person : {Sjis(u8"張遼"), Sjis(u8"夏侯惇"), Sjis(u8"公孫伯珪B")}) {
    for (const std::string& city : {Sjis(u8"洛陽"), Sjis(u8"建業城")}) {
      MakePerson(kPerson, person);
      MakeCity(kCity, city, 3);
      for (const Oracle& o : kOracle) {
        const std::string what = "kind " + std::to_string(o.kind) + " with " + Utf8(person) + " and " + Utf8(city);
        UWMsg(o.kind, kPerson, text);
        const std::vector<NameRun> runs = FindNameRuns(main_->lblUMsg, LastEntry().text);
        const bool has_city = o.cx != kNoCity;
        ASSERT_EQ(runs.size(), static_cast<std::size_t>(o.person_blank) + static_cast<std::size_t>(has_city)) << what;
        for (const NameRun& run : runs) {
          const bool is_city = has_city && run.name == city;
          ASSERT_GE(run.line, 0) << what;
          // The table's positions, which include the label's corner and the city's 2 pixels.
          int table_x = is_city ? o.cx : o.px;
          if (table_x == kAfterNameX) table_x = 5 + 6 * (static_cast<int>(person.size()) + 5);
          EXPECT_EQ(kLabelOrigin.x + run.column * 6 + (is_city ? 2 : 0), table_x) << what << ": " << Utf8(run.name);
          EXPECT_EQ(kLabelOrigin.y + run.line * 12, is_city ? o.cy : o.py) << what << ": " << Utf8(run.name);
        }
        std::vector<platform::Rect> cells = CellsOf(runs, kLabelOrigin, city);
        if (!o.person_blank) cells.push_back(NameCell(o.px, o.py, person.size()));
        ExpectInkOnlyIn(Picture(), kInside, platform::clWhite, cells, what);
      }
    }
  }
}

TEST_F(MessageBoxTest, TheMessageReadsAsTheTemplateWithTheNamesInTheLog) {
  MakePerson(kPerson, Sjis(u8"張遼"));
  MakeCity(kCity, Sjis(u8"洛陽"), 2);
  struct Case {
    int kind;
    const char8_t* text;
    const char8_t* shown;
    const char8_t* logged;
  };
  const Case cases[] = {
      {0, u8" 中止しました。", u8" 中止しました。", u8" 中止しました。"},
      {3, u8"に何を与えますか?", u8" [    ]に何を与えますか?", u8" [張遼]に何を与えますか?"},
      // The refusal's text argument is not used.
      {220, u8"(unused)", u8" 配下でない[    ]と面談はできません。\r\n配下武将を選んでください。",
       u8" 配下でない[張遼]と面談はできません。\r\n配下武将を選んでください。"},
      {1012, u8"に集結しました。", u8"      に集結しました。", u8" 洛陽 に集結しました。"},
      {1312, u8"で反乱です。", u8" 中原の     で反乱です。", u8" 中原の洛陽 で反乱です。"},
      {1512, u8"に出兵します。", u8" [    ]が     に出兵します。", u8" [張遼]が洛陽 に出兵します。"},
  };
  for (const Case& c : cases) {
    UWMsg(c.kind, kPerson, Sjis(c.text));
    EXPECT_EQ(Utf8(main_->lblUMsg.Caption()), Utf8(Sjis(c.shown))) << "kind " << c.kind;
    const platform::TranscriptEntry& entry = LastEntry();
    EXPECT_EQ(entry.source, "status");
    EXPECT_EQ(entry.kind, std::to_string(c.kind));
    EXPECT_EQ(Utf8(entry.text), Utf8(Sjis(c.logged))) << "kind " << c.kind;
  }
}

TEST_F(MessageBoxTest, UnknownKindsShowTheErrorLine) {
  MakePerson(kPerson, Sjis(u8"張遼"));
  MakeCity(kCity, Sjis(u8"洛陽"));
  struct Case {
    int kind;
    int person;
    const char* shown;
    bool city;
  };
  const Case cases[] = {
      {7, kPerson, "UWMsg Error 5,7\r\n(abc)", false},
      {1000, 0, "UWMsg Error 0,0\r\n(abc)", false},
      {1034, 0, "UWMsg Error 0,34\r\n(abc)", false},
      {1112, kPerson, "UWMsg Error 5,12\r\n(abc)", true},
      {-3, 0, "UWMsg Error 0,-3\r\n(abc)", false},
  };
  for (const Case& c : cases) {
    const std::string what = "kind " + std::to_string(c.kind);
    UWMsg(c.kind, c.person, "abc");
    EXPECT_EQ(main_->lblUMsg.Caption(), c.shown) << what;
    std::vector<platform::Rect> cells;
    if (c.person > 0) cells.push_back(NameCell(3, 4, 4));
    if (c.city) cells.push_back(NameCell(5, 4, 4));
    ExpectInkOnlyIn(Picture(), kInside, platform::clWhite, cells, what);
  }
}

TEST_F(MessageBoxTest, EachMessageReplacesTheOneBeforeOverlaysIncluded) {
  MakePerson(kPerson, Sjis(u8"夏侯惇"));
  MakeCity(kCity, Sjis(u8"洛陽"));
  UWMsg(1512, kPerson, Sjis(u8"に出兵します。"));
  ASSERT_GT(CountInk(Picture(), kInside, platform::clWhite), 0);
  UWMsg(0, 0, Sjis(u8" 中止しました。"));
  EXPECT_EQ(CountInk(Picture(), kInside, platform::clWhite), 0);
  EXPECT_EQ(Utf8(main_->lblUMsg.Caption()), U8(u8" 中止しました。"));
  // The 2-pixel border around the white inside is left as it was.
  EXPECT_EQ(Picture().Pixel(1, 1), main_->imgUMsg.Picture().Pixel(1, 1));
}

// A message naming nobody over an interior that the one before left plain draws nothing: the
// picture is already as the fill would leave it. Anything drawn on the picture since is cleared.
TEST_F(MessageBoxTest, AnInteriorLeftPlainIsFilledAgainOnlyWhenDrawnOn) {
  platform::Image& image = main_->imgUMsg;
  UWMsg(0, 0, Sjis(u8" 進軍"));
  const unsigned long long plain = image.PictureStamp();
  UWMsg(0, 0, Sjis(u8" 交戦中!!"));
  EXPECT_EQ(image.PictureStamp(), plain);
  EXPECT_EQ(Utf8(main_->lblUMsg.Caption()), U8(u8" 交戦中!!"));

  platform::Canvas& canvas = image.PictureCanvas();
  canvas.brush.color = platform::clBlack;
  canvas.FillRect(platform::RectAt(40, 30, 8, 8));
  canvas.brush.color = platform::clWhite;
  ASSERT_GT(CountInk(Picture(), kInside, platform::clWhite), 0);
  UWMsg(0, 0, Sjis(u8" 戦後処理"));
  EXPECT_EQ(CountInk(Picture(), kInside, platform::clWhite), 0);
}

TEST_F(MessageBoxTest, TheLabelWrapsAtTwentySixColumnsAndShowsSevenLines) {
  EXPECT_EQ(main_->lblUMsg.Columns(), 26);
  EXPECT_EQ(main_->lblUMsg.Height() / 12, 7);
  const std::string long_text(200, 'a');
  UWMsg(0, 0, long_text);
  const std::vector<std::string> lines = main_->lblUMsg.Lines();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines.front().size(), 26u);
}

TEST_F(MessageBoxTest, WithoutTheMainWindowTheMessageIsOnlyLogged) {
  main_.reset();
  UWMsg(3, 5, "x");
  EXPECT_EQ(LastEntry().source, "status");
}

TEST_F(MessageBoxTest, ShowCancelWritesTheCancelNotice) {
  Form2->ShowCancel();
  // The notice, then the prompt that hands the turn back to the player.
  EXPECT_EQ(Utf8(main_->lblUMsg.Caption()).rfind(U8(u8" 中止しました。"), 0), 0u) << Utf8(main_->lblUMsg.Caption());
  EXPECT_NE(Utf8(main_->lblUMsg.Caption()).find(U8(u8"陣営の行動をどうぞ。")), std::string::npos);
  EXPECT_EQ(LastEntry().source, "status");
  EXPECT_FALSE(Form2->Visible());
}

}  // namespace
}  // namespace dialogue_test
