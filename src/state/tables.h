#pragma once
// The whole state of a game: the warlord, city, person and history tables and the scalar globals
// that every part of the game reads and writes directly.
//
// This file is stable: the records, tables, scalars and reset routines below keep their names and
// types, so the scenario data can be written against them.
#include <cstdint>
#include <string>

#include "state/code_sets.h"
#include "state/fixed_string.h"
#include "state/name_tables.h"
#include "state/ranged_array.h"
#include "state/records.h"

// ---- Tables ----
extern RangedArray<TGun, 0, GunLast> Gun;
extern RangedArray<TTosi, 0, TosiLast> Tosi;
extern RangedArray<TSyou, 0, SyouSentinel> Syou;
extern RangedArray<TRekiZu, 0, RekiZuLast> RekiZu;

// ---- Scalars (zero at program start unless said) ----
extern std::int16_t Year;          // years since 192
extern std::int16_t YearTick;      // tick of the year 1..120; 0 before the first tick of a new game
extern std::int8_t PlayerGun;      // the player's warlord 1..6
extern std::int8_t ActGun;         // the warlord drawn last by the clock
extern std::int8_t TurnStep;       // resumable step of the acting warlord's turn
extern std::int16_t TurnLuck;      // luck die 1..6 of the current run of the clock
extern std::int8_t ActCount;       // player's actions used: talk (units), military (tens)
extern std::int8_t GamePhase;      // phase of the program and of the court's storyline
extern std::int8_t Scenario;       // 1 or 2
extern std::int8_t GunLeft;        // warlords still in play
extern std::int8_t Beginner;       // 1 when the player took the beginner settings
extern std::int8_t SyouStarCount;  // hidden talents lying in cities 0..6
extern RangedArray<std::uint8_t, 1, TreasureStoreSize> TreasureStore;  // 255 = empty slot
extern std::uint8_t TreasureCount;   // treasures in the store 0..4
extern std::uint8_t PlayerCallSyou;  // the person whose name or title forms PlayerCallName
extern FixedString<10> PlayerCallName;  // how the advisors address the player
extern std::uint8_t SpecialGuise;    // what person 135's portrait stands for
extern std::int16_t UiMode;          // what the next click or choice means; 7000 game over
extern std::int16_t MdlSyou;         // person the pending panel action is about
extern std::uint8_t Busy;            // input lock; 1 at program start
extern std::uint8_t CmdLocked;       // command buttons locked; 1 at program start
extern std::uint8_t SyouDirty;       // the info window's person list needs rebuilding
extern std::uint8_t SyouSortDirty;   // ... or re-sorting
extern std::uint8_t GunDirty;        // the warlord list needs rebuilding
extern std::int16_t ShownGun;        // warlord shown in the warlord window; 1 at program start
extern std::string MsgText;          // scratch message text of one routine and its callees
extern std::uint8_t DoneFlag;        // scratch yes/no flag of one routine and its callees

// ---- Reset values, from which every scenario set-up and every load starts ----
void ResetGun();        // all nine warlord records
void ResetTosi();       // all 34 city records; TTosi.Scratch keeps its value
void ResetSyou(int p);  // person p (0..140)
