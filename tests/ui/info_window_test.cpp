// The info window: its lists collected and sorted, their double clicks, and the window's sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "../state/scenario_fixture.h"
#include "command_fixture.h"
#include "state/code_sets.h"
#include "ui/info_lists.h"
#include "ui/other_windows.h"

namespace command_test {
namespace {

using InfoListsTest = CommandTest;

// Builds real scenarios, then drives the two lists of the info window and checks them against
// orders worked out here. A list goes through two steps: a Collect call gathers the numbers that
// belong in it, and a Fill call sorts them and puts the rows in the list box. The globals Syou,
// Gun, PlayerGun and the dirty flags feed both steps, so the tests set them before collecting. Ids
// widens the 16-bit order to plain ints for comparison. The stepping test at the end uses only the
// ranks in Gun and no window.
std::vector<int> Ids(const std::vector<std::int16_t>& order) { return {order.begin(), order.end()}; }

// Every person key against a stable sort by the same value, largest first (key 1 smallest first),
// on the persons of a real scenario: ties keep person-number order, unknown skills go last.
TEST_F(InfoListsTest, ThePersonListSortsStablyByEveryKey) {
  scenario_test::Build(1, 77);
  PlayerGun = 1;
  // The same -2 for every third person gives key 3, which sorts by KnownSkill[0], a large block of
  // ties at the end.
  for (int p = SyouFirst; p <= SyouRegularLast; p += 3) Syou[p].KnownSkill[0] = -2;  // 強打 unknown
  // The result is the index of the last row, not a count, so the list box later holds n + 1 rows.
  const int n = Form3->CollectSyouList();
  ASSERT_GE(n, 10);
  std::vector<int> expected_members;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (Syou[p].SyouGun != 0 && Syou[p].Status >= 0) expected_members.push_back(p);
  }
  ASSERT_EQ(Ids(Form3->SyouOrder), expected_members) << "collected in number order";
  Form3->FillSyouList(n);

  // Keys start at 1, so entry 0 is never called. The negated warlord number lets one largest-first
  // comparison put small numbers first: -1 beats -3. For key 2, type 1 with grade 5 gives 895 and
  // type 2 with grade 5 gives 885, so the lower type leads and the grade decides within a type.
  const std::function<int(const TSyou&)> value[] = {
      nullptr,
      [](const TSyou& s) { return -static_cast<int>(s.SyouGun); },
      [](const TSyou& s) { return 900 - 10 * static_cast<int>(s.SyouType) + s.Grade; },
      [](const TSyou& s) { return static_cast<int>(s.KnownSkill[0]); },
      [](const TSyou& s) { return static_cast<int>(s.KnownSkill[1]); },
      [](const TSyou& s) { return static_cast<int>(s.KnownSkill[2]); },
      [](const TSyou& s) { return static_cast<int>(s.KnownSkill[3]); },
      [](const TSyou& s) { return static_cast<int>(s.KnownSkill[4]); },
      [](const TSyou& s) { return static_cast<int>(s.KnownSkill[5]); },
      [](const TSyou& s) { return static_cast<int>(s.Merit); },
      [](const TSyou& s) { return static_cast<int>(s.Health); },
      [](const TSyou& s) { return static_cast<int>(s.HealthMax); },
      [](const TSyou& s) { return static_cast<int>(s.Loyalty); },
  };
  for (int key = 1; key <= TForm3::kSyouColumns; ++key) {
    SCOPED_TRACE(key);
    // The expected order starts from what the previous key left, so the sorts build on one another
    // and ties keep the order of the key before.
    std::vector<int> before = Ids(Form3->SyouOrder);
    std::stable_sort(before.begin(), before.end(),
                     [&](int a, int b) { return value[key](Syou[a]) > value[key](Syou[b]); });
    platform::SpeedButton& header = *Form3->sbnSyouHed[key];
    header.OnClick(header);
    EXPECT_EQ(Form3->SyouSortKey, key);
    EXPECT_EQ(Ids(Form3->SyouOrder), before);
    EXPECT_EQ(Form3->lbxIWSyou.ItemCount(), n + 1);
  }
}

TEST_F(InfoListsTest, TheScopeOptionShowsOnlyThePlayersVassals) {
  scenario_test::Build(1, 77);
  PlayerGun = 1;
  Form3->rgpOpDSYouso.SetItemIndex(1);
  const int n = Form3->CollectSyouList();
  // At least one vassal is needed here, or the loop below would pass without checking a person.
  ASSERT_GE(n, 0);
  for (int p : Form3->SyouOrder) EXPECT_EQ(Syou[p].SyouGun, 1) << p;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (Syou[p].SyouGun == 1) Syou[p].SyouGun = 2;
  }
  EXPECT_EQ(Form3->CollectSyouList(), -1) << "no vassal, no row";
  // Fill takes the last row's index, so -1 leaves the list empty.
  Form3->FillSyouList(-1);
  EXPECT_EQ(Form3->lbxIWSyou.ItemCount(), 0);
}

