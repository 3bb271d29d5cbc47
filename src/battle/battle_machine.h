#pragma once
// The battle shown on screen: its start, the player's orders and the scene steps the battle timer
// plays. Least forms until the battles exist: no battle starts and no scene plays.

// Starts the battle of the campaign that was set up.
void StartBtl();
// The player's orders in a battle turn: engage, advance, and the total retreat of `side`.
void EngageBtl();
void AdvanceBtl();
void RetreatBtlSide(int side);
// One step of each scene, played per tick of the battle timer.
void StepBtlMarch();
void StepBtlClash();
void StepBtlPursuit();
void StepBtlEnd();
