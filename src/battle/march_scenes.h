#pragma once
// The scenes before the armies meet: the march by route kind with its attrition, the event stars
// over the battlefield, the defender's march stratagems and the fall of a commander they slay.

// One step of the current march-phase scene (UiMode 530): true while the scene goes on, or when a
// shown battle has ended it and gone on to the next scene itself; false once an unshown battle's
// scene has ended (its runner then calls ChooseMarchScene).
bool StepBtlMarch();
// The attacker's losses on the current march (TBtlState.Scene, the route kind): stragglers sent
// back home, raids, the fight at a pass or a river, and the morale the road costs; `second` for the
// second half of a long march and for the fight at a pass.
void ApplyMarchLoss(int second);
