#pragma once
// The codes of a battle: its scenes (TBtlState.Scene; the outcomes that end it are the
// aftermath's), its engagement kinds (TBtlState.EngageKind) and the change-sides status of its
// commanders (TBtlSide.CmdStatus).
#include <cstdint>

#include "state/code_sets.h"

// ---- Scenes ----
inline constexpr std::int8_t BtlMarchFromHome = 0;   // march out of the home city (route kind 0)
inline constexpr std::int8_t BtlRoutByTactics = 31;  // during an engagement
inline constexpr std::int8_t BtlRoutByValour = 32;
// An event star over the battlefield: its scene is BtlStarFirst + the star's kind (1..5).
inline constexpr std::int8_t BtlStarFirst = 60;
inline constexpr std::int8_t BtlStarScene(int star) { return static_cast<std::int8_t>(BtlStarFirst + star); }
inline constexpr std::int8_t BtlStarLuck = BtlStarScene(StarLuck);
inline constexpr std::int8_t BtlStarMisfortune = BtlStarScene(StarMisfortune);
inline constexpr std::int8_t BtlStarPlague = BtlStarScene(StarPlague);
inline constexpr std::int8_t BtlStarFamine = BtlStarScene(StarFamine);
inline constexpr std::int8_t BtlStarFlood = BtlStarScene(StarFlood);
inline constexpr std::int8_t BtlNoStar = 69;         // a luck or famine star while a field army defends
inline constexpr std::int8_t BtlMarchStratFirst = 70;  // the defender's march stratagems 71..75
inline constexpr std::int8_t BtlMarchStrat71 = 71;
inline constexpr std::int8_t BtlMarchStrat72 = 72;
inline constexpr std::int8_t BtlMarchStrat73 = 73;
inline constexpr std::int8_t BtlMarchStrat74 = 74;
inline constexpr std::int8_t BtlMarchStrat75 = 75;
inline constexpr std::int8_t BtlCmdSlain = 99;       // a commander slain by stratagem 74 or 75

// The long routes: a march over a route of this kind or more costs a battle turn.
inline constexpr int RouteCostsTurn = 20;

// ---- Engagement kinds ----
inline constexpr std::int8_t EngNone = 0;
inline constexpr std::int8_t EngDuel = 1;
inline constexpr std::int8_t EngFlight = 2;
inline constexpr std::int8_t EngRescue = 3;
inline constexpr std::int8_t EngDuelEnd = 4;
inline constexpr std::int8_t EngAssault = 5;
inline constexpr std::int8_t EngStorm = 6;
inline constexpr std::int8_t EngStratagem = 7;  // always turned into an ambush or a night raid
inline constexpr std::int8_t EngAmbush = 8;
inline constexpr std::int8_t EngNightRaid = 9;
inline constexpr std::int8_t EngDemand = 10;
inline constexpr std::int8_t EngBetrayal = 11;
inline constexpr std::int8_t EngSurrender = 12;
inline constexpr std::int8_t EngDefection = 13;
inline constexpr std::int8_t EngFalseSurrender = 14;
inline constexpr std::int8_t EngBeauty = 15;
inline constexpr std::int8_t EngPursuit = 16;

// ---- Change-sides status of a commander ----
inline constexpr std::int8_t CmdNotSet = 0;
inline constexpr std::int8_t CmdCanTurn = 1;   // the enemy has a post for him
inline constexpr std::int8_t CmdNoPost = 2;
inline constexpr std::int8_t CmdCaptured = -3;
inline constexpr std::int8_t CmdKilled = -4;
inline constexpr std::int8_t CmdDefected = -5;

// Side kinds (TBtlSide.SideKind).
inline constexpr std::uint8_t SideInvading = 1;     // 侵攻側
inline constexpr std::uint8_t SideIntercepting = 2; // 迎撃側
