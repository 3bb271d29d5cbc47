#include "events/event_stars.h"

void MoveEventStar(int, int) {}
void FireEventStar(int) {}
void RelieveFamine(int) {}
