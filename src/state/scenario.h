#pragma once
// The two scenarios: InitScenario builds the warlord, city and person tables of the chosen scenario
// from their fixed data and derives each person's health and skills with random draws. The per-table
// initialisers are also what a load rebuilds its base state from (always with scenario 1's data).

// Builds the tables of `Scenario` (1 "群雄旗揚" of 193 or 2 "中原制覇" of 209).
void InitScenario();

// The main ability of p's type: 武 for types 0..8 and 20..22, 智 for 9..14, 政 for 15..19, else 0.
int CalcSyouGrade(int p);

// Static data and starting values of cities 1..33.
void SetTosiScen1();
void SetTosiScen2();

// The fixed data of person p (1..140); person 0 is only reset.
void SetSyouScen1(int p);
void SetSyouScen2(int p);

// Warlords 1..8 and GunLeft.
void SetGunScen1();
void SetGunScen2();
