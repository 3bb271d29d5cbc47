// The computer's camp decision for its field army, and its answer to a wandering army camped in
// its land.
#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/roster.h"
#include "state/tables.h"
#include "events/event_stars.h"
#include "turn/ai_personnel.h"
#include "turn/camp.h"
#include "turn/councils.h"
#include "turn/evaluation.h"
#include "turn/routes.h"
#include "turn/selection.h"
#include "turn/treaty.h"
#include "ui/choice_panel.h"

namespace {

constexpr int kNoCandidate = 3000;  // an offensive score at or above this names no camp
constexpr int kOtherCity = 4000;    // the score of a city that cannot take the camp

enum CampResult : int { CampUnchanged = 0, CampSet = 1, CampWithdrawn = 2 };

bool CanCamp(int w, int c) { return Tosi[c].Owner == w && !HarmfulStarStruck(c); }

// Food per 100 troops: 20000 food for 9999 troops gives 200. The added 1 keeps the divisor above
// zero when there are no troops.
int SupplyRatio(const TGun& g) { return DivAtLeastOne(g.Food * 100, g.Troops + 1); }

// The camp next to the weakest foreign neighbour without a treaty; 0 when none scores below 3000.
int OffensiveCandidate(int w, int& best_score) {
  int best = 0;
  best_score = kNoCandidate;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    int score = kOtherCity;
    if (CanCamp(w, c)) {
      const TTosi& t = Tosi[c];
      // A lower score is better, so development and Imperial draw the camp: Develop 500 and
      // Imperial 20 give 1000 - 10 - 100 = 890.
      score = 1000 - t.Develop / 50 - 5 * t.Imperial;
      int weakest = -1;
      for (int j = 1; j <= LinkCount && t.Link[j] != 0; ++j) {
        const int n = t.Link[j];
        const int owner = Tosi[n].Owner;
        if (owner == w || GetTreatySeasons(w, owner) != 0) continue;
        // A costly route makes a neighbour count as stronger: defence 400 at cost 150 weighs 600.
        const int v = TosiDefPower[n] * GetRouteCost(c, j) / 100;
        if (weakest < 0 || v < weakest) weakest = v;
      }
      // A weakest neighbour of 120 takes 180 off the score, while one of 500 adds 200, so only
      // those below 300 attract the camp.
      if (weakest >= 0 && weakest < 3000) score -= 300 - weakest;
    }
    if (score < best_score) {
      best_score = score;
      best = c;
    }
  }
  return best;
}

// The camp that faces the strongest foreign armies whose treaty runs out within a season.
int DefensiveCandidate(int w, int& best_score) {
  int best = 0;
  best_score = 0;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (!CanCamp(w, c)) continue;
    const TTosi& t = Tosi[c];
    // Here a higher score wins, so the same two values now add to it.
    int score = 1000 + t.Develop / 50 + 5 * t.Imperial;
    for (int j = 1; j <= LinkCount && t.Link[j] != 0; ++j) {
      const int n = t.Link[j];
      const int owner = Tosi[n].Owner;
      if (owner == w || TosiArmyPower[n] <= 0 || GetTreatySeasons(w, owner) > 1) continue;
      score += TosiArmyPower[n] * 100 / GetRouteCost(c, j);
    }
    if (score > best_score) {
      best_score = score;
      best = c;
    }
  }
  return best;
}

int ChooseCamp(int w) {
  TGun& g = Gun[w];
  const int ti = g.TurnInterval;
  const int lean = rnd(40) + 70;
  // The bar lies in 70..109. A poorly supplied army still goes on once it has 1000 troops for each
  // point of Income.
  if (lean > SupplyRatio(g) && g.Troops < 1000 * g.Income) return CampUnchanged;
  int score = 0;
  const int attack = OffensiveCandidate(w, score);
  const int up = rnd(10) * ti;
  const int down = rnd(20) * ti;
  // With ArmyPower 200 and both draws 0, a candidate scoring below 900 gets the camp. TurnInterval
  // widens the swing of the draws.
  if (attack > 0 && up + g.ArmyPower + 700 - down > score) {
    SetGunCamp(w, attack);
    return CampSet;
  }
  const int defend = DefensiveCandidate(w, score);
  const int up2 = rnd(10) * ti;
  const int down2 = rnd(15) * ti;
  if (defend > 0 && up2 + g.ArmyPower + 980 - down2 > score) {
    SetGunCamp(w, defend);
    return CampSet;
  }
  return CampUnchanged;
}

