// The advisors' counsel before the player's final question on a sortie: the verdict on the coming
// battle, a word on the appointments, the court's warning and the food.
#include <algorithm>
#include <string>

#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "battle/forecast.h"
#include "battle/sortie_lines.h"
#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/selection.h"
#include "ui/person_window.h"

namespace {

constexpr int FoodSpareRatio = 130;  // food per 100 men above which a bad fight is still a feint
constexpr int LowFoodRatio = 80;
constexpr std::int32_t LowFoodStock = 10000;
constexpr int PretenderRank = 4;

void Say(int speaker, const std::string& text) { Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, text); }

int Heihou(int p) { return Syou.Contains(p) ? Syou[p].Heihou : 0; }

// A verdict's text with its slots filled: line breaks, or nothing where the row leaves them empty.
std::string Filled(const TCounselVerdict& v) {
  if (!v.emptySlots) return WithLineBreaks(v.text);
  std::string text = v.text;
  for (std::size_t at = text.find("%s"); at != std::string::npos; at = text.find("%s")) text.erase(at, 2);
  return text;
}

// The row of the first verdict whose range holds h.
template <std::size_t N>
std::size_t VerdictRow(const std::array<TCounselVerdict, N>& rows, int h) {
  std::size_t row = 0;
  while (row + 1 < N && h > rows[row].upTo) ++row;
  return row;
}

void GiveVerdict(bool attacking, std::int64_t ratio) {
  const int speaker = SyouErabi(ErabiHqStrategist, PlayerGun, 2);
  if (speaker <= 0) return;
  int s;
  int a;
  if (attacking) {
    const TBtlForecast f = ForecastBtl();
    s = f.score;
    a = f.armyScore;
  } else {
    s = CalcForecastScore(BtlSide[0].Vanguard, BtlSide[0].Staff, a);
  }
  int base = s;
  if (BtlState.DefenceType == DefNearArmy) base = std::min(s, a);
  if (BtlState.DefenceType == DefCampArmy) base = a;
  const int spread = 70 - Heihou(speaker);
  const int up = rnd(spread);
  const int down = rnd(spread);
  const int h = base + (up - down) / 8;
  if (!attacking) {
    Say(speaker, Filled(DefenceVerdicts[VerdictRow(DefenceVerdicts, h)]));
    return;
  }
  // The two worst verdicts of an attack depend on whether the army still has food to spare.
  const std::size_t row = VerdictRow(AttackVerdicts, h);
  if (ratio <= FoodSpareRatio && row < ShortOfFoodVerdicts.size()) {
    Say(speaker, WithLineBreaks(ShortOfFoodVerdicts[row]));
    return;
  }
  Say(speaker, Filled(AttackVerdicts[row]));
}

void RemarkOnPosts() {
  const int speaker = SyouErabi(ErabiHqStrategist, PlayerGun, 2);
  if (speaker <= 0) return;
  const int v = BtlSide[0].Vanguard;
  const int st = BtlSide[0].Staff;
  if (st != 0) {
    const int draw = rnd(20);
    if (draw + Heihou(st) + 18 < Heihou(v)) {
      Say(speaker, WithLineBreaks(SurplusStaffRemark));
      return;
    }
  }
  const int draw = rnd(20);
  if (GetSyouValour(v) + 18 + draw >= GetSyouValour(st)) return;
  if (v != 0) {
    const int second = rnd(20);
    if (second + Heihou(st) >= Heihou(v)) return;
  }
  Say(speaker, WithLineBreaks(PostsOrderRemark));
}

// Attacking the power that shelters the emperor, or one that calls itself emperor, costs the
// player's titles.
void WarnOfCourt() {
  const TGun& player = Gun[PlayerGun];
  if (player.Rank != RankWandering && player.Rank != RankOfficial) return;
  const int emperorCity = Gun[GunKan].CampTosi;
  if (Tosi.Contains(emperorCity) && emperorCity > 0 && Tosi[emperorCity].Owner == PlayerGun) return;
  const int speaker = SyouErabi(ErabiHqDiplomat, PlayerGun, 3);
  if (speaker <= 0) return;
  const int enemy = BtlSide[1].SideGun;
  const bool sheltersEmperor = Tosi[BtlState.TgtTosi].Imperial == 1 ||
                               (enemy >= GunFirst && enemy <= GunKan && emperorCity > 0 && Tosi[emperorCity].Owner == enemy);
  const bool playerServesCourt = Gun[GunKan].Treaty % 100 == PlayerGun;
  if (sheltersEmperor && !playerServesCourt) {
    Say(speaker, FormatText(EmperorShelterRemark, kNl, Syou[SyouTensi].Name.Str().c_str()));
  } else if (Gun.Contains(enemy) && Gun[enemy].Rank == PretenderRank) {
    Say(speaker, WithLineBreaks(PretenderRemark));
  } else {
    return;
  }
  const int second = SyouErabi(ErabiHqDiplomat, PlayerGun, 3);
  if (second > 0) Say(second, WithLineBreaks(LostTitlesRemark));
}

void WarnOfFood(std::int64_t ratio) {
  if (ratio >= LowFoodRatio || Gun[PlayerGun].Food > LowFoodStock) return;
  const int speaker = SyouErabi(ErabiFoodMinister, PlayerGun, 2);
  if (speaker <= 0) return;
  const int need = rnd(20);
  if (Syou[speaker].Naisei < need + 8) return;
  const int pick = rnd(4);
  Say(speaker, WithLineBreaks(FoodRemarks[pick]));
}

}  // namespace

void CounselSortie() {
  const TGun& g = Gun[PlayerGun];
  const std::int64_t ratio = DivAtLeastOne(static_cast<std::int64_t>(g.Food) * 100, g.Troops + 1LL);
  const bool attacking = ActGun == PlayerGun;
  GiveVerdict(attacking, ratio);
  RemarkOnPosts();
  if (!attacking) return;
  WarnOfCourt();
  WarnOfFood(ratio);
}
