#pragma once
// Fixture of the aftermath tests: the world fixture of the turn tests (headless, scripted random
// numbers, every transcript line kept) with a small map of linked cities, the two battle sides set
// up directly, answers for the person window lined up by the test, and the roster check that
// every battle must pass.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "../turn/world_fixture.h"
#include "battle/battle_state.h"
#include "state/tables.h"
#include "ui/person_window.h"

namespace battle_test {


// The captions of the person window's three buttons and whether 決/用 could be pressed.
struct Buttons {
  std::string ok, yes, no;
  bool yes_enabled = false;
};

class BattleWorld : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Backend().SetIdleHandler([this] { return Answer(); });
    platform::GetTranscript().Clear();
    buttons_seen_.clear();
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      Tosi[c].Name = Sjis(u8"城");
      Tosi[c].NameImg = -1;
      Tosi[c].Region = static_cast<std::uint8_t>(c <= 6 ? 1 : 2);
    }
    // City 5 is linked to 4 and 6; city 9 lies in another region.
    Tosi[5].Link[1] = 4;
    Tosi[5].Link[2] = 6;
    Syou[SyouKanryou].Name = Sjis(u8"文官");
    Syou[SyouKanryou].Status = StNormal;
    BtlState = TBtlState{};
    BtlSide[0] = TBtlSide{};
    BtlSide[1] = TBtlSide{};
    BtlState.AtkSide = 0;
    BtlState.DefSide = 1;
    BtlState.ActSide = 0;
    BtlState.TgtSide = 1;
    BtlState.TgtTosi = 5;
    BtlState.TurnMax = 10;
    BtlState.Engaged = 1;
  }

  // A warlord in play led by chancellor p (at headquarters seat 0).
  static void MakeWarlord(int w, int chancellor, const char8_t* name) {
    Gun[w].Name = Sjis(name);
    Gun[w].Rank = RankRebel;
    Gun[w].Aide = SyouKanryou;
    Person(chancellor, w, 0, 0).Loyalty = LoyaltyLeader;
    Gun[w].Chancellor = static_cast<std::uint8_t>(chancellor);
    Gun[w].Ruler = static_cast<std::uint8_t>(chancellor);
  }
  static void GiveCity(int c, int w) {
    Tosi[c].Owner = static_cast<std::uint8_t>(w);
    ++Gun[w].TosiCount;
  }
  // A person of warlord w at `place` (0 headquarters, 1..33 a garrison) in `slot`.
  static TSyou& Person(int p, int w, int place, int slot) {
    TSyou& s = MakeVassal(p, w, 3);
    s.Name = Sjis(u8"武将");
    s.NameImg = -1;
    s.Place = static_cast<std::int8_t>(place);
    s.Slot = static_cast<std::int8_t>(slot);
    s.Life = 5;
    s.Health = 50;
    s.HealthMax = 50;
    s.Fidelity = 3;
    s.Weapon = -1;
    s.SyouClass = 1;
    s.Bu = s.Chi = s.Sei = 1;
    s.Heihou = 10;
    if (place == PlaceHQ) {
      Gun[w].Seat[slot] = static_cast<std::uint8_t>(p);
    } else {
      Tosi[place].Officer(slot) = static_cast<std::uint8_t>(p);
    }
    ++Gun[w].SyouCount;
    return s;
  }
  static void SetSide(int s, int w, int tosi, int vanguard, int staff, int troops) {
    TBtlSide& side = BtlSide[s];
    side.SideGun = static_cast<std::uint8_t>(w);
    side.SideTosi = static_cast<std::int8_t>(tosi);
    side.Vanguard = static_cast<std::uint8_t>(vanguard);
    side.Staff = static_cast<std::uint8_t>(staff);
    side.SideTroops = troops;
    side.SideFood = troops;
  }

  // The person window's next answers (1 OK, 6 Yes, 7 No); any window beyond them gets OK.
  void AnswerWith(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }

  // Every person in play who serves a warlord at headquarters or in a garrison holds exactly one
  // seat or slot, and a garrison slot only in a city of his own warlord.
  static void ExpectRosterConsistent() {
    for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
      const TSyou& s = Syou[p];
      if (s.Status < 0 || s.SyouGun < GunFirst || s.SyouGun > GunKan) continue;
      if (s.Place != PlaceHQ && (s.Place < TosiFirst || s.Place > TosiLast)) continue;
      int held = 0;
      for (int w = GunFirst; w <= GunKan; ++w) {
        for (int k = 0; k < SeatCount; ++k) held += Gun[w].Seat[k] == p;
      }
      for (int c = TosiFirst; c <= TosiLast; ++c) held += (Tosi[c].Officer0 == p) + (Tosi[c].Officer1 == p);
      EXPECT_EQ(held, 1) << "person " << p << " holds " << held << " posts";
      if (s.Place >= TosiFirst) {
        EXPECT_EQ(Tosi[s.Place].Owner, s.SyouGun) << "person " << p << " in a foreign city";
      }
    }
  }

  // True when a line containing `utf8` was shown in the person window.
  static bool Said(const char8_t* utf8) {
    const std::string wanted = U(utf8);
    for (const std::string& line : Shown()) {
      if (line.find(wanted) != std::string::npos) return true;
    }
    return false;
  }

  // For tests whose draws do not matter: the game's own generator instead of the script.
  static void UseRealRandom() { platform::SetRandomSource(nullptr); }

  std::deque<Buttons> buttons_seen_;

 private:
  bool Answer() {
    platform::Form* form = platform::App().ActiveModalForm();
    if (form == nullptr) return false;
    if (form == Form2) {
      buttons_seen_.push_back({platform::cp932::ToUtf8(Form2->btnSKOk.Caption()),
                               platform::cp932::ToUtf8(Form2->btnSKYes.Caption()),
                               platform::cp932::ToUtf8(Form2->btnSKNo.Caption()), Form2->btnSKYes.Enabled()});
    }
    int answer = 1;
    if (form == Form2 && !answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    form->SetModalResult(answer);
    return true;
  }

  std::deque<int> answers_;
};

}  // namespace battle_test
