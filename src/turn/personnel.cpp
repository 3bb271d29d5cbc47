#include "turn/personnel.h"

void HandleSyouClick() {}
