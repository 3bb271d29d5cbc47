#pragma once
// A city drawn at random, as a search for talents or a visitor's arrival picks one.
#include "platform/rnd.h"
#include "state/tables.h"

// One of the cities 1..33, each as likely: a single draw of rnd(33).
inline int RandomCity() { return rnd(TosiLast) + 1; }
