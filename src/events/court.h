#pragma once
// The Han court's storyline.
// Least forms until the storyline exists: the court does nothing and the game goes on.

// One step of the court's decline; true when the game has ended.
bool RunKanDecline();

void AppointSyousyorei();  // an envoy appoints a vassal of a random warlord Director of the
                           // Secretariat
void ReturnSyousyorei();   // the season step of the Director's term
void MoveTensi();          // the emperor may change his residence
void ShowTensiLament();    // the emperor laments and the official answers
void HoldTensiAudience();  // the emperor summons the holder's chancellor
void HonourKanKinsman();   // an envoy honours warlord 3 as the Han's kinsman
