#pragma once
// The option "移動中の馬ｱﾆﾒOn/Off" (the info window's cbxOpUmaPaka): whether the mouse cursor
// gallops while a person move waits for its target.

// Whether the box is ticked (its default, on, without an info window).
bool OpUmaPaka();
