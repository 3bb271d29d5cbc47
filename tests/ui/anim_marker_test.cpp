// The acting warlord's army marker during a battle that is not shown.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/battle_state.h"
#include "platform/application.h"
#include "ui/anim_marker.h"
#include "ui/options.h"
#include "ui_fixture.h"

namespace {

constexpr int kTarget = 6;

// Starts each test with warlord 2 acting, its marker at (10, 20), the target city at map point
// (300, 400) and speed 1; the expected positions and times below follow from these.
class AnimGunMarkerTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    OpSpeed = 1;
    ActGun = 2;
    Tosi[kTarget].MapX = 300;
    Tosi[kTarget].MapY = 400;
    BtlState.TgtTosi = kTarget;
    marker().SetBounds(10, 20, 20, 17);
    marker().Show();
  }
  platform::Image& marker() { return *form->GunMarker[2]; }
  platform::Point At() { return {marker().Left(), marker().Top()}; }

  // Runs one animation and returns the beeps and the milliseconds it took.
  struct Run {
    int beeps;
    std::int64_t milliseconds;
  };
  // Takes differences of the running beep count and clock, so several animations in one test do
  // not add up.
  Run Animate(int kind) {
    platform::Application& app = platform::App();
    const int beeps = app.BeepCount();
    const std::int64_t start = app.Now();
    AnimGunMarker(kind);
    return {app.BeepCount() - beeps, app.Now() - start};
  }
};

TEST_F(AnimGunMarkerTest, MoveGoesToTheTargetPoint) {
  const Run run = Animate(AnimMove);
  // The marker lands 40 right of and 86 below the city's map point: 300 + 40, 400 + 86.
  EXPECT_EQ(At(), (platform::Point{340, 486}));
  EXPECT_EQ(run.beeps, 0);
}

TEST_F(AnimGunMarkerTest, HopRisesFromTheTargetWithTwoBeeps) {
  const Run run = Animate(AnimHop);
  EXPECT_EQ(At(), (platform::Point{340, 486 - 43}));
  EXPECT_EQ(run.beeps, 2);
  // At speed 1 this is 130 + 6 * 33 = 328 ms.
  EXPECT_EQ(run.milliseconds, (1 * 30 + 100) + 6 * (1 * 8 + 25));
}

TEST_F(AnimGunMarkerTest, ShakeEndsWhereItStarted) {
  const Run run = Animate(AnimShake);
  EXPECT_EQ(At(), (platform::Point{10, 20}));
  EXPECT_EQ(run.beeps, 5);
  EXPECT_EQ(run.milliseconds, 5 * 18 + (1 * 30 + 100));
}

TEST_F(AnimGunMarkerTest, HideAndTheBeepsOfAFallingCity) {
  Animate(AnimHide);
  EXPECT_FALSE(marker().Visible());
  const Run run = Animate(AnimBeeps);
  EXPECT_EQ(run.beeps, 3);
  EXPECT_EQ(run.milliseconds, 30 + 30 + 48);
}

TEST_F(AnimGunMarkerTest, TheWaitsGrowWithTheSpeedOption) {
  OpSpeed = 3;
  // Only the closing wait grows with the speed: 90 + 190 = 280 ms, against 220 at speed 1.
  EXPECT_EQ(Animate(AnimShake).milliseconds, 5 * 18 + (3 * 30 + 100));
  OpSpeed = 0;
  // Speed 0 still leaves the fixed parts, 250 ms.
  EXPECT_EQ(Animate(AnimHop).milliseconds, 100 + 6 * 25);
}

TEST_F(AnimGunMarkerTest, NoActingWarlordOrNoTargetMovesNothing) {
  ActGun = 0;
  Animate(AnimMove);
  Animate(AnimHide);
  EXPECT_EQ(At(), (platform::Point{10, 20}));
  EXPECT_TRUE(marker().Visible());
  // With a warlord acting again, only the missing target can stop the move.
  ActGun = 2;
  BtlState.TgtTosi = 0;
  Animate(AnimMove);
  EXPECT_EQ(At(), (platform::Point{10, 20}));
}

}  // namespace
