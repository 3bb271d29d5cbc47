#pragma once
// The battle's sound effects, heard only while the battle is shown.
#include "ui/sound_numbers.h"

// Plays battle sound n (1..12) through the info window when the battle is shown.
void PlayBtlSound(int n);
