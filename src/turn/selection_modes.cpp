// The selection modes, one row a mode.
#include "turn/selection_modes.h"

#include "platform/rnd.h"
#include "state/roster.h"
#include "state/tables.h"

namespace {

// The score functions share one signature so that the table can point to any of them; only the two
// weighted by health look at from_city.
int Bu(int p, bool) { return Syou[p].Bu; }
int Chi(int p, bool) { return Syou[p].Chi; }
int Sei(int p, bool) { return Syou[p].Sei; }
int Heihou(int p, bool) { return Syou[p].Heihou; }
int Naisei(int p, bool) { return Syou[p].Naisei; }
int Gaikou(int p, bool) { return Syou[p].Gaikou; }
// The added 10 lifts even a vassal without skill above 0: SyouErabi starts with a best of 0, and a
// value must exceed it to be picked.
int Counsel(int p, bool) { return Syou[p].Chi + 2 * Syou[p].Sei + 10; }
// A garrison officer is fresher for the defence of his own city than a seat of the field army.
int FitBu(int p, bool from_city) { return (Syou[p].Bu + (from_city ? 4 : 3)) * Syou[p].Health; }
// With Chi 6 and health 80 a seat scores 9 * 80 = 720 and a garrison officer 10 * 80 = 800, so a
// noise of a few points rarely changes the order.
int FitChi(int p, bool from_city) { return (Syou[p].Chi + (from_city ? 4 : 3)) * Syou[p].Health; }
int AllRound(int p, bool) { return Syou[p].Bu + 2 * Syou[p].Chi + 3 * Syou[p].Sei + 10; }
// Loyalty 3 is neutral. At loyalty 1 a Gaikou of 7 becomes 7 - 8 = -1, which cannot be picked
// unless noise lifts it above 0.
int Envoy(int p, bool) { return Syou[p].Gaikou + 4 * (Syou[p].Loyalty - 3); }
int BuChi(int p, bool) { return Syou[p].Bu + Syou[p].Chi; }
int Valour(int p, bool) { return GetSyouValour(p); }
int ThreeSkills(int p, bool) { return Syou[p].Heihou + Syou[p].Naisei + Syou[p].Gaikou; }
int ChiNaisei(int p, bool) { return 10 * Syou[p].Chi + Syou[p].Naisei; }
int OfficialFirst(int p, bool) { return Syou[p].Naisei + 100; }
// The second pass of mode 18 starts from the best of the first. A first pick with Naisei 5 stands
// at 105, while Heihou 6 and Naisei 5 give 81 here, so such a rival needs a net noise of 25 to
// displace him.
int OfficialThen(int p, bool) { return Syou[p].Heihou + Syou[p].Naisei + 70; }

// RunPass draws once for a candidate's value and again for the new best when he is picked, so the
// bar for later candidates is not the value that won. The tournament draws on half the health,
// poetry on all of it.
int HalfHealthDraw(int p) { return rnd(Syou[p].Health / 2); }
int HealthDraw(int p) { return rnd(Syou[p].Health); }

using enum ErabiPool;
constexpr int kNone = kNoHealthTest;
// Shared by modes 21 to 23; the later postings go without the loyalty draw.
constexpr unsigned kPosting = GuardFreeTask | GuardLoyaltyDraw;

// mode 18, second pass: any modest vassal but the ruler.
constexpr SelectionMode kAbdicationThen{
    18, Vassals, OfficialThen, GuardModestSei | GuardNotRuler, kNone, 0, false, nullptr, nullptr};

// mode, pool, score, guards, health K, cut with one city, health first, own random term, pass 2
constexpr SelectionMode kModes[] = {
    {1, HqThenCity, Bu, GuardBukan, 75, 15, false, nullptr, nullptr},
    {2, HqThenCity, Chi, 0, 70, 20, false, nullptr, nullptr},
    {4, Hq, Naisei, 0, 65, 0, false, nullptr, nullptr},
    {5, Hq, Gaikou, 0, 80, 0, false, nullptr, nullptr},
    {6, HqExceptSeat0, Counsel, GuardLoyal, 60, 0, true, nullptr, nullptr},
    {8, HqThenCity, FitBu, GuardBukan, kNone, 0, false, nullptr, nullptr},
    {9, HqThenCity, FitChi, 0, kNone, 0, false, nullptr, nullptr},
    {11, Vassals, Bu, GuardBukan, 80, 0, false, nullptr, nullptr},
    {12, Vassals, Chi, 0, 70, 0, false, nullptr, nullptr},
    {13, Vassals, AllRound, 0, kNone, 0, false, nullptr, nullptr},
    {14, Vassals, Envoy, GuardSturdy, kNone, 0, false, nullptr, nullptr},
    {15, Vassals, BuChi, 0, 75, 0, false, nullptr, nullptr},
    {16, Vassals, Valour, GuardBukan | GuardNotRuler, kNone, 0, false, HalfHealthDraw, nullptr},
    {17, Vassals, ThreeSkills, GuardNotRuler, kNone, 0, false, HealthDraw, nullptr},
    {18, Vassals, OfficialFirst, GuardModestSei | GuardNotRuler | GuardOfficialType, kNone, 0,
     false, nullptr, &kAbdicationThen},
    {21, Vassals, Bu, GuardBukan | kPosting, 75, 0, true, nullptr, nullptr},
    {22, Vassals, Chi, kPosting, 70, 0, true, nullptr, nullptr},
    {23, Vassals, Chi, kPosting | GuardNotFirstOfficer, 70, 0, true, nullptr, nullptr},
    {24, Vassals, Sei, GuardFreeTask | GuardPosted, 60, 0, true, nullptr, nullptr},
    {25, Vassals, Sei, GuardFreeTask | GuardPosted | GuardOfficialType, 60, 0, true, nullptr,
     nullptr},
    {26, Vassals, Heihou, GuardFreeTask, 60, 0, true, nullptr, nullptr},
    {27, Vassals, Heihou, GuardFreeTask | GuardNotFirstOfficer, 60, 0, true, nullptr, nullptr},
    {28, Vassals, ChiNaisei, GuardFreeTask, 70, 0, true, nullptr, nullptr},
    {29, Vassals, ChiNaisei, GuardFreeTask | GuardNotFirstOfficer, 70, 0, true, nullptr, nullptr},
    {34, Hq, Naisei, GuardNotChancellor, 60, 0, false, nullptr, nullptr},
    {41, Vassals, Bu, GuardBukan | GuardUnarmed, kNone, 0, false, nullptr, nullptr},
    {42, Vassals, Chi, 0, kNone, 0, false, nullptr, nullptr},
};

}  // namespace

// Mode numbers have gaps, so the row is searched, not indexed. The pointer refers to the static
// table and stays valid; on nullptr SyouErabi shows its error box and picks nobody.
const SelectionMode* FindSelectionMode(int mode) {
  for (const SelectionMode& m : kModes) {
    if (m.mode == mode) return &m;
  }
  return nullptr;
}
