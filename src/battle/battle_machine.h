#pragma once
// The battle state machine: the start of a battle, the opening of each battle turn with its
// upkeep, end checks and the computer's retreat tests, the orders (advance, engage, retreat), the
// choice of the scenes between the march and the first engagement, and the runner that plays a
// scene one step per tick of the battle timer (a battle shown on screen) or all at once.

class TForm1;

// Starts the battle of the campaign that was set up. A battle not shown is fought and settled
// before this returns; a shown one interrupts the acting warlord's turn and returns once its first
// battle turn waits for the player's order.
void StartBtl();
// The view of a shown battle laid over the main map: the status panel, the framed portraits, both
// sides' panels, the opening picture, the city's name.
void BuildBattleView(TForm1& form);
// Opens the next battle turn: upkeep, end checks, the computer's retreat tests, then the order.
void StartBtlRound();
// The order of a side nobody commands: the advance in battle turn 0, else an engagement.
void GiveAutoOrder();
// The orders: advance (the march), engage, and the total retreat of side `side`.
void AdvanceBtl();
void EngageBtl();
void RetreatBtlSide(int side);
// Side w out-manoeuvred side l: the engagement that follows (TBtlState.EngageKind, possibly 0).
void ChooseOutwitKind(int w, int l);
// After each scene of the march phase: another pre-battle scene, or the next battle turn.
void ChooseMarchScene();
// Plays the scene of the current phase (UiMode 530..560): on the timer when the battle is shown,
// else to its end and on to its follow-up at once.
void RunBtlTimer();

// The battle turn counter "ﾀｰﾝ:n/m" at the top of the battle view (shown battles only).
void DrawBtlTurn();
// What every scene step does when its scene is over: the balloons are cleared; a shown battle
// switches the timer off, calls `followUp` and gives true; a battle not shown gives false and
// leaves the follow-up to the runner.
bool EndBtlScene(void (*followUp)());
