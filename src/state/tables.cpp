/*
 * Holds the game's global state and returns the warlord, city and person tables to a neutral
 * start. Each reset assigns a fresh record, then sets the fields whose neutral value differs from
 * the default. InitScenario runs the resets before copying scenario data, which fills only part of
 * each record. The scalars are left alone by them.
 */
#include "state/tables.h"

RangedArray<TGun, 0, GunLast> Gun;
RangedArray<TTosi, 0, TosiLast> Tosi;
RangedArray<TSyou, 0, SyouSentinel> Syou;
RangedArray<TRekiZu, 0, RekiZuLast> RekiZu;

std::int16_t Year = 0;
std::int16_t YearTick = 0;
std::int8_t PlayerGun = 0;
std::int8_t ActGun = 0;
std::int8_t TurnStep = 0;
std::int16_t TurnLuck = 0;
std::int8_t ActCount = 0;
std::int8_t GamePhase = 0;
std::int8_t Scenario = 0;
std::int8_t GunLeft = 0;
std::int8_t Beginner = 0;
std::int8_t SyouStarCount = 0;
RangedArray<std::uint8_t, 1, TreasureStoreSize> TreasureStore;
std::uint8_t TreasureCount = 0;
std::uint8_t PlayerCallSyou = 0;
FixedString<10> PlayerCallName;
std::uint8_t SpecialGuise = 0;
std::int16_t UiMode = 0;
std::int16_t MdlSyou = 0;
std::uint8_t Busy = 1;
std::uint8_t CmdLocked = 1;
std::uint8_t SyouDirty = 0;
std::uint8_t SyouSortDirty = 0;
std::uint8_t GunDirty = 0;
std::int16_t ShownGun = 1;
std::string MsgText;
std::uint8_t DoneFlag = 0;

void ResetGun() {
  for (TGun& g : Gun) {
    g = TGun{};
    g.Name = "－";
    g.Policy = PolRest;
    g.Rank = RankDestroyed;
  }
}

void ResetTosi() {
  for (TTosi& t : Tosi) {
    // Saved first because assigning a fresh record would clear it.
    const std::int16_t scratch = t.Scratch;
    t = TTosi{};
    t.Name = "－－";
    t.NameImg = -1;
    t.Owner = GunNeutral;
    t.Scratch = scratch;
  }
}

void ResetSyou(int p) {
  TSyou& s = Syou[p];
  s = TSyou{};
  s.Name = "－－";
  s.NameImg = -1;
  s.SyouType = SyouTypeNone;
  s.Fidelity = -1;
  // InitScenario replaces this with 8 for persons up to 23 in scenario 1, or 5 up to 48 in
  // scenario 2.
  s.Life = 7;
  s.Place = PlaceNone;
  s.Status = StNotInPlay;
  s.Loyalty = LoyaltyUnaffiliated;
  s.Weapon = -1;
  s.Merit = -1;
  s.Health = -1;
  s.HealthMax = -1;
  for (int k = 0; k < SkillCount; ++k) {
    s.Skill(k) = -2;
    s.KnownSkill[k] = -2;
  }
  s.TaskCode = -1;
}
