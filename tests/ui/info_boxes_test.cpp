// The person box, the city box and the version box of the person window.
#include <gtest/gtest.h>

#include <string>

#include "dialogue_fixture.h"
#include "platform/rnd.h"
#include "platform/scripted_random.h"

namespace dialogue_test {
namespace {

// Opens the person, city and version boxes, answers each with its OK button and compares the
// caption, text, transcript entry and pixels that result. A test first fills the Syou, Tosi or Gun
// records, then passes the call that opens the box to OpenAndClose, which queues a check of the
// buttons and the answer before making the call. The text and picture stay readable on Form2 after
// the box has closed, so the comparisons come afterwards. Version box tests also script the random
// draws that choose the portrait.
class InfoBoxTest : public DialogueTest {
 protected:
  // Opens a box and answers it with its OK button, checking that the OK button stands alone.
  template <class Open>
  void OpenAndClose(Open open) {
    // Both steps are queued before open(), because the box is answered while that call is still
    // running.
    WhenIdle([] {
      EXPECT_TRUE(Form2->btnSKOk.Visible());
      EXPECT_EQ(Form2->btnSKOk.Left(), 176);
      EXPECT_FALSE(Form2->btnSKYes.Visible());
      EXPECT_FALSE(Form2->btnSKNo.Visible());
    });
    AnswerWith(Form2->btnSKOk);
    open();
    // No step left over proves that a box really came up and used both the check and the answer.
    EXPECT_EQ(StepsLeft(), 0u);
    EXPECT_EQ(LastEntry().answer, "OK");
  }
  std::string Shown() const { return Utf8(Form2->lblSKaoW.Caption()); }
};

TEST_F(InfoBoxTest, PersonBoxShowsTheSkillsAsThePlayerKnowsThem) {
  struct Case {
    const char* name;
    void (*setup)(TSyou& s);
    const char8_t* shown;
  };
  const Case cases[] = {
      {"a civil official who is known for nothing",
       [](TSyou& s) {
         s.SyouClass = 2;
         s.SyouType = 18;
       },
       u8"強打:--   牽制:--\r\n弓術:--   兵法:??\r\n内政:??   外交:??\r\n         [内政官]\r\n"},
      {"a vassal in poor health with a weapon",
       [](TSyou& s) {
         s.SyouClass = 1;
         s.SyouType = 2;
         // KnownSkill follows the order of the text, left to right and down: entry 0 is the first
         // value, 2 the first of the second line, 4 the first of the third. The single digit 7 is
         // padded to two places.
         s.KnownSkill[0] = 45;
         s.KnownSkill[2] = 7;
         s.KnownSkill[4] = 60;
         s.Weapon = 1;
         s.SyouGun = 1;
         s.Merit = 120;
         s.Health = 16;
         s.HealthMax = 39;  // 16 x 100 div 40 = 40: sick
         s.Loyalty = 5;
       },
       u8"強打:45   牽制:??\r\n弓術: 7   兵法:??\r\n内政:60   外交:??\r\n武器:名剣  [豪傑]\r\n"
       u8"  実績:  120\r\n  体力:16/39[病気]\r\n  忠誠: 5"},
      {"a vassal in good health",
       [](TSyou& s) {
         s.SyouType = 9;
         for (int k = 0; k < SkillCount; ++k) s.KnownSkill[k] = static_cast<std::int8_t>(10 + k);
         s.SyouGun = 2;
         s.Merit = 0;
         // One point more than the case above: 17 x 100 div 40 = 42, which no longer counts as
         // sick, against 40 for health 16.
         s.Health = 17;
         s.HealthMax = 39;
         // A loyalty of -1 drops the loyalty line altogether.
         s.Loyalty = -1;
       },
       u8"強打:10   牽制:11\r\n弓術:12   兵法:13\r\n内政:14   外交:15\r\n           [智将]\r\n  実績:    0\r\n  体力:17/39"},
      {"a person out of play who serves somebody has no health to judge",
       [](TSyou& s) {
         s.SyouType = 15;
         s.SyouGun = 1;
         // Merit and health print as -1 here. With HealthMax at -1 the divisor HealthMax + 1 would
         // be 0, so the sick mark must be decided without that division.
         s.Status = StNotInPlay;
       },
       u8"強打:??   牽制:??\r\n弓術:??   兵法:??\r\n内政:??   外交:??\r\n         [政治家]\r\n  実績:   -1\r\n  体力:-1/-1"},
  };
  for (const Case& c : cases) {
    // All cases share record 7; without the reset a weapon or known skill would carry over into
    // the next one.
    ResetSyou(7);
    MakePerson(7, Sjis(u8"張遼"), 0);
    c.setup(Syou[7]);
    OpenAndClose([] { Form2->ShowSyouInfo(7); });
    EXPECT_EQ(Shown(), U8(c.shown)) << c.name;
    EXPECT_EQ(Utf8(Form2->Caption()), U8(u8"人物小窓"));
    EXPECT_EQ(LastEntry().kind, "person box");
    EXPECT_EQ(Utf8(LastEntry().speaker), U8(u8"張遼"));
  }
}

TEST_F(InfoBoxTest, PersonBoxOfAPersonWithAFixedRoleKnowsNothing) {
  struct Case {
    int type;
    const char8_t* tag;
  };
  // The tags are padded on the left to a common width of 8 columns, full-width characters counting
  // as two, so they end at the same place.
  for (const Case& c : {Case{20, u8"    [賊]"}, Case{22, u8"    [賊]"}, Case{21, u8"  [蛮族]"}, Case{23, u8"[その他]"}}) {
    MakePerson(111, Sjis(u8"豪族"));
    Syou[111].SyouType = static_cast<std::uint8_t>(c.type);
    OpenAndClose([] { Form2->ShowSyouInfo(111); });
    EXPECT_EQ(Shown(), U8(u8"強打:??   牽制:??\r\n弓術:??   兵法:??\r\n内政:??   外交:??\r\n         ") + U8(c.tag));
  }
}

TEST_F(InfoBoxTest, BoxesForNobodyShowNothing) {
  // No answer is queued, so these calls must return without opening a box. Both lists include 0, a
  // negative number and one just past the last record, 140 and 34.
  for (const int p : {0, -1, 140, 200}) Form2->ShowSyouInfo(p);
  for (const int c : {0, 34, -2}) Form2->ShowTosiInfo(c);
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
}

TEST_F(InfoBoxTest, CityBoxShowsTheCitysFacts) {
  MakeCity(4, Sjis(u8"洛陽"));
  TTosi& t = Tosi[4];
  t.Develop = 120;
  // An odd number, so that halving shows the rounding: 1001 becomes 501, not 500.
  t.Garrison = 1001;
  t.TosiFood = 2000;
  t.Owner = 1;
  struct Case {
    int camp;
    int support;
    const char8_t* shown;
    platform::Point support_at;
    platform::Color support_color;
  };
  // Two-digit support values start at x = 214; the third digit of 100 moves the start 3 pixels
  // left, to 211.
  const Case cases[] = {
      // With a field army camped, half the garrison is shown, rounded up.
      {3, 25, u8"\r\n\r\n\r\n繁栄:120  民心:\r\n\r\n 守備兵数:   501\r\n     兵糧:  2000", {214, 47}, platform::clRed},
      {0, 39, u8"\r\n\r\n\r\n繁栄:120  民心:\r\n\r\n 守備兵数:  1001\r\n     兵糧:  2000", {214, 47}, platform::clMaroon},
      {0, 100, u8"\r\n\r\n\r\n繁栄:120  民心:\r\n\r\n 守備兵数:  1001\r\n     兵糧:  2000", {211, 47}, platform::clBlue},
  };
  for (const Case& c : cases) {
    // The camp is that of warlord 1, who owns the city. In the first case it is city 3 while the
    // box shows city 4, so the garrison is halved wherever the field army camps.
    Gun[1].CampTosi = static_cast<std::int8_t>(c.camp);
    t.Support = static_cast<std::int8_t>(c.support);
    OpenAndClose([] { Form2->ShowTosiInfo(4); });
    EXPECT_EQ(Shown(), U8(c.shown)) << c.support;
    EXPECT_EQ(Utf8(Form2->Caption()), U8(u8"城エリア小窓"));
    // The support value, bold in its colour, at its place: nothing of that colour further left.
    const platform::Bitmap& picture = Form2->imgSKaoW.Picture();
    EXPECT_GT(CountInk(picture, {c.support_at.x, 47, c.support_at.x + 20, 59}, platform::clSilver), 0) << c.support;
    int coloured = 0;
    for (int y = 47; y < 59; ++y) {
      // Counts exact matches of the expected colour, since the ink check above would accept a
      // value drawn in any colour.
      for (int x = c.support_at.x; x < c.support_at.x + 20; ++x) coloured += picture.Pixel(x, y) == c.support_color;
    }
    EXPECT_GT(coloured, 0) << c.support;
    // The four columns just left of the value must be empty, which pins its start and not only its
    // presence.
    EXPECT_EQ(CountInk(picture, {c.support_at.x - 4, 47, c.support_at.x, 59}, platform::clSilver), 0) << c.support;
  }
}

TEST_F(InfoBoxTest, CityBoxNamesTheTalentHiddenThere) {
  MakeCity(4, Sjis(u8"洛陽"));
  Tosi[4].Support = 50;
  MakePerson(9, Sjis(u8"趙雲"), 0);
  const platform::Rect name_cell{192, 31, 192 + 24, 43};
  // Person 9 already exists, but the city does not refer to him yet, so his name cell must be
  // blank.
  OpenAndClose([] { Form2->ShowTosiInfo(4); });
  EXPECT_EQ(CountInk(Form2->imgSKaoW.Picture(), name_cell, platform::clSilver), 0);
  Tosi[4].StarImg = 2;
  // StarSyou names the person to show; together with StarImg it makes the second box differ from
  // the first.
  Tosi[4].StarSyou = 9;
  OpenAndClose([] { Form2->ShowTosiInfo(4); });
  EXPECT_GT(CountInk(Form2->imgSKaoW.Picture(), name_cell, platform::clSilver), 0);
  EXPECT_GT(CountInk(Form2->imgSKaoW.Picture(), {160, 30, 190, 43}, platform::clSilver), 0);
}

class VersionBoxTest : public InfoBoxTest {
 protected:
  void TearDown() override {
    // The scripted source is a local of each test and is gone by now, so the pointer to it is
    // cleared before the base class runs.
    platform::SetRandomSource(nullptr);
    InfoBoxTest::TearDown();
  }
};

TEST_F(VersionBoxTest, ShowsTheVersionWithAPortraitDrawnAtRandom) {
  MakePerson(5, Sjis(u8"張遼"));
  // Each pair is the expected range and the value returned. The person is the value plus one: 40
  // gives the empty record 41 and forces a second draw, 4 gives person 5.
  platform::ScriptedRandom draws({{139, 40}, {139, 4}});  // person 41 is an empty record, person 5 is not
  platform::SetRandomSource(&draws);
  OpenAndClose([] { Form2->ShowVerInfo(); });
  // An empty report means the draws were made exactly as scripted, neither more nor fewer.
  EXPECT_EQ(draws.Report(), "");
  EXPECT_EQ(Utf8(LastEntry().speaker), U8(u8"張遼"));
  EXPECT_EQ(Utf8(Form2->Caption()), U8(u8"バージョン情報小窓"));
  EXPECT_EQ(Shown(), U8(u8"   『Vantrel』\r\n          Ver2.2\r\n\r\n(製作:1999/02/04)\r\n(最新:1999/07/08)"));
}

TEST_F(VersionBoxTest, APortraitIsFoundEvenWhenTheDrawsMissEveryNamedPerson) {
  // The draws are bounded: after 139 misses the first named person of the table is taken.
  MakePerson(100, Sjis(u8"孫権"));
  platform::ScriptedRandom draws({});
  // Every draw returns 0, which is person 1, an empty record; person 100 can therefore only be
  // found by the search through the table.
  for (int i = 0; i < SyouLast; ++i) draws.Expect(139, 0);
  platform::SetRandomSource(&draws);
  OpenAndClose([] { Form2->ShowVerInfo(); });
  EXPECT_EQ(draws.Report(), "");
  EXPECT_EQ(Utf8(LastEntry().speaker), U8(u8"孫権"));
}

TEST_F(VersionBoxTest, ATableOfEmptyRecordsStillShowsTheBox) {
  Syou[SyouKanryou].Name = "－－";
  platform::ScriptedRandom draws({});
  // The value 138 is the top of the range and stands for person 139, so the draws also reach the
  // end of the table without finding a name.
  for (int i = 0; i < SyouLast; ++i) draws.Expect(139, 138);
  platform::SetRandomSource(&draws);
  OpenAndClose([] { Form2->ShowVerInfo(); });
  EXPECT_EQ(draws.Report(), "");
  EXPECT_EQ(Utf8(LastEntry().speaker), U8(u8"－－"));  // person 0: no portrait
}

}  // namespace
}  // namespace dialogue_test
