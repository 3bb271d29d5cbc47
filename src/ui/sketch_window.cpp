#include "ui/sketch_window.h"

void DrawSketch() {}
