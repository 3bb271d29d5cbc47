// The computer's sortie size at each edge of its bands: the target's defence E is raised by the
// route the attacker takes, and the usable troops X are measured against 4E, 6E and 12E. One man
// either side of each edge tells a wrong raise of E from a right one.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "campaign_fixture.h"

namespace campaign_test {
namespace {

class SortieSizeTest : public CampaignTest {
 protected:
  static constexpr int kVanguard = 30;
  static constexpr std::int32_t kGarrison = 1000;  // the city's defence before the route raises it

  // Warlord 2 sends a sortie from its camp kAttackCamp over a link of `kind` against the player's city
  // kTarget, defended by its garrison alone, with `usable` men (and more food than men).
  static std::int32_t Sortie(int kind, std::int32_t usable) {
    AiAttack(kind);
    Gun[1].CampTosi = 0;  // the player's army cannot help the city
    Tosi[kTarget].Garrison = kGarrison;
    Tosi[kTarget].TosiFood = 9000;
    Gun[2].Troops = usable;
    Gun[2].Food = usable + 1000;
    Seat(kVanguard, u8"太史慈", 2, 0, 5, 2);
    SendAiSortie(kVanguard, kVanguard);
    return BtlSide[1].SideTroops;
  }
};

TEST_F(SortieSizeTest, TheShareSentChangesExactlyAtFourSixAndTwelveTimesTheRaisedDefence) {
  struct Route {
    int kind;
    std::int32_t raised;  // E for a garrison of 1000 over this kind of link
  };
  const Route routes[] = {{10, 1000},  {20, 1000},  {24, 11000}, {28, 7000}, {30, 1000},
                          {34, 12000}, {38, 22000}, {40, 1000},  {44, 5000}};
  struct Edge {
    int times;       // the edge lies at this multiple of E
    int kept_below;  // quarters of X kept at home one man below the edge
    int kept_at;     // and from the edge on
  };
  const Edge edges[] = {{4, 0, 1}, {6, 1, 2}, {12, 2, 3}};
  for (const Route& r : routes) {
    for (const Edge& e : edges) {
      for (const bool at : {false, true}) {
        const std::int32_t x = e.times * r.raised - (at ? 0 : 1);
        const int kept = at ? e.kept_at : e.kept_below;
        SCOPED_TRACE("kind " + std::to_string(r.kind) + ", " + std::to_string(x) + " usable");
        const std::int32_t sent = Sortie(r.kind, x);
        EXPECT_EQ(sent, x - kept * (x / 4));
        EXPECT_EQ(BtlSide[1].SideFood, sent);
        EXPECT_EQ(Gun[2].Troops, x - sent);
      }
    }
  }
}

}  // namespace
}  // namespace campaign_test