// The tests on a camp that stands; a withdrawal does not end them.
int ReviewCamp(int w, int t, int h) {
  TGun& g = Gun[w];
  const int ti = g.TurnInterval;
  int result = CampUnchanged;
  const auto withdraw = [&] {
    SetGunCamp(w, 0);
    result = CampWithdrawn;
  };
  const int lean = rnd(40) + 55;
  if (lean > SupplyRatio(g)) {
    // A warlord with a single city keeps the camp through short supply while its garrison is below
    // three times his food.
    const bool last_city_holds = g.TosiCount == 1 && Tosi[g.CampTosi].Garrison < 3 * g.Food;
    if (!last_city_holds) withdraw();
  }
  if (t >= TosiFirst && t <= TosiLast) {
    const int bar = rnd(2 * ti + 40) + 990;
    // A target that scores no higher than the bar ends the review here; without a valid target the
    // tests below run at once.
    if (TosiAtkScore[t] <= bar) return result;
  }
  const bool threatened = h >= TosiFirst && h <= TosiLast;
  if (!threatened || TosiThreat[g.CampTosi] == 0) withdraw();
  const int h_index = threatened ? h : 0;
  const int bar = rnd(2 * ti + 30) + 990;
  // Threat 1500, defence 300 and army power 200 make 1400, which passes a bar of 1000 and leads to
  // the route test.
  if (bar >= TosiThreat[h_index] - TosiDefPower[h_index] + g.ArmyPower) return result;
  if (h_index != g.CampTosi && GetRouteKind(1, g.CampTosi, h_index) == 0) withdraw();
  return result;
}

}  // namespace

// Without a camp one is sought; with one it is reviewed, so a camp withdrawn here is not replaced
// in the same call.
int DecideAiCamp(int t, int h) {
  const int w = ActGun;
  if (w < GunFirst || w > GunActorLast || Gun[w].Rank <= RankWandering) return CampUnchanged;
  if (Gun[w].CampTosi == 0) return ChooseCamp(w);
  return ReviewCamp(w, t, h);
}

int DecideAiWanderResponse() {
  const int w = ActGun;
  if (w < GunFirst || w > GunActorLast) return 0;
  const TGun& g = Gun[w];
  int v = 0;
  // The first matching city in number order decides, as the loop stops once v is set.
  for (int c = TosiFirst; c <= TosiLast && v == 0; ++c) {
    const TTosi& t = Tosi[c];
    const int camper = t.CampGun;
    if (t.Owner != w || camper <= 0 || camper == w || camper > GunKan) continue;
    if (Gun[camper].TosiCount == 0 && GetTreatySeasons(w, camper) == 0) v = camper;
  }
  if (v == 0) return 0;
  const int margin = rnd(40);
  // Sets 10000 food aside first: 30000 food for 19999 troops leaves a ratio of 100, enough for any
  // margin.
  const bool spare_food = DivAtLeastOne((g.Food - 10000) * 100, g.Troops + 1) >= 100 - margin;
  int response = 0;
  int e = 0;
  // Pursuit, when the warlord has both the name and the means for it.
  const auto try_pursuit = [&] {
    e = SyouErabi(ErabiWanderCommander, w, 4);
    if (e > 0 && SumSyouAbility(e) > rnd(6)) response = 1;
  };
  const int fame_bar = rnd(8) * 30 + 120;
  bool strong = fame_bar < g.Fame;
  // Each further draw is made only if the test before it passed: more cities than a bar of 12..19,
  // then a court smaller than 10..15.
  if (strong) {
    const int city_bar = rnd(8) + 12;
    strong = city_bar < g.TosiCount;
  }
  if (strong) {
    const int court_bar = rnd(6) + 10;
    strong = court_bar > g.SyouCount;
  }
  if (strong) {
    try_pursuit();
  } else if (spare_food && rnd(10) * 30 + 120 > g.Fame) {
    e = SyouErabi(ErabiEnvoy, w, 10);
    if (e > 0 && rnd(30) < Syou[e].Gaikou) response = 2;
  } else {
    const int fame_bar2 = rnd(8) * 20 + 120;
    bool leave = fame_bar2 > g.Fame;
    if (leave) {
      const int city_bar = rnd(5) + 5;
      leave = city_bar > g.TosiCount;
    }
    if (leave) {
      const int court_bar = rnd(3) + 5;
      leave = court_bar < g.SyouCount;
    }
    // Low fame, few cities and a large court together mean no answer; if one is lacking, pursuit
    // is tried.
    if (!leave) try_pursuit();
  }
  if (response == 0) return 0;
  SelIdx = 0;
  // Packs answer and warlord into one number: pursuit of warlord 7 is 107. The selection is filled
  // before ExecWanderResponse runs.
  SelValue[0] = response * 100 + v;
  SelSyou[0] = static_cast<std::int16_t>(e);
  ExecWanderResponse();
  return v;
}
