#include "ui/map_clicks.h"

void AttachMapClicks(TForm1&) {}
