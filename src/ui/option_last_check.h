#pragma once
// The option "完了最終確認" (the info window's cbxOpLastCheck): the aide asks before the turn ends.

// Whether the box is ticked (its default, on, without an info window).
bool OpLastCheck();
