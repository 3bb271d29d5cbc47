#include "turn/councils.h"

void ExecWanderResponse() {}
