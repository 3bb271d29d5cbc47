/*
 * The visits defined here have empty bodies, so calling them changes nothing.
 */
#include "events/visitors.h"

void VisitJudge() {}
void VisitDoctor(int) {}
void VisitHermit(int) {}
void VisitVolunteers() {}
