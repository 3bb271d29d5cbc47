#pragma once
// The engagements fought with stratagems and talks: the ambush (kind 8) and the night raid (9),
// the demand of surrender (10), inducing betrayal (11), the surrender offer (12), the defection
// envoy (13), the false surrender (14) and the beauty trap with the assassination (15). They are
// step tables of the engagement scene.

// Whether engagement kind `kind` is one of these scenes.
bool IsStratagemKind(int kind);
// Plays step `step` of the current kind and gives, as the other clash tables do, the picture tile
// to show after it (kPictureStays: none), kClashEnd when the scene is over, or kClashStay when it
// has become the duel result (continued at its step 40).
int PlayStratagemClashStep(int step);
// Whether person p, tempted or asked to surrender by side A, refuses (the persuasion test).
bool RefusesPersuasion(int p);
