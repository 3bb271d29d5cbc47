#include "state/save_file.h"

bool SaveLoadGame(int mode) { return mode == 1; }
