#pragma once
// The special visitors: the judges of persons, the divine doctor, the hermits and the volunteers.
// A visit to the player is a scripted dialogue; the computer warlords feel only the effects.

// A judge of persons tells the player what he thinks of men serving elsewhere.
void VisitJudge();
// c 1..33: the doctor heals everybody at city c; 0: he sees the player's sick chancellor.
void VisitDoctor(int c);
// A hermit comes to city c (1..33): the city suffers, and he may lecture the player or be killed.
void VisitHermit(int c);
// `speaker` describes city c: its people, trade, development and support.
void DescribeTosi(int c, int speaker);
// A band of volunteers offers itself to a random landed warlord.
void VisitVolunteers();
