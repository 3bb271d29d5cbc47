#pragma once
// Fixture of the campaign tests: the dialogue world with the main window, the command panel and the
// person window; the player's warlord 1 camped in city kCamp with a chancellor, an aide and a
// strategist in its headquarters; city links laid at will; the person window answered from a queue
// (OK when it is empty) and every line kept in the transcript; the random draws all 0 unless a test
// seeds the real generator.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "../ui/dialogue_fixture.h"
#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/rnd.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "ui/command_panel.h"
#include "ui/other_windows.h"
#include "ui/person_window.h"

namespace campaign_test {

using dialogue_test::U8;
using dialogue_test::Utf8;

inline constexpr int kChancellor = 10;
inline constexpr int kAide = 11;
inline constexpr int kStrategist = 12;
inline constexpr int kWarrior = 13;
inline constexpr int kCamp = 5;
inline constexpr int kTarget = 6;

// Every draw gives 0: the forecast's thresholds are at their lowest and no selection is noisy.
class ZeroRandom final : public platform::RandomSource {
 public:
  int Draw(int) override { return 0; }
  void Seed(std::uint32_t) override {}
};

class CampaignTest : public dialogue_test::DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    AttachCommandPanel(*main_);
    CreateOtherWindows();
    Backend().SetIdleHandler([this] { return Answer(); });
    platform::SetTimeReseeding(false);
    platform::SetRandomSource(&zero_);
    PlayerGun = 1;
    ActGun = 1;
    TurnStep = TurnCouncilDone;
    Busy = 1;
    GamePhase = PhaseGame;
    MakeWarlord(1, u8"曹操", kCamp);
    MakeWarlord(2, u8"孫策", 0);
    Gun[1].Chancellor = kChancellor;
    Gun[1].Aide = kAide;
    Seat(kChancellor, u8"荀彧", 1, 0, 3, 3);
    Seat(kAide, u8"郭嘉", 1, 1, 2, 2);
    Seat(kStrategist, u8"程昱", 1, 2, 1, 5);
    MakeCity(kCamp, Sjis(u8"洛陽"));
    MakeCity(kTarget, Sjis(u8"許昌"));
    Tosi[kCamp].Owner = 1;
    Tosi[kCamp].CampGun = 1;
    Tosi[kTarget].Owner = 2;
    Link(kCamp, kTarget, 10);
    platform::GetTranscript().Clear();
  }
  void TearDown() override {
    platform::SetRandomSource(nullptr);
    platform::SetTimeReseeding(true);
    DialogueTest::TearDown();
  }

  static void MakeWarlord(int w, const char8_t* name, int camp) {
    TGun& g = Gun[w];
    g.Name = Sjis(name);
    g.Rank = RankRebel;
    g.CampTosi = static_cast<std::int8_t>(camp);
    g.TurnInterval = 4;
    g.TosiCount = 2;
  }
  // Person p of warlord w in headquarters seat `seat`, with abilities 武 bu and 智 chi, in full health.
  static TSyou& Seat(int p, const char8_t* name, int w, int seat, int bu, int chi) {
    MakePerson(p, Sjis(name), w);
    TSyou& s = Syou[p];
    s.Place = PlaceHQ;
    s.Slot = static_cast<std::int8_t>(seat);
    s.SyouClass = ClassBukan;
    s.Bu = static_cast<std::int8_t>(bu);
    s.Chi = static_cast<std::int8_t>(chi);
    s.Health = s.HealthMax = 60;
    s.Loyalty = 4;
    for (int k = 0; k < SkillCount; ++k) s.Skill(k) = 30;
    Gun[w].Seat[seat] = static_cast<std::uint8_t>(p);
    return s;
  }
  // Links cities a and b both ways with route kind `kind`, in the first free link entries.
  static void Link(int a, int b, int kind) {
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
      for (int j = 1; j <= LinkCount; ++j) {
        if (Tosi[from].Link[j] != 0 && Tosi[from].Link[j] != to) continue;
        Tosi[from].Link[j] = static_cast<std::uint8_t>(to);
        Tosi[from].RouteKind[j] = static_cast<std::uint8_t>(kind);
        break;
      }
    }
  }
  static void Unlink(int c) {
    for (int j = 1; j <= LinkCount; ++j) {
      Tosi[c].Link[j] = 0;
      Tosi[c].RouteKind[j] = 0;
    }
  }

  // Warlord 2 attacks the player's city kTarget from its camp kAttackCamp over a link of `kind`.
  static constexpr int kAttackCamp = 7;
  static void AiAttack(int kind) {
    MakeCity(kAttackCamp, Sjis(u8"寿春"));
    Tosi[kAttackCamp].Owner = 2;
    Gun[2].CampTosi = kAttackCamp;
    Tosi[kTarget].Owner = 1;
    Unlink(kAttackCamp);
    Unlink(kTarget);
    Link(kAttackCamp, kTarget, kind);
    ActGun = 2;
    InitBtl(1, 2, kTarget);
  }

  // The answers of the coming person-window questions, in order (6 Yes, 7 No); OK once they run out.
  void AnswerWith(std::vector<int> answers) { answers_.assign(answers.begin(), answers.end()); }

  // The person-window lines shown so far, "speaker: text" in UTF-8, line breaks written as "|".
  static std::vector<std::string> Spoken() {
    std::vector<std::string> lines;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source != "person window") continue;
      std::string text = Utf8(e.text);
      for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n")) text.replace(at, 2, "|");
      lines.push_back(Utf8(e.speaker) + ": " + text);
    }
    return lines;
  }
  static std::string LastStatus() {
    std::string last;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == "status") last = Utf8(e.text);
    }
    return last;
  }

  ZeroRandom zero_;

 private:
  bool Answer() {
    platform::Form* form = platform::App().ActiveModalForm();
    if (form == nullptr) return false;
    int result = 1;
    if (!answers_.empty()) {
      result = answers_.front();
      answers_.pop_front();
    }
    form->SetModalResult(result);
    return true;
  }

  std::deque<int> answers_;
};

}  // namespace campaign_test
