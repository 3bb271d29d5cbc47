#pragma once
// Hidden talents lying in the cities, and their recruiting.
// Least form until the talent stars exist: no hidden talent appears or moves.

// The seasonal move of the hidden talents.
void MoveSyouStars();

// The player's talent policy: the aide's reading of the stars and every vassal's search.
// Least form until the talent stars exist: nothing is reported and nobody is found.
void ReportSyouStars();

// Person p searches a city for a hidden talent during the player's turn.
// Least form until the talent stars exist: nothing is found.
void FindSyouStar(int p);
// Person p may recommend a hidden talent he knows of. Least form: nobody is recommended.
void RecommendSyouStar(int p);
// Warlord w recruits the hidden talent of the star in play: mode 1 a personal visit, 0 an invitation.
// Least form until the talent stars exist: nobody is recruited.
void RecruitSyouStar(int mode, int w);
// Fresh battle values (health and skills) for special person p who defends a city.
// Least form until the talent stars exist: p keeps the values he has.
void InitSyouStats(int p);
