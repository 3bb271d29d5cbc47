#pragma once
// A city drawn at random, the one draw the searches, visitors and stars make to pick where they go.
#include "platform/rnd.h"
#include "state/tables.h"

// One of the cities 1..33, each as likely: a single draw of rnd(33).
inline int RandomCity() { return rnd(TosiLast) + 1; }
