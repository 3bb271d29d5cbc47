#pragma once
// The Han court's storyline: the court's authority wearing away, the emperor's death and the
// abdication that end the game, the Director of the Secretariat, the emperor's moves, laments and
// summons, and the honour paid to the Han's kinsman.

// The holder: the owner of the emperor's city when it is a warlord 1..6; 0 when the city is
// independent, the court has dissolved or its city is out of range.
int KanHolder();
// The court dissolves: the emperor's city loses its mark, the court its camp and its rank.
void DissolveKan();

// One step of the court's decline; true when the game has ended.
bool RunKanDecline();

void AppointSyousyorei();  // an envoy appoints a vassal of a random warlord Director of the
                           // Secretariat
void ReturnSyousyorei();   // the season step of the Director's term
void MoveTensi();          // the emperor may change his residence
void ShowTensiLament();    // the emperor laments and the official answers
void HoldTensiAudience();  // the emperor summons the holder's chancellor
void HonourKanKinsman();   // an envoy honours warlord 3 as the Han's kinsman
