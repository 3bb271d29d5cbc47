#pragma once
// The changes the world makes by itself: the seasonal phase (季間自然変化ﾌｪｲｽﾞ), four times a
// year, and the yearly tax phase (年間収税ﾌｪｲｽﾞ) with every city's harvest.

// Heals and weakens persons, feeds the field armies, counts down treaties, develops the cities,
// grows their garrisons and rolls the season's stars, visitors and court events.
void RunSeasonPhase();

// Raises the food tax, brings in the harvests, lets the vassals' loyalty drift and gives merit.
void RunYearTaxPhase();

// The yearly yield of city c (1..33) with its trade income and the harvest effect of a star on it.
void HarvestTosi(int c);

// The pieces of the seasonal phase, in the order it runs them.
int SeasonHealthGain(int p);  // the health a person regains in a season
void RunSeasonHealth();       // regeneration, and the sick losing strength or dying
void RunSeasonUpkeep(int w);  // treaty countdown and the field army's food
void RunSeasonGrowth(int c);  // development, support and garrison growth of a city
