#pragma once
// The engagement scenes: duels, clashes, sieges and the stratagems of a battle turn.
// Least form until the engagement scenes exist: every engagement ends at its first step.

// One step of the current engagement scene (UiMode 540); false once an unshown battle's scene has
// ended.
bool StepBtlClash();
