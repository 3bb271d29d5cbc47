#pragma once
// The scenes before the armies meet: the march by route kind, the event stars over the
// battlefield and the defender's march stratagems.
// Least form until the march scenes exist: every scene ends at its first step.

// One step of the current march-phase scene (UiMode 530); false once an unshown battle's scene
// has ended.
bool StepBtlMarch();
