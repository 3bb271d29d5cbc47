#include "ui/options.h"

std::int8_t OpSpeed = 2;  // 普通, the speed control's default

bool OpMsgCut() { return false; }

bool OpBeep() { return true; }

bool OpSenDisp() { return true; }
