#pragma once
// The special visitors: the judge of persons, the divine doctor, the hermits and the volunteers.
// Least forms until the visitors exist: nobody comes.

void VisitJudge();        // a judge visits the player
void VisitDoctor(int c);  // c 1..33: the doctor heals at city c; 0: he sees the player's chancellor
void VisitHermit(int c);  // a hermit comes to city c
void VisitVolunteers();   // a band of volunteers offers itself to a random warlord
