#include "ui/command_panel.h"

void SetUserButtons(int) {}
void AttachCommandPanel(TForm1&) {}
