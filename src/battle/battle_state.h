#pragma once
// The one campaign or battle in progress: its own record and the records of its two sides. Both
// live in memory only and are overwritten by the next campaign; outside a campaign they are stale.
#include <cstdint>

#include "state/ranged_array.h"

struct TBtlState {
  std::int8_t RouteKind = 0;     // kind of the link from SrcTosi to TgtTosi; 0 not a neighbour
  std::int8_t SceneStep = 0;     // step counter inside the current scene
  std::int8_t Scene = 0;         // current scene code, then the outcome
  std::int8_t AtkSide = 0;       // side index (0, 1) of the attacker
  std::int8_t DefSide = 0;       // 1 - AtkSide
  std::int8_t ActSide = 0;       // side holding the initiative; -1 none
  std::int8_t TgtSide = 0;       // the other side of the current scene; -1 none
  std::int8_t SiegeSide = 0;     // side holding out in its castle; -1 open battle
  std::int8_t SiegeRounds = 0;   // consecutive engagements under siege
  std::int8_t DefenceType = 0;   // 0 garrison, 1 field army nearby, 2 field army in the city
  std::int8_t DuelState = 0;     // tens: side with the initiative, units: technique; -1 before
  std::int8_t DuelFlee = 0;
  std::int8_t DuelChase = 0;
  std::int8_t DuelResult = 0;    // -1 none
  std::uint8_t DuelSyou = 0;     // the person DuelResult concerns
  std::int8_t StratResult = 0;   // result of the current stratagem, talks or pursuit
  std::int32_t BtlScale = 0;     // ground of the current melee
  std::int8_t SceneSpeaker = 0;
  std::int8_t FoodRetreat = 0;   // 1 when the last retreat was for lack of food
  std::int8_t TurnNo = 0;        // battle turn: -1 after set-up, 0 the first
  std::int8_t TurnMax = 0;       // last battle turn
  std::uint8_t SrcTosi = 0;      // source city: the attacker's camp city
  std::uint8_t TgtTosi = 0;      // target city = battlefield 1..33; also a scratch value
  std::int8_t UseCount = 0;
  std::uint8_t BtlDisplay = 0;   // 1 when the battle is shown on screen
  std::uint8_t Engaged = 0;      // 1 once the armies have engaged
  std::int8_t EngageKind = 0;    // kind of the current engagement
  std::int8_t FollowUpTrap = 0;  // the ambush's follow-up trap between two steps: 23 fire, 25 rocks
};

struct TBtlSide {
  std::uint8_t SideGun = 0;      // warlord of the side 1..8
  std::int8_t SideTosi = 0;      // 0 the field army, c the garrison of city c, -1 not yet set
  std::uint8_t Vanguard = 0;     // commander 0, 先鋒; 0 none
  std::uint8_t Staff = 0;        // commander 1, 参軍; 0 none
  RangedArray<std::int8_t, 0, 1> CmdStatus;  // status of commanders 0 and 1
  std::int32_t SideTroops = 0;
  std::int32_t SideFood = 0;
  std::int16_t Morale = 0;       // 士気
  std::int16_t Gunbai = 0;       // 軍配
  std::int16_t StratSum = 0;
  std::uint8_t SideKind = 0;     // 1 invading, 2 intercepting
  std::int32_t LastDamage = 0;   // troop change of the last exchange
};

extern TBtlState BtlState;
extern RangedArray<TBtlSide, 0, 1> BtlSide;