TEST_F(InfoListsTest, TheWarlordListSkipsTheFallenAndEndsWithTheCourt) {
  scenario_test::Build(1, 77);
  Gun[3].Rank = RankDestroyed;
  Form3->CollectGunList();
  EXPECT_EQ(Ids(Form3->GunOrder), (std::vector<int>{1, 2, 4, 5, 6, 7}));
  Gun[2].Troops = Gun[5].Troops = 90000;  // a tie keeps the earlier warlord first
  Gun[4].Troops = 100000;
  // The key is set without a header click, so FillGunList itself has to sort by it. Only the first
  // three places are checked, as the other troop numbers come from the scenario.
  Form3->GunSortKey = 8;
  Form3->FillGunList();
  ASSERT_EQ(Form3->GunOrder.size(), 6u);
  EXPECT_EQ(Form3->GunOrder[0], 4);
  EXPECT_EQ(Form3->GunOrder[1], 2);
  EXPECT_EQ(Form3->GunOrder[2], 5);
  EXPECT_EQ(Form3->lbxIWGun.ItemCount(), 6);
  Form3->sbnGunHed[1]->OnClick(*Form3->sbnGunHed[1]);
  EXPECT_EQ(Ids(Form3->GunOrder), (std::vector<int>{1, 2, 4, 5, 6, 7})) << "key 1: the natural order again";
}

TEST_F(InfoListsTest, TheTabChangeRebuildsOnlyWhatIsDirty) {
  scenario_test::Build(1, 77);
  PlayerGun = 1;
  Form3->pclInfo.SetActivePage(Form3->tbsSyou);
  SyouDirty = 1;
  // Setting the page does not replace this call: the test runs the change handler itself, which
  // rebuilds the page's list and clears its dirty flag.
  pclInfoChange();
  EXPECT_EQ(SyouDirty, 0);
  EXPECT_FALSE(Form3->sbnOutput.Enabled());
  const int rows = Form3->lbxIWSyou.ItemCount();
  EXPECT_GT(rows, 0);
  Form3->pclInfo.SetActivePage(Form3->tbsOption);
  pclInfoChange();
  EXPECT_TRUE(Form3->sbnOutput.Enabled());
  Form3->pclInfo.SetActivePage(Form3->tbsGun);
  GunDirty = 1;
  pclInfoChange();
  EXPECT_EQ(GunDirty, 0);
  EXPECT_EQ(Form3->lbxIWGun.ItemCount(), Form3->GunLeft() + 1);
}

TEST_F(InfoListsTest, ADoubleClickWithoutARowDoesNothing) {
  scenario_test::Build(1, 77);
  Form3->CollectGunList();
  Form3->FillGunList();
  // Warlord 2 serves as a marker value: if it is still there after the double click, nothing was
  // chosen.
  ShownGun = 2;
  Form3->lbxIWGun.SetItemIndex(-1);
  Form3->lbxIWGunDblClick();
  EXPECT_EQ(ShownGun, 2);
  Form3->lbxIWSyou.Clear();
  Form3->lbxIWSyouDblClick();
  EXPECT_FALSE(Form2->Visible());
  Form3->lbxIWGun.SetItemIndex(Form3->GunLeft());  // the court, last
  Form3->lbxIWGunDblClick();
  EXPECT_EQ(ShownGun, GunKan);
  EXPECT_TRUE(main_->sbnGunyuuOpen.Down());
  EXPECT_TRUE(Form5->Visible());
  Form5->Close();
  EXPECT_FALSE(main_->sbnGunyuuOpen.Down()) << "closing the window releases its toggle";
}

