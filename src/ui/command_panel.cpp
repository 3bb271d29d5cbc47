#include "ui/command_panel.h"

void SetUserButtons(int) {}
