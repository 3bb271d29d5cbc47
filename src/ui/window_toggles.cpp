#include "ui/window_toggles.h"

void sbnInfoOpenClick() {}
void sbnGunyuuOpenClick() {}
void sbnSketchOpenClick() {}
