#pragma once
// Fixture of the visitor tests: the player's warlord 1 with his ruler and figure 1, his chancellor
// and aide in the headquarters, addressed as "殿", and the visitors named.
#include "events_fixture.h"

namespace events_test {

class VisitorsTest : public EventsTest {
 protected:
  static constexpr int kRuler = 1;
  static constexpr int kChancellor = 2;
  static constexpr int kAide = 12;

  void SetUp() override {
    EventsTest::SetUp();
    for (int w = 1; w <= 3; ++w) {  // each holds one city, so a rank update keeps it landed
      Gun[w].Rank = RankRebel;
      Gun[w].TosiCount = 1;
      Tosi[30 + w].Owner = static_cast<std::uint8_t>(w);
    }
    TGun& g = Gun[1];
    Person(kRuler, 1, u8"曹操").Loyalty = LoyaltyLeader;
    Person(kChancellor, 1, u8"荀彧").Loyalty = LoyaltyLeader;
    Person(kAide, 1, u8"張昭");
    for (int p : {kRuler, kChancellor, kAide}) Syou[p].Place = PlaceHQ;
    g.Ruler = kRuler;
    g.Chancellor = kChancellor;
    g.Aide = kAide;
    g.Seat[0] = kChancellor;
    g.Seat[1] = kAide;
    PlayerCallSyou = kRuler;
    PlayerCallName = Sjis(u8"殿");
    const struct {
      int p;
      const char8_t* name;
    } visitors[] = {{SyouCourtier, u8"朝臣"}, {SyouDoctor, u8"華佗"}, {SyouJudgeN, u8"許劭"},
                    {SyouJudgeS, u8"司馬徽"}, {SyouHermit1, u8"于吉"}, {SyouHermit2, u8"左慈"}};
    for (const auto& v : visitors) {
      Syou[v.p].Name = Sjis(v.name);
      Syou[v.p].Status = StNormal;
      Syou[v.p].Merit = -1;
    }
    for (int c = TosiFirst; c <= TosiLast; ++c) Tosi[c].Name = Sjis(u8"城");
    Beginner = 0;
    Year = 3;
    Forget();
  }

  // The lines said by `who` (UTF-8 name), in order.
  static std::vector<std::string> SaidBy(const char8_t* who) {
    std::vector<std::string> lines;
    const std::string prefix = U(who) + ": ";
    for (const std::string& line : Said()) {
      if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
  }
};

}  // namespace events_test
