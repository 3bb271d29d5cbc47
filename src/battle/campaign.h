#pragma once
// A campaign from the decision to attack to the start of the battle: its set-up, the player's
// sortie dialogue, the computer attacker's dispatch and the defender's answer.
#include <cstdint>

// The route warnings, by code: one for each route kind warned of, the Yangtze crossing's into the
// land of the warlord across it, and its second, for a target anywhere else across it.
inline constexpr std::int8_t AdviceNone = 0;
inline constexpr std::int8_t AdviceLongMarch = 28;
inline constexpr std::int8_t AdvicePlankRoad = 38;
inline constexpr std::int8_t AdviceYangtzeOverTheRiver = 44;
inline constexpr std::int8_t AdviceYangtze = 45;

// The code of the last route warning shown, so that none is shown twice in a row; AdviceNone at the
// main window's creation.
extern std::int8_t LastRouteAdvice;

// Resets the battle record and both sides to the state of a campaign not yet set up.
void ClearBtl();
// Sets up a campaign of warlord w (on side atkSide) against city c: sides, source and route.
void InitBtl(int atkSide, int w, int c);
// The advisor's warning about the route of the player's campaign, never the same one twice in a row.
void AdviseBtlRoute();
// Puts the four troop amounts (and 中止 where the player may decline) on the choice panel.
void SelectSortieTroops();
// Appoints person p to the post being picked (vanguard in UiPickVanguard, staff in UiPickStaff).
void AppointSortieCommander(int p);
// The advisors' verdict and remarks before the player's final question.
void CounselSortie();
// The computer attacker's dispatch from its field army, led by vanguard v and staff officer st.
void SendAiSortie(int v, int st);
// The defender's answer to an attack: the field army intercepts (the player is asked) or the city's
// garrison defends; then the battle starts.
void DecideDefence();

// The share of x men sent against a force: all of them, or x less one, two or three quarters
// (in steps of x div 4) once x reaches the given multiples of the other force.
struct TShareSteps {
  std::int64_t threeQuarters;  // from this many men on, one quarter goes
  std::int64_t half;
  std::int64_t quarter;
};
std::int32_t SortieShare(std::int32_t x, const TShareSteps& steps);
