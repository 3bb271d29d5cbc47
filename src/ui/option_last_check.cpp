/*
 * Answers the last-check option with a constant true, consulting no window.
 */
#include "ui/option_last_check.h"

bool OpLastCheck() { return true; }
