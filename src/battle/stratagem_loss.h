#pragma once
// The losses of troops, food and morale a stratagem brings, shared by the march, the stratagem and
// talks scenes and the pursuit.

// Applies the losses of stratagem `code` between the acting side (TBtlState.ActSide) and its
// target (TBtlState.TgtSide) by TBtlState.StratResult (2 success), keeps troops, food and morale
// at 0 or more, and shows the troop changes.
void ApplyStratagemLoss(int code);
