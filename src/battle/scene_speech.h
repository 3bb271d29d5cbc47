#pragma once
// What the scenes of a battle say and show between their steps: the balloons of a side or a slot,
// both sides' panels, and a jump to another step of the scene.
#include "battle/balloons.h"
#include "battle/battle_state.h"
#include "ui/battle_display.h"

namespace btl {

// Side s speaks balloon n, its vanguard tried first (Says) or its staff officer (StaffSays).
inline void Says(int s, int n, int person = 0) { DrawBtlSideMsg(false, s, n, person); }
inline void StaffSays(int s, int n, int person = 0) { DrawBtlSideMsg(true, s, n, person); }
// Commander k of side s speaks balloon n.
inline void SlotSays(int s, int k, int n, int person = 0) { DrawBtlMsg(s * 2 + k, n, person); }
// The numbers of both sides' panels.
inline void DrawPanels() {
  DrawBtlSideStatus(1, 0);
  DrawBtlSideStatus(1, 1);
}
// The scene goes on at step n (the step routine's own advance of the counter included).
inline void JumpToStep(int n) { BtlState.SceneStep = static_cast<std::int8_t>(n - 1); }

}  // namespace btl
