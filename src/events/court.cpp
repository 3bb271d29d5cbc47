/*
 * Gives the court's storyline steps empty bodies; the decline reports false.
 */
#include "events/court.h"

bool RunKanDecline() { return false; }
void AppointSyousyorei() {}
void ReturnSyousyorei() {}
void MoveTensi() {}
void ShowTensiLament() {}
void HoldTensiAudience() {}
void HonourKanKinsman() {}
