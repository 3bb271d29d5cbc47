#pragma once
// The aide's forecast of a recruiting, by the forecast score: blaming the luck, or judging by fame.

// The forecast line for score s; with `blame_luck` the luck branch, which has lines only for
// scores below 0 (nullptr otherwise). A "%s" in the fame branch takes the player's call name.
const char* RecruitForecastText(int s, bool blame_luck);