TEST_F(InfoListsTest, TheUserGivesTheWindowAHeightWithinItsRangeAndTheLayoutFollows) {
  // The window system is told the range: the width is fixed, the height 232..436.
  Form3->Show();
  const platform::HeadlessWindow* window = Backend().WindowOf(*Form3);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->min_size, (platform::Point{374, 232}));
  EXPECT_EQ(window->max_size, (platform::Point{374, 436}));
  EXPECT_EQ(Form3->ClientHeight(), 300);
  EXPECT_EQ(Form3->bbnClose.Top(), 300 - 46) << "the buttons sit 4 pixels below the tabs";
  struct Case {
    platform::Point asked;
    int height;
  };
  // Width and height are clamped separately: 500 by 300 keeps its height and falls back to width
  // 374, while 200 by 900 ends at 374 by 436. At height 232 the tabs are 182 high, the lists 137,
  // and the buttons start at 186.
  for (const Case c : {Case{{374, 100}, 232}, Case{{374, 232}, 232}, Case{{500, 300}, 300}, Case{{374, 436}, 436},
                       Case{{200, 900}, 436}}) {
    platform::App().DeliverResize(*Form3, c.asked);
    EXPECT_EQ(Form3->ClientWidth(), TForm3::kWidth);
    EXPECT_EQ(Form3->ClientHeight(), c.height);
    EXPECT_EQ(Form3->pclInfo.Height(), c.height - 50);
    EXPECT_EQ(Form3->lbxIWSyou.Height(), c.height - 95);
    EXPECT_EQ(Form3->lbxIWGun.Height(), c.height - 95);
    EXPECT_EQ(Form3->sbnOutput.Top(), c.height - 46);
    EXPECT_EQ(Form3->bbnClose.Top(), c.height - 46);
  }
  Form3->Hide();
}

TEST_F(InfoListsTest, EscapeClosesTheWindowWithItsCloseButton) {
  int closes = 0;
  // ShowModal returns only once the window is closed, so the key press is queued beforehand. The
  // replaced handler merely counts, which shows that the window closes without its help.
  WhenIdle([&closes] {
    Form3->bbnClose.OnClick = [&closes](platform::Control&) { ++closes; };
    platform::App().DeliverKeyDown(*Form3, platform::keys::Escape, 0);
  });
  EXPECT_EQ(Form3->ShowModal(), 1);
  EXPECT_EQ(closes, 1);
  // The handler refers to the local counter and must not outlive this test in the shared form.
  Form3->bbnClose.OnClick = nullptr;
}

// Stepping through the warlords skips those out of play, never the court, and stays put when no
// other warlord qualifies.
TEST(WarlordSteppingTest, StepsSkipWarlordsOutOfPlay) {
  struct Case {
    const char* what;
    std::vector<int> out_of_play;
    int from;
    int step;
    int reached;
  };
  // From 7 going left with 5 and 6 fallen, the step passes 6 and 5 and stops at 4. With all seven
  // out of play the start, 3, comes back although it is out of play itself.
  const Case cases[] = {
      {"left from 1 reaches the court", {}, 1, -1, 7},
      {"right from the court reaches 1", {}, 7, +1, 1},
      {"scenario 2: right from 3 reaches the court", {4, 5, 6}, 3, +1, 7},
      {"left skips the fallen", {5, 6}, 7, -1, 4},
      {"nobody else in play: stays", {1, 2, 3, 4, 5, 6, 7}, 3, +1, 3},
      {"from outside the range it still lands in 1..7", {}, 0, -1, 7},
  };
  for (const Case& c : cases) {
    // Gun is global and this test has no fixture, so all seven ranks are written anew for each
    // case.
    for (int w = GunFirst; w <= GunKan; ++w) Gun[w].Rank = w == GunKan ? 5 : 1;
    for (int w : c.out_of_play) Gun[w].Rank = RankDestroyed;
    EXPECT_EQ(StepShownGun(c.from, c.step), c.reached) << c.what;
  }
}

}  // namespace
}  // namespace command_test
