#pragma once
// The step tables of the engagement scenes. Each plays step `step` of its kind and gives the
// picture tile to show at the end of the step (kPictureStays: none), or one of the ends below.
#include "battle/scene_steps.h"

inline constexpr int kClashEnd = -1;      // the scene is over, the damage labels stay
inline constexpr int kClashEndHide = -2;  // the scene is over, the damage labels are hidden
inline constexpr int kClashStay = -3;     // the kind changed: the next call starts it at this step

// The result of a decided duel (kind 4) is entered at this step, from the duel or a stratagem.
inline constexpr int kDuelResultEntry = 40;
// The results of a decided duel (TBtlState.DuelResult, -1 while none).
inline constexpr int kDuelCaptured = 3;
inline constexpr int kDuelKilled = 4;
inline constexpr int kDuelBothFell = 5;
inline constexpr int kDuelFeignerKilled = 100;  // the false surrender's feigner, seen through
inline constexpr int kDuelTargetKilled = 102;   // the beauty trap's target

int PlayDuelStep(int step);     // kinds 1..4: duel, flight and chase, rescue, duel result
int PlayAssaultStep(int step);  // kind 5
int PlayStormStep(int step);    // kind 6
