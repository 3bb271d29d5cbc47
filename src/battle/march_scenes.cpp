#include "battle/march_scenes.h"

#include "battle/battle_machine.h"

bool StepBtlMarch() { return EndBtlScene(ChooseMarchScene); }
