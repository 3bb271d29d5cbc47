#pragma once
// Fixture of the endings and history tests: the turn world with the main window on the game screen,
// every dialogue answered with OK except the replay question, which gets `replay_answer`, and
// small builders of warlords with a ruler, an aide and their land.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/events.h"
#include "platform/transcript.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/history_map.h"
#include "ui/options.h"
#include "ui/main_window.h"
#include "ui/ui_modes.h"
#include "world_fixture.h"

namespace turn_test {

class EndingTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    main_ = std::make_unique<TForm1>();
    main_->ShowMainScreen();
    Backend().SetIdleHandler([this] { return Answer(); });
    Scenario = 1;
    Year = 5;
    GunLeft = 0;
    UiMode = UiIdle;
    Busy = 1;
    TurnStep = 0;
    OpSpeed = 0;
    MsgText.clear();
    PlayerCallName = Sjis(u8"殿");
    for (int n = 0; n <= RekiZuLast; ++n) RekiZu[n] = TRekiZu{};
    Syou[SyouKanryou].Name = Sjis(u8"文官");
    Syou[SyouKanryou].NameImg = -1;
    platform::GetTranscript().Clear();
  }
  void TearDown() override {
    main_.reset();
    WorldTest::TearDown();
  }

  // Person p in w's headquarters seat `seat` (0 chancellor, 1 aide, -1 in no seat).
  static TSyou& MakeMember(int p, int w, const char8_t* name, int seat) {
    TSyou& s = MakeVassal(p, w, seat == 0 ? LoyaltyLeader : 4);
    s.Name = Sjis(name);
    s.NameImg = -1;
    s.Place = PlaceHQ;
    s.Slot = static_cast<std::int8_t>(seat < 0 ? 9 : seat);
    s.Fidelity = static_cast<std::int8_t>(seat == 0 ? 0 : 3);  // rulers have no fidelity
    s.SyouClass = 1;
    return s;
  }

  // Warlord w in play as a rebel army, its ruler 10w + 1 (also its chancellor) and its aide
  // 10w + 2 in its headquarters.
  static void MakeGun(int w, const char8_t* camp, const char8_t* ruler, const char8_t* aide, int fame = 100) {
    TGun& g = Gun[w];
    g.Name = Sjis(camp);
    g.Rank = RankRebel;
    g.Fame = static_cast<std::int16_t>(fame);
    g.Ruler = static_cast<std::uint8_t>(10 * w + 1);
    g.Chancellor = g.Ruler;
    MakeMember(10 * w + 1, w, ruler, 0);
    MakeMember(10 * w + 2, w, aide, 1);
    ++GunLeft;
  }
  static void GiveCity(int c, int w) {
    Tosi[c].Owner = static_cast<std::uint8_t>(w);
    if (w >= GunFirst && w <= GunKan) ++Gun[w].TosiCount;
  }
  // Every person of w leaves play: the warlord has no vassal left.
  static void EmptyGun(int w) {
    for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
      if (Syou[p].SyouGun == w) Syou[p].Status = StNotInPlay;
    }
  }
  // The seats, counts and aides as the game derives them.
  static void Settle() {
    RebuildPlacement();
    for (int w = GunFirst; w <= GunKan; ++w) SetGunAide(w);
  }

  // The texts shown of one source ("person window", "message box", "status"), in UTF-8.
  static std::vector<std::string> ShownBy(const std::string& source) {
    std::vector<std::string> shown;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == source) shown.push_back(platform::cp932::ToUtf8(e.text));
    }
    return shown;
  }
  // The person window's lines as "speaker: text", in UTF-8.
  static std::vector<std::string> Spoken() {
    std::vector<std::string> spoken;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source != "person window") continue;
      spoken.push_back(platform::cp932::ToUtf8(e.speaker) + ": " + platform::cp932::ToUtf8(e.text));
    }
    return spoken;
  }
  static int CountShown(const std::string& source, const std::string& utf8_text) {
    int count = 0;
    for (const std::string& text : ShownBy(source)) count += text == utf8_text ? 1 : 0;
    return count;
  }

  // Steps the replay as the battle timer would until it returns to UiGameOver; the number of steps.
  int RunReplay() {
    int steps = 0;
    while (UiMode == UiReplay && steps < 100) {
      StepRekiZu();
      ++steps;
    }
    return steps;
  }

  int replay_answer = platform::mrNo;
  std::unique_ptr<TForm1> main_;

 private:
  bool Answer() {
    platform::Form* form = platform::App().ActiveModalForm();
    if (form == nullptr) return false;
    const auto& entries = platform::GetTranscript().Entries();
    const bool replay_question = !entries.empty() && entries.back().source == "message box" &&
                                 entries.back().text == Sjis(u8"戦史を再生いたします。");
    form->SetModalResult(replay_question ? replay_answer : platform::mrOk);
    return true;
  }
};

}  // namespace turn_test
