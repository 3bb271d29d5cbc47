#include "ui/options_registry.h"

void AccessOpRegistry(int) {}
