#pragma once
// The clamped adders through which bounded quantities change. Each takes the requested change d,
// clips it so that its target stays inside the target's range, applies it and hands the applied
// change back in d. An adder that cannot act (index outside its table, unavailable person, no
// loyalty or merit to change) changes nothing and leaves d as it was.
#include <cstdint>

// The upper bounds of the adders' targets; every lower bound is 0.
inline constexpr int MeritMax = 9999;
inline constexpr int FameMax = 999;
inline constexpr int StockMax = 999999;  // troops and food, of a field army or a city
inline constexpr int SupportMax = 100;
inline constexpr int DevelopMax = 699;

void AddSyouLoyalty(int p, int& d);   // TSyou.Loyalty 0..6, persons 1..110 with a loyalty
void AddSyouMerit(int p, int& d);     // TSyou.Merit 0..9999; a new hundred grows a skill
void AddSyouSkill(std::int8_t& skill, int d);  // any skill byte, 0..69
void AddGunFame(int w, int& d);       // TGun.Fame 0..999, warlords 1..7
void AddTroops(int c, int w, int& d);  // c 0: field army of w (1..7); c 1..33: garrison of city c
void AddFood(int c, int w, int& d);    // c 0: field army of w (1..7); c 1..33: city provisions
void AddTosiSupport(int c, int& d);   // TTosi.Support 0..100
void AddTosiDevelop(int c, int& d);   // TTosi.Develop 0..699
void AddGunTosiCount(int w, int& d);  // TGun.TosiCount 0..33

// Keeps warlord w's military-farm rate proportional when `added` new soldiers join its field army.
void DiluteFarmRate(int w, int added);
