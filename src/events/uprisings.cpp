#include "events/uprisings.h"

void CheckUprising() {}
