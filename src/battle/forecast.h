#pragma once
// The estimate of a coming battle from the attacker's side: a small signed score, positive when
// the attacker is favoured. Every call draws fresh random thresholds.
#include <cstdint>

// How the target city of a campaign can be defended (TBtlState.DefenceType).
enum DefenceType : std::int8_t {
  DefGarrison = 0,  // the city's garrison alone
  DefNearArmy = 1,  // the owner's field army camps in a directly linked neighbour
  DefCampArmy = 2,  // the owner's field army camps in the target city itself
};

// The defender's likely commanders and the score against his field army, beside the score.
struct TBtlForecast {
  int score = 0;     // against the garrison
  int vanguard = 0;  // the defender's likely vanguard, 0 none
  int staff = 0;     // the defender's likely staff officer, 0 none
  int armyScore = 0; // against the owner's whole usable field army; 0 when it cannot take part
};

// Sets TBtlState.DefenceType for the campaign's target, guesses the defending commanders and
// scores the battle.
TBtlForecast ForecastBtl();
// The score for given defending commanders v and st under the current TBtlState.DefenceType;
// armyScore receives the score against the field army (0 for a garrison defence).
int CalcForecastScore(int v, int st, int& armyScore);
// The troop and route term for a attacking soldiers against b defending soldiers.
int CalcForecastTerm(std::int32_t a, std::int32_t b);
