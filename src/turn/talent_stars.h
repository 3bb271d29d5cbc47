#pragma once
// Hidden talents (在野の人材) lying in the cities, the talent stars (将星) that mark those found, and
// their recruiting by the player and the computer warlords.

// How a talent is recruited: an invitation (招聘する) or a personal visit of the chancellor (自ら訪問).
enum RecruitMode : int {
  RecruitByInvitation = 0,
  RecruitByVisit = 1,
};

// The seasonal life of the hidden talents: some vanish, some wander to a neighbour city, new ones
// appear at random and, in the early years, by a fixed table of debuts.
void MoveSyouStars();
// Hides person p in city c, when the city holds no talent, p serves nobody, is off the board and
// in play, and fewer than six talents lie hidden. The star is not shown.
void PutSyouStar(int p, int c);
// Shows the star of city c's hidden talent on the map with the first free star image; false when
// the city holds no talent, its star is shown already or all six images are taken.
bool ShowSyouStar(int c);

// Takes city c's talent star off the map: its image is hidden and TTosi.StarImg cleared; the
// talent himself stays where he is.
void TakeSyouStarOffMap(int c);

// The player's talent policy: the aide's reading of the stars and every vassal's search.
void ReportSyouStars();
// Person p (a vassal of the player) searches a city for a hidden talent and names what he found.
void FindSyouStar(int p);
// Person p recommends a hidden talent he knows in a city drawn at random.
void RecommendSyouStar(int p);

// Writes city c and warlord w's first free headquarters seat 1..7 into the current MapSel entry;
// 0 when both are good, -1 when c is no city or no seat is free. Must precede CalcRecruitScore and
// RecruitSyouStar, which read the city and the seat from there.
int FindFreeSeat(int c, int w);
// The recruiting score of warlord w for the talent of the MapSel city (a RecruitMode); the recruit
// succeeds at 0 or more.
int CalcRecruitScore(int mode, int w);
// Warlord w recruits the talent of the MapSel city into the MapSel seat (a RecruitMode). For the
// player every outcome is announced and the turn returns to the prompt; a city whose talent has
// gone changes nothing.
void RecruitSyouStar(int mode, int w);

// Fresh battle values (health and skills) for a special person 111..122 who defends a city.
void InitSyouStats(int p);
