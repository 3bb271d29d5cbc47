#pragma once
// The option "移動中の馬ｱﾆﾒOn/Off" (the info window's cbxOpUmaPaka): whether the mouse cursor
// gallops while a person move waits for its target.
// Least form until the info window exists: the box holds its default, on, until it is set.

bool OpUmaPaka();
// Ticks or unticks the box, as the player or the registry read does.
void SetOpUmaPaka(bool ticked);
