#include "ui/info_lists.h"

void pclInfoChange() {}
