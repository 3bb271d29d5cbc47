#pragma once
// Fixture of the command-panel tests: the dialogue world with the command panel attached, the other
// windows created, and the player's warlord 1 with a chancellor and an aide of their own names, in
// one of the states the commands tell apart (landed with or without camp, wandering, the camp under
// a shown flood star).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dialogue_fixture.h"
#include "platform/application.h"
#include "platform/events.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "turn/clock.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"
#include "ui/other_windows.h"

namespace command_test {

using dialogue_test::Utf8;

inline constexpr int kChancellor = 10;
inline constexpr int kAide = 11;
inline constexpr int kVanguard = 12;
inline constexpr int kCamp = 5;
inline constexpr int kTarget = 6;

// The three command buttons, the window toggles and CmdLocked as SetUserButtons left them.
struct Buttons {
  bool u1, u2, ok, toggles, locked;
  bool operator==(const Buttons&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Buttons& b) {
  return out << "{u1 " << b.u1 << ", u2 " << b.u2 << ", ok " << b.ok << ", toggles " << b.toggles << ", locked "
             << b.locked << "}";
}

// The player's warlord as a command finds it.
enum class Lord { Landed, Camped, Flooded, Wandering, WanderingFlooded };

class CommandTest : public dialogue_test::DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    AttachCommandPanel(*main_);
    CreateOtherWindows();
    PlayerGun = 1;
    ActGun = 1;
    ActCount = 0;
    Busy = 0;
    MdlSyou = 0;
    TGun& g = Gun[1];
    g.Name = Sjis(u8"曹操");
    g.Chancellor = kChancellor;
    g.Aide = kAide;
    g.Seat[0] = kChancellor;
    g.Seat[1] = kAide;
    MakePerson(kChancellor, Sjis(u8"荀彧"));
    MakePerson(kAide, Sjis(u8"郭嘉"));
    MakePerson(kVanguard, Sjis(u8"夏侯惇"));
    MakeCity(kCamp, Sjis(u8"洛陽"));
    MakeCity(kTarget, Sjis(u8"許昌"));
    platform::App().SetScreenCursor(platform::crDefault);
  }
  void TearDown() override {
    TheClockCalls = GameClockCalls();
    platform::App().SetScreenCursor(platform::crDefault);
    DialogueTest::TearDown();
  }

  static void SetLord(Lord lord) {
    TGun& g = Gun[1];
    const bool wandering = lord == Lord::Wandering || lord == Lord::WanderingFlooded;
    g.Rank = wandering ? RankWandering : RankRebel;
    g.CampTosi = lord == Lord::Landed ? 0 : kCamp;
    Tosi[kCamp].CampGun = lord == Lord::Landed ? 0 : 1;
    Tosi[kCamp].Owner = 1;
    const bool flooded = lord == Lord::Flooded || lord == Lord::WanderingFlooded;
    Tosi[kCamp].EventStar = flooded ? 5 : 0;
    Tosi[kCamp].EventState = flooded ? 2 : 0;
  }

  // Clicks a command button as the player does, whether or not it is switched on.
  static void Click(platform::Control& button) {
    platform::App().ClickControl(button, platform::MouseButton::Left, {button.Width() / 2, button.Height() / 2});
  }

  Buttons ButtonsNow() const {
    return {main_->sbnU1.Enabled(), main_->sbnU2.Enabled(), main_->sbnUOk.Enabled(), main_->sbnInfoOpen.Enabled(),
            CmdLocked != 0};
  }
  // The state of a code whose digits are all 0 or 1, the only ones the commands set after a click.
  static Buttons PlainCode(int code) {
    return {code / 100 % 10 == 1, code / 10 % 10 == 1, code % 10 == 1, code != 0, code == 0};
  }

  static std::vector<std::string> Captions(const TForm1& form) {
    return {Utf8(form.sbnU1.Caption()), Utf8(form.sbnU2.Caption()), Utf8(form.sbnUOk.Caption())};
  }
};

}  // namespace command_test
